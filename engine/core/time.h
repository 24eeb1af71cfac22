// Frame time. The engine owns one TimeState; game code reads it through the Time statics.
// Inside FixedUpdate, deltaTime() is the fixed step (0.02 s).
//
// A Clock says what time it is; the engine turns that into frame deltas. The window uses RealClock;
// tests use ManualClock (or Engine::Step(dt)) so every frame has an exact delta.
#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  double deltaTime = 0;  // scaled delta of this frame
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  int64_t frameCount = 0;  // frames completed before this one
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static const TimeState& state();
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary origin; never goes backwards.
  virtual double Now() = 0;
};

class RealClock final : public Clock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }

 private:
  double now_ = 0;
};

}  // namespace engine
