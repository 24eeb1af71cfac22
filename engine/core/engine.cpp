/*
 * Drives the main loop and scene switching. Frame turns clock readings into a clamped delta for
 * Step, which sets the times and then takes the systems and the scene through one fixed sequence
 * of phases. Systems stay sorted by Order(), and each phase visits them in that order. A scene
 * load asked for during a step waits in pending_ until the step's phases are over.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// --- SceneManager ---

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  entries_[buildIndex] = Entry{std::move(name), std::move(build)};
}

bool SceneManager::Load(int buildIndex) {
  if (!entries_.count(buildIndex)) {
    LogError("SceneManager: no scene with build index ", buildIndex, " is registered");
    return false;
  }
  // A later request in the same frame replaces this one, so only the last is loaded.
  pending_ = buildIndex;
  if (!engine_.inFrame()) ProcessPending();
  return true;
}

const std::string& SceneManager::activeName() const {
  static const std::string none;
  auto it = entries_.find(active_);
  return it == entries_.end() ? none : it->second.name;
}

void SceneManager::ProcessPending() {
  if (pending_ < 0) return;
  int index = pending_;
  pending_ = -1;
  Scene& scene = engine_.scene();
  scene.DestroyNonPersistent();
  engine_.NotifySceneUnloaded();
  // Set before the builder runs, so activeName() already gives the new scene there.
  active_ = index;
  LogInfo("scene ", index, " '", entries_[index].name, "' loading");
  entries_[index].build(scene);
}

// --- Engine ---

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), scenes_(*this) {
  scene_ = std::make_unique<Scene>(this);
  g_current = this;
}

Engine::~Engine() {
  scene_.reset();  // components go first, while the systems they use still exist
  // Then the systems, last-ordered first: a late system (render, dispatcher) outlives the earlier ones
  // whose shutdown callbacks may still reach it.
  while (!systems_.empty()) systems_.pop_back();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
  return g_current;
}

void Engine::AddSystemImpl(std::unique_ptr<System> system) {
  System* raw = system.get();
  // Equal orders keep insertion order: adding 300 to 100, 300, 500 puts it after the existing 300.
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), raw->Order(),
                              [](int order, const std::unique_ptr<System>& s) { return order < s->Order(); });
  systems_.insert(pos, std::move(system));
  raw->Attach(*this);
}

void Engine::NotifySceneUnloaded() {
  for (auto& s : systems_) s->OnSceneUnloaded();
}

void Engine::Frame() {
  double now = clock_->Now();
  double dt = lastClock_ < 0 ? 0 : now - lastClock_;
  lastClock_ = now;
  // Time beyond maxFrameDelta is lost, not caught up later, because lastClock_ has already moved
  // to now.
  Step(std::clamp(dt, 0.0, maxFrameDelta));
}

void Engine::Run() {
  while (!quit_) Frame();
}

void Engine::Step(double dt) {
  using Wall = std::chrono::steady_clock;
  const Wall::time_point started = Wall::now();
  FrameTimes::TakeMainThreadRaster();
  g_current = this;
  inFrame_ = true;
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;

  for (auto& s : systems_) s->BeginFrame();
  scene_->RunStarts();

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  const double fixed = time_.fixedDeltaTime;
  // With a fixed step of 0.02, a delta of 0.05 runs two steps and carries 0.01 into the next
  // frame. The 1e-9 lets a sum that rounding left just short still count as a full step.
  while (fixedAccumulator_ + 1e-9 >= fixed) {
    if (steps == maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // far behind: drop the rest rather than spiral
      break;
    }
    fixedAccumulator_ -= fixed;
    time_.fixedTime += fixed;
    time_.inFixedStep = true;
    scene_->RunFixedUpdate();
    for (auto& s : systems_) s->FixedStep(fixed);
    time_.inFixedStep = false;
    ++steps;
  }

  for (auto& s : systems_) s->PreUpdate();
  scene_->RunUpdate();
  scene_->RunRoutines();
  scene_->RunLateUpdate();
  for (auto& s : systems_) s->LateUpdate();
  const Wall::time_point drawStarted = Wall::now();
  for (auto& s : systems_) s->Render();
  const Wall::time_point drawEnded = Wall::now();
  for (auto& s : systems_) s->EndFrame();
  scene_->FlushDestroyed();
  // Cleared before the pending load, so a Load called by the scene builder runs at once.
  inFrame_ = false;
  if (scenes_.loadPending()) scenes_.ProcessPending();
  ++time_.frameCount;
  const std::chrono::duration<double> draw = drawEnded - drawStarted, all = Wall::now() - started;
  // The first figure is everything outside Render, scene loading included: 10 ms in all with 4 ms
  // of Render gives 6 and 4.
  frameTimes_.Add({all.count() - draw.count(), draw.count(), FrameTimes::TakeMainThreadRaster()});
}

}  // namespace engine
