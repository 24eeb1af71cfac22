// The engine: one Scene, the registered Systems, the scene list and the frame.
//
//   Engine engine(std::make_unique<ManualClock>());
//   engine.scenes().Register(0, "Preloader", BuildPreloader);
//   engine.scenes().Load(0);
//   engine.Step(1.0 / 60);    // one frame with an exact delta (tests)
//   engine.Run();             // real-time loop until RequestQuit()
//
// Frame order: systems' BeginFrame (input) → Start of newly enabled components → fixed steps of
// 0.02 s (FixedUpdate, then systems' FixedStep: triggers) → systems' PreUpdate → Update → routines →
// LateUpdate → systems' LateUpdate → Render → EndFrame (dispatcher drain) → deferred destroys →
// a requested scene change.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_times.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  explicit SceneManager(class Engine& engine) : engine_(engine) {}

  void Register(int buildIndex, std::string name, Builder build);
  // Loads at the end of the current frame (or at once if no frame is running): every object not
  // marked persistent is destroyed, then the scene's builder runs. An unknown index is refused.
  bool Load(int buildIndex);
  int activeIndex() const { return active_; }
  const std::string& activeName() const;
  bool loadPending() const { return pending_ >= 0; }

  void ProcessPending();

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  class Engine& engine_;
  std::map<int, Entry> entries_;
  int active_ = -1;
  int pending_ = -1;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<RealClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the last one made that is still alive), or null.
  static Engine* Current();

  Scene& scene() { return *scene_; }
  SceneManager& scenes() { return scenes_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Clock& clock() { return *clock_; }

  // Systems are kept sorted by Order(); Attach runs at once.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    AddSystemImpl(std::move(system));
    return ref;
  }
  template <class T, class... Args>
  T& EmplaceSystem(Args&&... args) {
    return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // One frame with the clock's delta (clamped to maxFrameDelta so a stall does not explode physics).
  void Frame();
  // One frame with exactly `dt` seconds (the clock is not read).
  void Step(double dt);
  // Frames until RequestQuit().
  void Run();
  void RequestQuit() { quit_ = true; }
  // Forgets a quit request (the monkey tester carries on where a child would start the game again).
  void ClearQuitRequest() { quit_ = false; }
  bool quitRequested() const { return quit_; }
  bool inFrame() const { return inFrame_; }
  void NotifySceneUnloaded();
  // Wall-clock times of the frames stepped so far.
  const FrameTimes& frameTimes() const { return frameTimes_; }
  FrameTimes& frameTimes() { return frameTimes_; }

  double maxFrameDelta = 0.1;
  int maxFixedStepsPerFrame = 8;

 private:
  void AddSystemImpl(std::unique_ptr<System> system);

  std::unique_ptr<Clock> clock_;
  TimeState time_;
  FrameTimes frameTimes_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Scene> scene_;
  SceneManager scenes_;
  double lastClock_ = -1;
  double fixedAccumulator_ = 0;
  bool quit_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
