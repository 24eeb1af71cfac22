/*
 * Runs the start stage, where a client is picked and sent to the salon, either directly or by way
 * of two choice frames. IEActiv brings in the pick buttons one by one while IEActivButton shows
 * the side buttons in parallel. A pick arrives in f_ReactClik, which stores the client's id in the
 * roster; the later steps read it from there. Touch is off during the opening and again while
 * leaving for the salon.
 */
#include "game/shell/stage_start.h"

#include "engine/core/log.h"
#include "game/characters/character.h"
#include "game/characters/character_choice.h"
#include "game/characters/character_controller.h"
#include "game/characters/frame_reset_character.h"
#include "game/characters/hairs_controller.h"
#include "game/gifts/gift_controller.h"
#include "game/items/items_controller.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

namespace {
// Goes through f_DoneTouch instead of setting m_clik, so switching either way also drops the
// captured target and finger.
void Touch(bool on) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, on);
}
void Button(bool on, int id) {
  C_UI::mc_this.Call(&C_UI::f_ActivButton, on, id);
}
C_CharcaterController* Roster() {
  return C_CharcaterController::mc_this.get();
}
C_ItemsController* Items() {
  return C_ItemsController::mc_this.get();
}
}  // namespace

C_MG_Start::~C_MG_Start() {
  mc_this.Unregister(this);
}

void C_MG_Start::f_HideFrames() {
  for (const auto& frame : c_buttonCharacter)
    if (frame) frame->f_Init();
}

void C_MG_Start::f_Init() {
  if (!registered_) {
    registered_ = true;
    mc_this.RegisterIfEmpty(this);
    // Cleared on the first f_Init only, so coming back to this stage does not open the gift window
    // a second time.
    m_openGift = false;
  }
  for (const auto& figure : a_characterAnim)
    if (figure) figure->f_Init(false);
  f_HideFrames();
  if (Roster()) Roster()->f_InitCharacter();
  if (mg_chcracterScroll) mg_chcracterScroll->SetActive(false);
  if (C_GiftController::_get) C_GiftController::_get->f_InitWindow();
  A_Level::f_Init();
}

A_Level* C_MG_Start::f_Activ() {
  for (const auto& pick : c_character)
    if (pick) pick->f_Init();
  f_HideFrames();
  // Button 11 goes with the choice frames: IEActivChoiseNew shows it last, and returning to the
  // scroll hides it here.
  Button(false, 11);
  if (mg_chcracterScroll) mg_chcracterScroll->SetActive(true);
  if (Items()) Items()->f_ClearItems();
  return A_Level::f_Activ();
}

engine::Routine C_MG_Start::IEActiv() {
  Touch(false);
  C_Sound::mc_this.Call(&C_Sound::f_SetBG);
  for (const auto& pick : c_character)
    if (pick) pick->f_ActivCharacter(true, 0);
  co_await engine::WaitSeconds(0.1);
  StartRoutine("IEActivButton", IEActivButton());
  for (const auto& pick : c_character) {
    if (!pick) continue;
    pick->f_Activ();
    // The wait staggers the picks: ten of them take about half a second to come in. An empty entry
    // is skipped without a wait.
    co_await engine::WaitSeconds(0.05);
  }
  // The daily-gift window opens by itself once a run, while a gift is left.
  C_GiftController* gifts = C_GiftController::_get;
  // Touch is turned on here only when the gift window stays closed; otherwise this routine leaves
  // it off and the window brings it back.
  if (m_openGift || !gifts || !gifts->f_CheckDone()) {
    Touch(true);
  } else {
    gifts->f_ActivWindow(true);
    m_openGift = true;
  }
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::start, 2);
}

engine::Routine C_MG_Start::IEActivButton() {
  Button(true, 13);
  co_await engine::WaitSeconds(0.1);
  Button(true, 0);
  co_await engine::WaitSeconds(0.1);
  // The present button only for days 2 to 7: the first gift is handed out by the window itself.
  if (C_GiftController::_get) {
    const S_GiftsInfoBlock work = C_GiftController::f_WorkGift();
    // m_id counts from 0, so day 2 is m_id 1 and day 7 is m_id 6; m_id 0, the first gift, shows no
    // button.
    if (!work.m_giftsDone && work.m_id >= 1 && work.m_id <= 6) {
      Button(true, 14);
      co_await engine::WaitSeconds(0.1);
    }
  }
}

void C_MG_Start::f_ReactClik(int _idClik) {
  // Ends an opening that is still running, so it cannot bring in more picks or open the gift
  // window over the choice.
  StopRoutine("IEActiv");
  C_CharcaterController* roster = Roster();
  // Stored before anything else because f_ActivChoseNew takes the client from the roster, not from
  // a parameter.
  if (roster) roster->m_idCharacter = _idClik;
  // Without a roster there is no saved look to offer, so the pick counts as a new client and goes
  // straight to the salon.
  if (!roster || roster->f_NewCaracterReturn(_idClik)) {
    f_ChoiseNewCharacter(true);
    return;
  }
  Button(false, 0);
  Button(false, 13);
  Button(false, 14);
  f_ActivChoseNew(true);
}

void C_MG_Start::f_ActivChoseNew(bool _activ) {
  if (Roster()) Roster()->f_InitCharacter();
  if (!_activ) {
    f_Activ();
    return;
  }
  StartRoutine("IEActivChoiseNew", IEActivChoiseNew(Roster() ? Roster()->m_idCharacter : 0));
}

engine::Routine C_MG_Start::IEActivChoiseNew(int _idCharacter) {
  C_CharcaterController* roster = Roster();
  for (const auto& pick : c_character)
    if (pick) pick->f_ActivCharacter(false, 0);
  if (mg_chcracterScroll) mg_chcracterScroll->SetActive(false);
  // A negative id turns into a huge unsigned number, so the size checks below reject it along with
  // ids that are too large.
  const size_t id = static_cast<size_t>(_idCharacter);
  C_FrameResetCharacter* left = c_buttonCharacter[0].get();
  C_FrameResetCharacter* right = c_buttonCharacter[1].get();
  for (C_FrameResetCharacter* frame : {left, right})
    if (frame) frame->f_SetUsed();
  // With an id out of range the left frame is emptied, while the right one keeps the figure it
  // had.
  if (left) left->a_character = id < a_characterAnim.size() ? a_characterAnim[id] : nullptr;
  if (right && roster && id < roster->c_character.size()) right->a_character = roster->c_character[id];
  if (left) left->f_Activ(true);
  // Her saved outfit onto her salon figure, which the right frame shows.
  if (Items()) Items()->f_SetUsedCharacter();
  // The pick button of this client carries her standing figure into the left frame.
  for (const auto& pick : c_character)
    if (pick && pick->m_idCharacter == _idCharacter) pick->f_ActivCharacter(true, 1);
  co_await engine::WaitSeconds(0.1);

  if (right) right->f_Activ(true);
  if (Items()) Items()->f_ActivMaskCharacter(true);
  if (roster) {
    // The hair controller is given the head of this client, so the roster is set to her first; a
    // client without a head leaves the hair untouched.
    roster->f_SetCharacter(_idCharacter);
    engine::Transform* head = roster->f_HeadCharacter(_idCharacter);
    if (head) C_HairsController::mc_this.Call(&C_HairsController::f_Activ, *head);
  }
  co_await engine::WaitSeconds(0.1);

  Button(true, 11);
  // Touch comes last, after both frames and button 11 have been activated.
  Touch(true);
}

void C_MG_Start::f_ChoiseNewCharacter(bool _new) {
  // The reset comes before the level change, so the salon opens on the start look; with false her
  // saved look stays as it is.
  if (_new && Roster()) Roster()->f_SetNewCharacterInfo();
  Touch(false);
  C_GameMananger::mc_this.Call(&C_GameMananger::f_ChoiseLevel, 2);
}

engine::Routine C_MG_Start::IEDiactiv() {
  // Stopped first, so a half-finished opening cannot turn touch on or open the gift window while
  // the stage is closing.
  StopRoutine("IEActiv");
  Button(false, 0);
  Button(false, 13);
  Button(false, 14);
  for (const auto& frame : c_buttonCharacter)
    if (frame) frame->f_Activ(false);
  co_await engine::WaitSeconds(0.4);
}
