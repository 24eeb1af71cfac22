// The monkey tester: N random events — taps, long presses, drags, two- and three-finger touches, the
// back key, portrait/landscape resizes and focus loss — fed to the game through the same injected input a
// player's fingers produce. A seeded random source makes a failing run repeatable exactly.
//
// Taps aim at a visible touch target now and then (as children do), otherwise anywhere on the screen.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

class MonkeySystem : public engine::System {
 public:
  MonkeySystem(int64_t events, uint64_t seed);

  int Order() const override { return -10; }  // before the input system reads this frame's events
  void Attach(engine::Engine& engine) override { engine_ = &engine; }
  void BeginFrame() override;

  // All events were started and every finger has been lifted.
  bool done() const { return started_ >= total_ && pending_.empty(); }
  int64_t eventsStarted() const { return started_; }
  uint64_t seed() const { return seed_; }

 private:
  // Touch gestures first: StartEvent relies on the order.
  enum class Kind { Tap, LongPress, Drag, TwoFingers, ThreeFingers, Back, Resize, Focus };
  struct Step {
    int64_t frame;
    int finger;  // -1: not a touch
    int action;  // TouchAction, or a special step below
    engine::Vec2 position;
  };
  static constexpr int kFocusBack = 100;

  void StartEvent();
  engine::Vec2 RandomPoint();
  engine::Vec2 TargetPoint();
  void Gesture(const std::vector<int>& fingers, int holdFrames, bool moves);
  int Frames(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }

  engine::Engine* engine_ = nullptr;
  int64_t total_;
  uint64_t seed_;
  std::mt19937_64 rng_;
  int64_t started_ = 0;
  int64_t frame_ = 0;
  int64_t nextEventFrame_ = 0;
  bool portrait_ = false;
  std::vector<Step> pending_;
};
