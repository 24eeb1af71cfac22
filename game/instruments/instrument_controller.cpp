/*
 * Keeps the salon's selection: choosing an instrument first switches every listed one off, lowers
 * the raised button and puts the shower away, then activates the new one. Station changes, item
 * choices and finished colour choices go through the same deselection, so they share
 * a_usedInstrumentButton as the record of what is raised. Makeup and item choices then reach the
 * client's figure, the roster that saves her look, or both. Links, roster and client are checked
 * before use, so a scene with only some of them still runs.
 */
#include "game/instruments/instrument_controller.h"

#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/salon_links.h"
#include "game/instruments/shower.h"
#include "game/scene/chair.h"
#include "game/shell/game_state.h"
#include "game/shell/help.h"
#include "game/shell/sound.h"
#include "game/shell/ui.h"

namespace {
void Clik(int _id) {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, _id, false);
}
// Without a roster the id is 0, so f_GetColorStart then gives the first client's colour.
int ClientId() {
  const C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  return roster ? roster->m_idCharacter : 0;
}
}  // namespace

C_InstrumentController::~C_InstrumentController() {
  mc_this.Unregister(this);
}

C_Character* C_InstrumentController::f_UsedCharacter() {
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  return roster ? roster->c_usedCharacter.get() : nullptr;
}

// With the full list of 14 entries, hairdryer (3) gives 1, sprayGradient (14) gives 12 and the
// shower gives 13. An empty list makes the shower's index -1.
int C_InstrumentController::f_InstrumentIndex(E_Instrument _instrument, size_t _count) {
  const int v = static_cast<int>(_instrument);
  int index = -1;
  if (_instrument == E_Instrument::shampoo) {
    index = 0;
  } else if (_instrument == E_Instrument::shower) {
    index = static_cast<int>(_count) - 1;
  } else if (v >= static_cast<int>(E_Instrument::hairdryer) && v <= kLastInstrument) {
    index = v - 2;
  }
  // The sign is tested before the cast, because -1 as size_t would be a huge number. A kind past
  // the end of a short list also gives -1.
  return index >= 0 && static_cast<size_t>(index) < _count ? index : -1;
}

// By station: anything below 4 gives 0, 4 gives 1, 5 gives 4, 7 gives 3, and 6 or anything above 7
// gives 2.
int C_InstrumentController::f_ChairPosition(int _idStation) {
  if (_idStation < 4) return 0;
  // Makeup zooms onto her face; at the dress station she sits before the big mirror, small enough that
  // the dress and trousers she picks are seen whole above the table; the accessories step back.
  if (_idStation == 4) return 1;
  if (_idStation == 5) return 4;
  if (_idStation == 7) return 3;
  return 2;
}

// These numbers are the ones f_ChoiseItems tests (2, 12 and 13) and differ from those of
// f_SetStartCharacter: here 5 is glasse, there it is the lens colour.
int C_InstrumentController::f_ItemCategory(E_ScrollChoiseCategory _enum) {
  switch (_enum) {
    case E_ScrollChoiseCategory::lipstick:
      return 0;
    case E_ScrollChoiseCategory::bruchCheeks:
      return 1;
    case E_ScrollChoiseCategory::yelashes:
      return 2;
    case E_ScrollChoiseCategory::brow:
      return 3;
    case E_ScrollChoiseCategory::brushEylids:
      return 4;
    case E_ScrollChoiseCategory::glasse:
      return 5;
    case E_ScrollChoiseCategory::hats:
      return 6;
    case E_ScrollChoiseCategory::earring:
      return 7;
    case E_ScrollChoiseCategory::jewelry:
      return 8;
    case E_ScrollChoiseCategory::dress:
      return 9;
    case E_ScrollChoiseCategory::pants:
      return 10;
    case E_ScrollChoiseCategory::stick:
      return 11;
    case E_ScrollChoiseCategory::lenses:
      return 12;
    case E_ScrollChoiseCategory::tail:
      return 13;
    case E_ScrollChoiseCategory::photoBG:
      return -1;
  }
  return -1;
}

A_Instrument* C_InstrumentController::Entry(int _index) {
  if (_index < 0 || static_cast<size_t>(_index) >= a_instrument.size()) return nullptr;
  A_Instrument* a = a_instrument[static_cast<size_t>(_index)];
  // insert reports true only the first time an index is added. Without that check each selection
  // would log again, as f_InitInstrument walks the whole list every time.
  if (!a && ml_missingLogged.insert(_index).second)
    engine::LogWarning("C_InstrumentController: instrument entry ", _index,
                       " is empty; its button selects nothing");
  return a;
}

A_Instrument* C_InstrumentController::Instrument(E_Instrument _instrument) {
  const int index = f_InstrumentIndex(_instrument, a_instrument.size());
  // The kind is stored negated, so it cannot collide with the entry indexes from 0 up that Entry
  // puts in the same set. Choosing empty is normal and is not logged; Entry(-1) then returns null.
  if (index < 0 && _instrument != E_Instrument::empty &&
      ml_missingLogged.insert(-static_cast<int>(_instrument)).second)
    engine::LogWarning("C_InstrumentController: no entry for instrument ", static_cast<int>(_instrument),
                       " in a list of ", a_instrument.size());
  return Entry(index);
}

void C_InstrumentController::f_Init() {
  mc_this.RegisterIfEmpty(this);
  if (c_bubbleController) c_bubbleController->f_Init();
  // The salon was left with the shower out: it is put away at once (no frames run while the stage is
  // hidden, so it could not fly off).
  if (c_schower) c_schower->f_Init();
  if (c_chair) c_chair->f_Init();
  // Read from the roster's current client id, so the roster must already point at the client being
  // served.
  mc_usedColorSpray = f_GetColorStart();
  mc_usedidGradient = 1;
  f_InitButtonInstrument();
  // The buttons in s_gbi were put at rest just above, so the record is dropped without a call to
  // f_Lower.
  a_usedInstrumentButton = nullptr;
  if (SalonLinks().f_initPhotoPanel) SalonLinks().f_initPhotoPanel();
  f_ActivAccesories(false);
}

void C_InstrumentController::f_InitButtonInstrument() {
  for (S_GroupButtonInstrument& g : s_gbi) g.f_Init();
  f_InitInstrument();
}

void C_InstrumentController::f_InitInstrument() {
  for (size_t i = 0; i < a_instrument.size(); ++i)
    if (A_Instrument* a = Entry(static_cast<int>(i))) a->f_Activ(false);
}

// The order matters: the old selection is fully undone before the new one starts. Putting the
// shower away after the activation would send off a shower that had just been chosen.
void C_InstrumentController::f_ChoiseInstrument(A_ButtonInstrument* _button, E_Instrument _instrument) {
  f_InitInstrument();
  if (SalonLinks().f_hideItemsScaler) SalonLinks().f_hideItemsScaler();
  if (A_ButtonInstrument* raised = a_usedInstrumentButton) {
    // Cleared before f_Lower, so whatever runs from there already finds no raised button.
    a_usedInstrumentButton = nullptr;
    raised->f_Lower();
  }
  if (c_schower) {
    // A hidden salon runs no frames: the shower cannot fly off, so it is put away at once.
    if (c_schower->gameObject().activeInHierarchy()) {
      c_schower->f_ShowerDiactiv();
    } else if (c_schower->m_used) {
      c_schower->f_Init();
    }
  }
  if (_instrument != E_Instrument::empty) {
    if (C_Help::_get) C_Help::_get->f_StopHelp();
    if (_instrument == E_Instrument::shower && c_schower) c_schower->f_Activ();
    if (A_Instrument* a = Instrument(_instrument)) a->f_Activ(true);
  }
  // Recorded last; set any earlier, the new button would be the one lowered above.
  a_usedInstrumentButton = _button;
}

// The other instruments are still switched off, but nothing is lowered. A kind other than the two
// sprays activates nothing, yet the button is recorded.
void C_InstrumentController::f_SparayInstrument(A_ButtonInstrument* _button, E_Instrument _instrument) {
  f_InitInstrument();
  if (_instrument == E_Instrument::spray || _instrument == E_Instrument::sprayGradient)
    if (A_Instrument* a = Instrument(_instrument)) a->f_Activ(true);
  a_usedInstrumentButton = _button;
}

void C_InstrumentController::f_ChangeGroupInstrument() {
  // The photo button and the background board belong to the photo station alone: the board, hung on the
  // wall, which slides less than the table, would otherwise show at the other stations.
  C_UI::mc_this.Call(&C_UI::f_ActivButton, false, static_cast<int>(E_Buttons::photo));
  if (SalonLinks().f_rollUpPhotoBG) SalonLinks().f_rollUpPhotoBG();
  if (C_Character* c = f_UsedCharacter()) c->f_RandomKissing();
  f_ChoiseInstrument(nullptr, E_Instrument::empty);
}

// Accessories are switched off first and only stations 4 to 6 switch them on again, so arriving
// anywhere else leaves them off.
void C_InstrumentController::f_ReactMuveBG(int _id) {
  f_ActivAccesories(false);
  if (_id == kSprayStation) {
    A_ButtonInstrument* spray =
        static_cast<size_t>(kSprayStation) < s_gbi.size() && !s_gbi[kSprayStation].a_buttonInstrument.empty()
            ? s_gbi[kSprayStation].a_buttonInstrument[0]
            : nullptr;
    if (!spray) {
      engine::LogWarning("C_InstrumentController: station 3 has no spray button");
      return;
    }
    a_usedInstrumentButton = spray;
    spray->f_Activ();
    // The button's m_gradient decides which spray is activated: entry 12 when set, entry 11 when
    // not.
    if (A_Instrument* a = Entry(spray->m_gradient ? kGradientSprayEntry : kPlainSprayEntry)) a->f_Activ(true);
  } else if (_id >= 4 && _id <= 6) {
    f_ActivAccesories(true);
  } else if (_id == 7) {
    C_UI::mc_this.Call(&C_UI::f_ActivButton, true, static_cast<int>(E_Buttons::photo));
    if (SalonLinks().f_setPhotoBG)
      SalonLinks().f_setPhotoBG(SalonLinks().f_photoBG ? SalonLinks().f_photoBG() : 0);
  }
}

void C_InstrumentController::f_MuveChair(int _id) {
  if (c_chair) c_chair->f_Muve(f_ChairPosition(_id));
}

void C_InstrumentController::f_ActivAccesories(bool _activ) {
  if (SalonLinks().f_activItemsCollider) SalonLinks().f_activItemsCollider(_activ);
}

void C_InstrumentController::f_InitScroll() {
  for (A_ChoicePanel* s : c_scroll)
    if (s) s->f_Init();
  for (A_ChoicePanel* f : c_frame)
    if (f) f->f_Init();
  // In a hidden salon the button stays recorded, and a later f_ChoiseInstrument or f_Init deals
  // with it.
  if (a_usedInstrumentButton && gameObject().activeInHierarchy()) {
    A_ButtonInstrument* raised = a_usedInstrumentButton;
    a_usedInstrumentButton = nullptr;
    raised->f_Lower();
  }
}

void C_InstrumentController::f_ClikScrollButton(E_ScrollChoiseCategory _enum, int _id) {
  const int category = f_ItemCategory(_enum);
  // Only the photo background has no saved category, so -1 means that `_id` is a background
  // number.
  if (category < 0) {
    f_ChoiseBG(_id);
  } else {
    f_ChoiseItems(category, _id);
  }
}

void C_InstrumentController::f_ChoiseItems(int _idCategory, int _idItems) {
  // Lenses (12) skip the click and the deselection, so the raised button and the active instrument
  // stay as they are.
  if (_idCategory != 12) f_ReactCharacter(false);
  if (C_CharcaterController* roster = C_CharcaterController::mc_this.get()) {
    roster->f_SaveCharacterUsed();
    roster->f_SettItem(_idCategory, _idItems);
  }
  C_Character* client = f_UsedCharacter();
  // Only categories 2, 12 and 13 are applied from here; for the others this method hands the
  // choice to the roster alone.
  if (_idCategory == 2) {
    if (client) client->f_SetYelashes(_idItems);
  } else if (_idCategory == 12) {
    c_pupils.f_SetPupil(_idItems);
    if (client) {
      // An empty path, from an empty sprite list or from f_GetPupil, falls back to the figure's
      // own pupil sprite for that number.
      const std::string path =
          c_pupils.ms_pupilSprite.empty() ? std::string() : c_pupils.f_GetPupil(_idItems);
      client->f_SetPupil(path.empty() ? client->f_PupilSprite(_idItems)
                                      : engine::Resources::LoadSprite(path));
    }
  } else if (_idCategory == 13) {
    if (SalonLinks().f_ChoiseTail) SalonLinks().f_ChoiseTail(_idItems);
  }
}

void C_InstrumentController::f_ChoiseBG(int _idBG) {
  Clik(10);
  f_ChoiseInstrument(nullptr, E_Instrument::empty);
  if (SalonLinks().f_setPhotoBG) SalonLinks().f_setPhotoBG(_idBG);
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::photo, 1);
}

// Runs for each colour the finger passes: the colour is stored and shown on the client at once,
// but the roster gets it only on `_up`. A drag over ten colours tints her for each of them and
// saves only the one it ends on.
void C_InstrumentController::f_WorkColorFrame(E_ScrollChoiseCategory _enum, const engine::Color& _color,
                                              bool _up) {
  C_Character* client = f_UsedCharacter();
  switch (_enum) {
    case E_ScrollChoiseCategory::lipstick:
      c_lipstick.f_SetColor(_color);
      if (client) client->f_SetLipstick(_color);
      break;
    case E_ScrollChoiseCategory::bruchCheeks:
      c_cheek.f_SetColor(_color);
      if (client) client->f_SetCheek(_color);
      break;
    case E_ScrollChoiseCategory::brow:
      c_brow.f_SetColor(_color);
      if (client) client->f_SetBrow(_color);
      break;
    case E_ScrollChoiseCategory::brushEylids:
      c_eylids.f_SetColor(_color);
      if (client) client->f_SetEylids(_color);
      break;
    case E_ScrollChoiseCategory::lenses:
      c_pupils.s_colorInfo.f_SetColor(_color);
      if (client) client->f_SetPupil(_color);
      break;
    default:
      break;
  }
  // While the finger is still down the selection must stay, because f_ReactCharacter deselects the
  // instrument and lowers the raised button.
  if (!_up) return;
  f_ReactCharacter(true);
  C_CharcaterController::mc_this.Call(
      [&](C_CharcaterController& roster) { roster.f_SettItem(_enum, _color); });
}

void C_InstrumentController::f_ReactCharacter(bool _react) {
  Clik(10);
  f_ChoiseInstrument(nullptr, E_Instrument::empty);
  if (_react)
    if (C_Character* c = f_UsedCharacter()) c->f_RandomWondering(true);
}

// The figure gets the colour that f_SetColor returns, so she and the controller start from the
// same stored value. `_id` is read only for case 2 and `_color` only for the others; numbers above
// 5 change nothing.
void C_InstrumentController::f_SetStartCharacter(int _idItemsUsed, int _id, const engine::Color& _color,
                                                 C_Character& _character) {
  switch (_idItemsUsed) {
    case 0:
      _character.f_SetLipstick(c_lipstick.f_SetColor(_color));
      break;
    case 1:
      _character.f_SetCheek(c_cheek.f_SetColor(_color));
      break;
    case 2:
      _character.f_SetYelashes(_id);
      break;
    case 3:
      _character.f_SetBrow(c_brow.f_SetColor(_color));
      break;
    case 4:
      _character.f_SetEylids(c_eylids.f_SetColor(_color));
      break;
    case 5:
      _character.f_SetPupil(c_pupils.s_colorInfo.f_SetColor(_color));
      break;
    default:
      break;
  }
}

engine::Color C_InstrumentController::f_GetColorStart() const {
  const int id = ClientId();
  // A client without an entry in the list starts from white; the negative test comes before the
  // cast, as the cast would hide the sign.
  if (id < 0 || static_cast<size_t>(id) >= mc_colorSparyStart.size()) return engine::Color::White();
  return mc_colorSparyStart[static_cast<size_t>(id)];
}
