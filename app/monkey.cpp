/*
 * Plans random input and plays it back frame by frame. BeginFrame starts at most one event;
 * StartEvent either injects it at once or queues timed steps in pending_, and the steps that are
 * due are then injected. Every random choice draws from rng_, so adding, removing or reordering a
 * draw changes what a given seed produces.
 */
#include "app/monkey.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

using engine::TouchAction;
using engine::Vec2;

MonkeySystem::MonkeySystem(int64_t events, uint64_t seed) : total_(events), seed_(seed), rng_(seed) {}

// The upper bound never drops below 1, which keeps the range valid on a tiny screen; a width of
// 1280 gives x from 0 up to 1279.
Vec2 MonkeySystem::RandomPoint() {
  Vec2 size(engine::Screen::width(), engine::Screen::height());
  std::uniform_real_distribution<float> x(0, std::max(1.0f, size.x - 1)), y(0, std::max(1.0f, size.y - 1));
  return {x(rng_), y(rng_)};
}

// Falls back to a random point when there is no collider or main camera. The projected position is
// clamped, so a target outside the screen becomes a touch on its edge.
Vec2 MonkeySystem::TargetPoint() {
  const auto& colliders = engine::Physics3D::colliders();
  engine::Camera* cam = engine::Camera::main();
  if (colliders.empty() || !cam) return RandomPoint();
  engine::Collider3D* c = colliders[std::uniform_int_distribution<size_t>(0, colliders.size() - 1)(rng_)];
  engine::Vec3 s = cam->WorldToScreen(c->transform().position());
  Vec2 size(engine::Screen::width(), engine::Screen::height());
  return {std::clamp(s.x, 0.0f, size.x - 1), std::clamp(s.y, 0.0f, size.y - 1)};
}

void MonkeySystem::Gesture(const std::vector<int>& fingers, int holdFrames, bool moves) {
  for (int f : fingers) {
    // Only a single finger aims, and in 4 of 10 cases (0 to 3 out of 0 to 9).
    Vec2 p = fingers.size() == 1 && Frames(0, 9) < 4 ? TargetPoint() : RandomPoint();
    // Drawn for each finger, so fingers of one gesture may land up to two frames apart.
    int64_t at = frame_ + Frames(0, 2);
    pending_.push_back({at, f, static_cast<int>(TouchAction::Down), p});
    int64_t end = at + holdFrames;
    if (moves) {
      Vec2 to = RandomPoint();
      // Moves fill the frames strictly between Down and Up. With holdFrames 5, k runs 0.2, 0.4,
      // 0.6, 0.8, and the Up step lands on the target itself.
      for (int64_t t = at + 1; t < end; ++t) {
        float k = static_cast<float>(t - at) / static_cast<float>(end - at);
        pending_.push_back({t, f, static_cast<int>(TouchAction::Move), p + (to - p) * k});
      }
      p = to;
    }
    pending_.push_back({end, f, static_cast<int>(TouchAction::Up), p});
  }
}

void MonkeySystem::StartEvent() {
  // The limits below are cumulative: a roll of 47 is not under 45 but is under 70, so it becomes a
  // drag, which has 25 chances in 100.
  int roll = Frames(0, 99);
  Kind kind = roll < 35   ? Kind::Tap
              : roll < 45 ? Kind::LongPress
              : roll < 70 ? Kind::Drag
              : roll < 80 ? Kind::TwoFingers
              : roll < 85 ? Kind::ThreeFingers
              : roll < 90 ? Kind::Back
              : roll < 95 ? Kind::Resize
                          : Kind::Focus;
  bool touch = kind <= Kind::ThreeFingers;
  bool fingersDown =
      std::any_of(pending_.begin(), pending_.end(), [](const Step& p) { return p.finger >= 0; });
  // Leaves started_ and nextEventFrame_ as they were, so the next frame rolls afresh and may get
  // another kind.
  if (touch && fingersDown) return;  // a new touch waits until the fingers of the last one are lifted
  ++started_;
  switch (kind) {
    case Kind::Tap:
      Gesture({0}, Frames(1, 4), false);
      break;
    case Kind::LongPress:
      Gesture({0}, Frames(30, 90), false);
      break;
    case Kind::Drag:
      Gesture({0}, Frames(5, 40), true);
      break;
    case Kind::TwoFingers:
      Gesture({1, 2}, Frames(2, 30), Frames(0, 1) == 1);
      break;
    case Kind::ThreeFingers:
      Gesture({1, 2, 3}, Frames(2, 30), Frames(0, 1) == 1);
      break;
    case Kind::Back:
      engine::Input::InjectKey(SDLK_ESCAPE);
      break;
    case Kind::Resize: {
      // Turn the screen: the same size on its side.
      int w = engine::Screen::height(), h = engine::Screen::width();
      portrait_ = h > w;
      if (auto* render = engine_ ? engine_->GetSystem<engine::RenderSystem>() : nullptr) render->Resize(w, h);
      engine::Input::InjectResize(w, h);
      break;
    }
    case Kind::Focus:
      engine::Input::InjectFocus(false);
      // Finger -1 keeps this step from blocking new touches, while done() still waits for the
      // focus to return.
      pending_.push_back({frame_ + Frames(5, 60), -1, kFocusBack, {}});
      break;
  }
  nextEventFrame_ = frame_ + Frames(1, 6);
}

void MonkeySystem::BeginFrame() {
  // Runs before the due steps are picked, because a new gesture may put its Down in this very
  // frame.
  if (started_ < total_ && frame_ >= nextEventFrame_) StartEvent();
  // Steps due this frame, in the order they were planned.
  auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                   [&](const Step& s) { return s.frame > frame_; });
  std::vector<Step> now(due, pending_.end());
  pending_.erase(due, pending_.end());
  for (const Step& s : now) {
    if (s.action == kFocusBack) {
      engine::Input::InjectFocus(true);
    } else {
      engine::Input::InjectTouch(s.finger, static_cast<TouchAction>(s.action), s.position);
    }
  }
  ++frame_;
}
