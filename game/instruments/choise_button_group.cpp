/*
 * Sends a tapped tab's station to the background mover and swaps the tab's picture in f_SetUsed,
 * which fires "Pressed" only for a chosen tab with an animator.
 */
#include "game/instruments/choise_button_group.h"

#include "game/scene/bg_muver.h"
#include "game/shell/touch_controller.h"

void C_ChoiseButtonGroup::f_Up(engine::Vec2 /*_pos*/) {
  if (C_TouchController::mc_this) C_TouchController::mc_this->c_touch = nullptr;
  if (C_BGMuver::mc_this) C_BGMuver::mc_this->f_MuveBG(m_id);
}

void C_ChoiseButtonGroup::f_SetUsed(bool _used) {
  used_ = _used;
  if (ms_sr && ms_sprite[_used ? 1 : 0]) ms_sr->SetSprite(ms_sprite[_used ? 1 : 0]);
  if (_used && ma_anim) ma_anim->SetTrigger("Pressed");
}
