/*
 * Opens and shuts the gift window with two routines and keeps the start stage's characters out of
 * its way. f_Activ starts IEActiv, which switches touch off while it animates the dimming and the
 * panel's scale; when opening, it also starts IEActivBonus to dress the tiles from the
 * controller's work gift. A closing ends in f_Init, the same reset that gives the window its
 * hidden starting state.
 */
#include "game/gifts/gift_window.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/characters/character_choice.h"
#include "game/gifts/button_gift.h"
#include "game/gifts/gift_controller.h"
#include "game/shell/curve.h"
#include "game/shell/touch_controller.h"

namespace {
void Touch(bool on) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, on);
}
constexpr float kDim = 0.6f;  // the dimming's alpha while open
}  // namespace

void C_GiftWindow::f_Init() {
  StopRoutine("IEActiv");
  StopRoutine("IEActivBonus");
  gameObject().SetActive(false);
  for (C_ButtonGift* b : c_bonus)
    if (b) b->f_Init();
  if (ms_back) ms_back->SetColor({0, 0, 0, 0});
  if (mt_window) mt_window->SetLocalScale({0, 0, 1});
}

void C_GiftWindow::f_Activ(bool _open, bool _getGift) {
  // An open request for a window that is active, even one still closing, does nothing; a close
  // request for a hidden one still brings the characters back.
  if (gameObject().activeSelf() != _open) {
    gameObject().SetActive(true);
    StopRoutine("IEActiv");
    StartRoutine("IEActiv", IEActiv({_open, _getGift}));
  } else if (!_open) {
    f_SetCharacter(true);
  }
}

void C_GiftWindow::f_SetCharacter(bool _show) {
  for (const auto& c : c_character)
    if (C_ChoiseCharacter* pick = c.get(); pick && pick->gameObject().activeInHierarchy())
      pick->f_ActivGift(_show);
}

C_ButtonGift* C_GiftWindow::Tile(int _day) const {
  if (_day < 0 || _day >= static_cast<int>(c_bonus.size())) return nullptr;
  return c_bonus[static_cast<size_t>(_day)];
}

void C_GiftWindow::f_SetTime(int _day) {
  if (C_ButtonGift* tile = Tile(_day)) tile->f_SetTime();
}

void C_GiftWindow::f_SetTime(const std::string& _text, int _day, int _value) {
  if (C_ButtonGift* tile = Tile(_day)) tile->f_SetTime(_text, _value);
}

engine::Routine C_GiftWindow::IEActiv(S_WindowActiv _info) {
  Touch(false);
  engine::AnimationCurve scale = _info.m_activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(1, 0);
  engine::AnimationCurve alpha = _info.m_activ ? C_Curve::f_GetCurve(0, kDim) : C_Curve::f_GetCurve(kDim, 0);
  if (_info.m_activ) {
    f_SetCharacter(false);
    StopRoutine("IEActivBonus");
    StartRoutine("IEActivBonus", IEActivBonus());
  }
  // t gains three times the frame time, so the animation lasts about a third of a second: at 0.02
  // s a frame, 17 steps of 0.06.
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    if (ms_back) ms_back->SetColor({0, 0, 0, alpha.Evaluate(t)});
    const float s = scale.Evaluate(t);
    if (mt_window) mt_window->SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
  Touch(true);
  if (_info.m_activ) co_return;
  if (!_info.m_getGift) f_SetCharacter(true);
  // Comes last, since it hides the object and stops this very routine by name.
  f_Init();
}

engine::Routine C_GiftWindow::IEActivBonus() {
  const S_GiftsInfoBlock work =
      C_GiftController::_get ? C_GiftController::_get->c_gift.f_GetWorkGift() : S_GiftsInfoBlock{};
  const int days = static_cast<int>(c_bonus.size()) - 1;  // the last entry is the close button
  for (int i = 0; i < days; ++i) {
    C_ButtonGift* tile = c_bonus[static_cast<size_t>(i)];
    if (!tile) continue;
    if (i < work.m_id) {
      tile->f_SetWork(true, true);
      tile->f_Activ();
    } else if (i == work.m_id) {
      tile->f_Activ(work);
    } else {
      // With work day 2, days 0 to 2 are dressed at once and days 3 to 6 follow 0.1 s apart, then
      // the close button.
      co_await engine::WaitSeconds(0.1);
      tile->f_SetWork(false, false);
      tile->f_Activ();
    }
  }
  if (!c_bonus.empty() && c_bonus.back()) c_bonus.back()->f_Activ();
}
