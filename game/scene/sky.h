// The sky behind the salon's window: clouds drift left at their own speeds and wrap round to the right
// with a new size, speed and height; the sun sways and breathes. Runs only while shown.
//
//   sky.m_pos = {-0.6f, 0.6f, 0.1f, 0.3f};   // left limit, right start, lowest and highest cloud y
//   sky.f_Init();       // clouds scattered, the sky hidden
//   sky.f_ActivSky();   // shown; from now on it moves
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

class C_Sun;

class C_Sky : public engine::Component {
 public:
  static inline engine::Service<C_Sky> mc_this{"C_Sky"};
  static constexpr float kMinSpeed = 0.05f, kMaxSpeed = 0.1f;
  static constexpr float kMinScale = 0.7f, kMaxScale = 1;

  C_Sky();
  ~C_Sky() override;

  C_Sun* c_sun = nullptr;
  std::vector<engine::Transform*> mt_cloud;
  // x: left limit, y: right start, z and w: lowest and highest cloud y (local to each cloud's parent).
  engine::Vec4 m_pos{-1, 1, 0, 0.5f};
  std::vector<float> m_speed;  // by cloud

  void f_Init();
  void f_ActivSky();

 protected:
  void Update() override;

 private:
  void NewCloud(size_t i, float x);
};
