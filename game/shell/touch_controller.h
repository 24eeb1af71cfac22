// Reads the touches each frame, finds the target under a new finger by a ray cast into the scene,
// captures it and feeds it down/drag/up. One finger and one target at a time. `m_clik` is the game's
// global input switch: every animated sequence turns it off while it runs and on at its end.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "game/shell/touch.h"

class C_TouchController : public engine::Component {
 public:
  static inline engine::Service<C_TouchController> mc_this{"C_TouchController"};
  static constexpr float kRayLength = 20;

  C_TouchController();
  ~C_TouchController() override;

  engine::Ref<C_Touch> c_touch;  // the captured target
  bool m_clik = false;           // input enabled (the scene sets the start value)
  float m_time = 0;              // release timer: 1 on a release, decays by 0.5 per second
  int m_fingerId = -1;

  // Drops the capture, sets the switch and forgets the finger.
  void f_DoneTouch(bool _clik);

  // The world point under a screen point (camera plane depth).
  static engine::Vec3 ScreenToWorld(engine::Vec2 screen);
  // The framework's touch blocker is the first thing under a screen point (a banner, a dialog or a
  // full-screen ad stands there): game input that reads the pointer itself ignores such a touch.
  static bool f_IsBlocked(engine::Vec2 screen);

 protected:
  void Update() override;

 private:
  bool Down(engine::Vec2 screen);
  void Drag(engine::Vec2 screen);
  void Up(engine::Vec2 screen);
};
