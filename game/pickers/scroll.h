// A scrolling strip of buttons: the touch target that the player drags sideways (or up and down).
//
//   strip (C_Scroll, BoxCollider3D = the touch area, tag "Input", optional SpriteMask)
//     + a mover (C_ScrollHorizontalMuve / C_ScrollVerticalMuve / C_ScrollDragItems) whose mt_trans is
//       the content
//     content (optional size filter, e.g. C_ScrollSizeFilterHorizontal)
//       buttons (C_ScrollButton subclasses, tag "ScrollButton", BoxCollider3D)
//
// The touch controller feeds f_Down / f_Drag / f_Up. A press whose content has not moved more than 0.05
// is a tap: on release it goes to the button under the finger (f_Clik). Every frame without a finger the
// mover springs the content back inside its borders or lets it glide. A finger that is lost mid-drag
// (cancelled, input switched off, the capture dropped) releases the strip without a tap.
#pragma once
#include "engine/core/ref.h"
#include "engine/render/sprite_mask.h"
#include "game/pickers/scroll_mover.h"
#include "game/pickers/scroll_size_filter.h"
#include "game/shell/touch.h"

class C_Scroll : public C_Touch {
 public:
  engine::Ref<engine::SpriteMask> ms_mask;       // clips the strip, or none
  engine::Ref<C_ScrollMuve> c_scrollMuve;        // the mover; found on this object or below if unset
  engine::Ref<C_ScrollSizeFilter> c_siseFilter;  // lays the buttons out, or none
  bool m_muve = false;                           // a finger is on the strip

  void f_Down(engine::Vec2 _pos) override;
  // Only while the strip holds a press.
  void f_Drag(engine::Vec2 _pos) override;
  // Only while the strip holds a press; a tap released inside the strip's touch area goes to f_Ray.
  void f_Up(engine::Vec2 _pos) override;
  // Taps the scroll button under `pos`, if there is one.
  void f_Ray(engine::Vec2 pos);
  // With a size filter: lays the buttons out, takes the filter's lower border and restarts the strip.
  // f_Reset uses the filter's f_Init, f_ResetWork its f_InitMaxPos. Without a filter both do nothing.
  void f_Reset();
  void f_ResetWork();
  // With a mask: switches it and the clipping of the buttons on or off.
  void f_SetMaskActiv(bool activ);

 protected:
  void Start() override;
  // After every Update, so the touch controller has handled this frame's finger whatever its place.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Collider on, no finger, mover re-initialised.
  void f_StartWork();
  // The strip holds a press but the touch controller no longer follows that finger for it.
  bool f_FingerLost() const;
  bool f_InsideTouchArea(engine::Vec2 pos) const;

  engine::Vec2 m_lastPos{0, 0};  // the finger's last position, for a release without an up event
  bool m_warnedNoMover = false;
};
