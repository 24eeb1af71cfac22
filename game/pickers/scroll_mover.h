// C_ScrollMuve: The mover of a scrolling strip: moves the strip's content (mt_trans) along one axis. The
// content follows the finger with an exponential lag, resists elastically beyond its borders (never less than
// a tenth of the finger's pull), glides on after a flick until it slows to a stop or reaches a border, and
// springs back inside its borders once the finger is up, coming to rest exactly on the border.
//
//   auto& mover = strip.AddComponent<C_ScrollHorizontalMuve>();
//   mover.mt_trans = &content.transform();
//   mover.m_speed = 10;                 // follow speed
//   mover.m_distanceBorder = 0.5f;      // the elastic give beyond a border
//   mover.f_SetBorder(Vec2(-3, 0));     // lower and upper border of the content's local coordinate
//   mover.f_Init();
//   // C_Scroll feeds f_Down / f_Drag / f_Up from the finger and calls f_DoneMuve every frame without one.
//
// Borders are the content's local coordinate along the scroll axis; the finger and the glide work in
// world units. The concrete movers (horizontal, vertical) share the axis code below and differ only in
// the axis and in a few details they state themselves.
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

class C_ScrollMuve : public engine::Component {
 public:
  // How far the content may move from its press position while the press still counts as a tap.
  static constexpr float kClickDistance = 0.05f;
  // How far a glide carries the content beyond its release point.
  static constexpr float kInertiaReach = 1;

  // The content; its own transform when not set. The content must live as long as the mover (it is
  // normally a child of the strip).
  engine::Ref<engine::Transform> mt_trans;
  engine::Vec2 m_minMaxPos{0, 0};       // x: lower border, y: upper border
  float m_distanceBorder = 0.5f;        // beyond a border the elastic resistance reaches zero here
  engine::AnimationCurve ac_elastick;   // built by f_Init
  engine::Vec2 m_clikStart{0, 0};       // the content's world position at the press
  engine::Vec2 m_clikOffset{0, 0};      // finger minus content at the press
  engine::Vec3 m_inertiaMuve{0, 0, 0};  // where a glide is heading
  float m_inertiaDistance = 0;          // speed measure of the last drag step
  bool m_inertia = false;               // gliding
  bool m_returnBorder = false;          // springing back to a border
  bool m_clikButton = false;            // the press is still a tap
  float m_speed = 10;                   // follow speed
  float m_currentSpeed = 1;             // current speed factor

  // Builds the elastic curve and stops any glide or spring. A speed or elastic distance that is not a
  // positive number is logged and replaced by a safe value.
  virtual void f_Init();
  virtual void f_Down(engine::Vec2 pos);
  virtual void f_Drag(engine::Vec2 pos);
  virtual void f_Up(engine::Vec2 pos);
  // One frame without a finger: spring back when beyond a border, else glide (a glide that reaches a
  // border stops on it).
  virtual void f_DoneMuve();
  // Decays the glide's speed factor by 0.5 per second and returns it; a factor below 0 ends the glide.
  virtual float f_CurentTimeInertia();
  // Sets the lower border only.
  virtual void f_SetBorder(float borderMax);
  // The step fraction with which the content follows a finger that pulls it towards `pos`: m_speed × dt,
  // scaled beyond a border by the elastic factor (at least 0.1) while the finger pulls outwards.
  virtual float f_Speed(float pos) = 0;
  // The point the content springs back to; refreshes m_returnBorder.
  virtual engine::Vec3 f_UpReturnBorder() = 0;
  // The content lies beyond one of its borders.
  virtual bool f_CheckBorder() = 0;
  // Aims the glide 1 unit further in the direction of the last drag step and measures its speed.
  virtual void f_SetInertia(float previosPos, float donePos) = 0;

  // Sets both borders: x lower, y upper.
  void f_SetBorder(engine::Vec2 border) { m_minMaxPos = border; }
  // Ends the tap once the content has moved more than kClickDistance from its press position.
  void f_ClikButton();
  // The elastic factor `step` units beyond a border: 1 at the border, 0 at m_distanceBorder.
  float f_ReturnElastick(float step) const { return ac_elastick.Evaluate(step); }
  void f_SetPos(engine::Vec3 pos) { content().SetPosition(pos); }
  void f_SetLocalPos(engine::Vec3 pos) { content().SetLocalPosition(pos); }

 protected:
  // `axis`: 0 for a row that scrolls along x, 1 for a column that scrolls along y.
  explicit C_ScrollMuve(int axis) : m_axis(axis) {}

  engine::Transform& content() const { return mt_trans ? *mt_trans : transform(); }

  // The concrete movers' steps along their axis -----------------------------------------------------------
  // The borders to keep the content in. When they are the wrong way round (content shorter than the
  // strip), both collapse onto the content's resting border: the upper one for a row, the lower one for a
  // column (the side each starts at).
  engine::Vec2 Borders() const;
  // The content's local coordinate lies beyond its borders.
  bool BeyondBorder() const;
  // The border the content springs back to, on the content's local position; refreshes m_returnBorder.
  engine::Vec3 ReturnTarget();
  // The drag step: the content moves towards the finger (minus the press offset) by f_Speed's fraction.
  void DragAlong(engine::Vec2 pos);
  float SpeedAlong(float pos);
  void SetInertiaAlong(float previosPos, float donePos);
  // Release: within the borders a glide may start; beyond them the content springs back.
  void UpAlong(engine::Vec2 pos);

  const int m_axis;
};
