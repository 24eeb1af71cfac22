/*
 * Handles the choice among the gradient swatches. A tap hands the button's number to f_SetUsed,
 * which stores it in C_InstrumentController, moves the marker and then tells the spray to renew
 * its colour. Numbers run from 1, m_usedImage from 0.
 */
#include "game/pickers/frame_gradient.h"

#include "engine/core/transform.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/spray.h"

void C_FrameGradient::f_Init() {
  const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
  // No controller counts as gradient 1, so index 0.
  m_usedImage = (ctrl ? ctrl->mc_usedidGradient : 1) - 1;
  f_ShowUsed();
  gameObject().SetActive(false);
}

void C_FrameGradient::f_ShowUsed() {
  if (m_usedImage < 0 || static_cast<size_t>(m_usedImage) >= c_button.size() || !c_button[m_usedImage])
    return;
  engine::Transform& marker = Marker();
  // When Marker() is the frame's own transform it is left alone; otherwise the frame would be hung
  // under one of its own swatches.
  if (&marker == &transform()) return;
  marker.SetParent(&c_button[static_cast<size_t>(m_usedImage)]->transform(), false);
  marker.SetLocalPosition({0, 0, -0.1f});
  marker.SetLocalScale({1, 1, 1});
  marker.gameObject().SetActive(true);
  if (ms_spriteRenderer && static_cast<size_t>(m_usedImage) < ms_sprite.size())
    ms_spriteRenderer->SetSprite(ms_sprite[static_cast<size_t>(m_usedImage)]);
}

void C_FrameGradient::f_SetUsed(int _id) {
  if (_id < 1 || static_cast<size_t>(_id) > c_button.size()) return;
  m_usedImage = _id - 1;
  if (C_InstrumentController* ctrl = C_InstrumentController::mc_this.get()) ctrl->mc_usedidGradient = _id;
  f_ShowUsed();
  if (c_spray) c_spray->f_SetNewColor();
}

void C_FrameGradientButton::f_Down(engine::Vec2 /*_pos*/) {
  if (c_frame) c_frame->f_SetUsed(m_id);
}
