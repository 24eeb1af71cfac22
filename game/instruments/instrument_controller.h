// The salon's one instrument controller: it activates the instrument of the raised button, remembers
// that button, the spray colour and gradient and the client's makeup colours, moves the chair with the
// stations, and routes colour-frame and item-scroll choices to the client and her saved look.
//
//   ctrl.a_instrument = {shampoo, dryer, towel, comb, scissors, grow, iron0..iron4, spray, gradient, shower};
//   ctrl.f_Init();                                          // at every opening of the salon
//   ctrl.f_ChoiseInstrument(&button, E_Instrument::towel);  // the towel follows the finger
//   ctrl.f_ChoiseInstrument(nullptr, E_Instrument::empty);  // nothing selected, the button lowered
//
// Instrument list order (a_instrument): the shampoo is entry 0, every kind from hairdryer (3) to
// sprayGradient (14) is entry kind − 2, the shower is always the last entry. Entries may be empty (the
// instrument is not in the scene yet): the controller skips them and logs each missing one once.
//
// Makeup and items go to the client in use (the roster's salon figure) and to her saved look
// (C_CharcaterController); every call is skipped when either is missing.
#pragma once
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "game/characters/e_instrument.h"
#include "game/characters/e_scroll_choice_category.h"
#include "game/characters/s_color_info.h"
#include "game/characters/s_color_info_pupil.h"
#include "game/instruments/a_choice_panel.h"
#include "game/instruments/group_button_instrument.h"

class A_Instrument;
class C_BubleController;
class C_Shower;
class C_Chair;
class C_Character;

class C_InstrumentController : public engine::Component {
 public:
  static inline engine::Service<C_InstrumentController> mc_this{"C_InstrumentController"};
  static constexpr int kSprayStation = 3;
  static constexpr int kPlainSprayEntry = 11;
  static constexpr int kGradientSprayEntry = 12;

  ~C_InstrumentController() override;

  std::vector<S_GroupButtonInstrument> s_gbi;     // by station
  std::vector<engine::Color> mc_colorSparyStart;  // natural hair colour, by client id
  engine::Color mc_usedColorSpray = engine::Color::White();
  int mc_usedidGradient = 1;  // counted from 1
  S_ColorInfo c_lipstick, c_cheek, c_brow, c_eylids;
  S_ColorInfoPupil c_pupils;
  std::vector<engine::Transform*> mt_headCharacter;  // by client id: where her hair hangs
  A_ButtonInstrument* a_usedInstrumentButton = nullptr;
  std::vector<A_ChoicePanel*> c_scroll;
  std::vector<A_ChoicePanel*> c_frame;
  C_Chair* c_chair = nullptr;
  std::vector<A_Instrument*> a_instrument;  // in the order above
  C_BubleController* c_bubbleController = nullptr;
  C_Shower* c_schower = nullptr;

  // The salon figure of the client in use, or null.
  static C_Character* f_UsedCharacter();
  // The position of `_instrument` in a list of `_count` entries; -1 for empty or a number out of range.
  static int f_InstrumentIndex(E_Instrument _instrument, size_t _count);
  // The chair position for a station: below 4 → 0, 4 → 1, 7 → 3, any other (the dress station too) → 2.
  static int f_ChairPosition(int _idStation);

  void f_Init();
  // Selects `_instrument` for `_button` (either may be empty); empty deselects and lowers the raised
  // button.
  void f_ChoiseInstrument(A_ButtonInstrument* _button, E_Instrument _instrument);
  // The spray group's selection: keeps the raised button and the shower as they are.
  void f_SparayInstrument(A_ButtonInstrument* _button, E_Instrument _instrument);
  // The player changed station (before the background moves).
  void f_ChangeGroupInstrument();
  // The background arrived at station `_id` (and with 0 when the client has walked in).
  void f_ReactMuveBG(int _id);
  void f_MuveChair(int _id);
  void f_ActivAccesories(bool _activ);
  void f_InitButtonInstrument();
  void f_InitInstrument();
  // Closes every scroll and frame and lowers the raised button.
  void f_InitScroll();

  void f_ClikScrollButton(E_ScrollChoiseCategory _enum, int _id);
  // Item categories of the saved look: 0 lipstick … 12 lenses, 13 hair extension.
  void f_ChoiseItems(int _idCategory, int _idItems);
  void f_ChoiseBG(int _idBG);
  // The colour under the finger on a colour frame; `_up` when the finger lifted (then it is saved).
  void f_WorkColorFrame(E_ScrollChoiseCategory _enum, const engine::Color& _color, bool _up);
  void f_ReactCharacter(bool _react);
  // One saved makeup value for a client being set up: 0 lips, 1 cheeks, 3 brows, 4 eyelids, 5 lens
  // colour (stored and tinted), 2 eyelash style `_id`.
  void f_SetStartCharacter(int _idItemsUsed, int _id, const engine::Color& _color, C_Character& _character);

  engine::Color f_GetColorStart() const;
  engine::Color f_GetColorSpray() const { return mc_usedColorSpray; }
  int f_GetIdGradient() const { return mc_usedidGradient; }

  // The saved-item category of a scroll category; -1 for photoBG.
  static int f_ItemCategory(E_ScrollChoiseCategory _enum);

 private:
  A_Instrument* Instrument(E_Instrument _instrument);
  A_Instrument* Entry(int _index);
  std::set<int> ml_missingLogged;  // entries already logged as missing
};
