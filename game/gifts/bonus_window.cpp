/*
 * Switches a day tile between its looks and decides what a tap on it does. f_SetWork sets the
 * state from the block's flags before the tile pops in, f_DoneActiv then sends in the small
 * pictures, and the no-argument f_SetTime turns a waiting tile ready in place. m_work is set for
 * the ready state and is what f_DoneClik goes by.
 */
#include "game/gifts/bonus_window.h"

#include "game/gifts/gift_controller.h"
#include "game/gifts/gifts_wait.h"
#include "game/gifts/progress_gift.h"
#include "game/shell/touch_controller.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::SpriteMask* mask, bool on) {
  if (mask) mask->SetEnabled(on);
}
}  // namespace

void C_BonusWindow::Look(bool _open) {
  // With no sprite for the wanted state the tile keeps the picture it has.
  if (ms_sr && ms_sprite[_open ? 1 : 0]) ms_sr->SetSprite(ms_sprite[_open ? 1 : 0]);
}

void C_BonusWindow::f_Init() {
  // Stopped before the pictures are reset, or a running sequence would go on popping in the rest
  // of them.
  StopRoutine("IEGifts");
  C_ButtonGift::f_Init();
  for (C_GiftsWait* g : c_gifts)
    if (g) g->f_Init();
  if (c_progress) c_progress->f_Init(ms_name);
}

void C_BonusWindow::f_DoneActiv() {
  StopRoutine("IEGifts");
  StartRoutine("IEGifts", IEGifts());
}

engine::Routine C_BonusWindow::IEGifts() {
  for (C_GiftsWait* g : c_gifts) {
    if (!g) continue;
    g->f_Activ();
    co_await engine::WaitSeconds(0.1);
  }
}

void C_BonusWindow::f_DoneClik() {
  // The bounce has turned input off. Here the controller takes over from there; the other branch
  // has to turn input back on itself.
  if (m_work && C_GiftController::_get) {
    C_GiftController::_get->f_SetClikGift(static_cast<int>(e_enum));
  } else {
    C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
  }
}

// Starts from the locked look and adds to it: (true, false) ends ready, (true, true) ends open
// with the check mark and m_work false, and an unready day stays locked whatever _collected says.
void C_BonusWindow::f_SetWork(bool _ready, bool _collected) {
  Show(mt_check, false);
  Show(mg_light, false);
  Look(false);
  Show(ms_mask.get(), false);
  m_work = false;
  if (c_progress) c_progress->f_SetDone(_ready);
  if (!_ready) return;
  Look(true);
  if (_collected) {
    Show(mt_check, true);
    return;
  }
  m_work = true;
  Show(mg_light, true);
  Show(ms_mask.get(), true);
}

void C_BonusWindow::f_SetTime(const std::string& _text, int _value) {
  if (c_progress) c_progress->f_SetTime(_text, _value);
}

void C_BonusWindow::f_SetTime() {
  if (c_progress) c_progress->f_SetDone(true);
  m_work = true;
  Show(mg_light, true);
  Show(ms_mask.get(), true);
  Look(true);
}
