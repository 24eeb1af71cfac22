// A System is an engine service that takes part in the frame (input, physics, rendering, audio, HTTP,
// the main-thread dispatcher...). The engine core knows only this interface, so services plug in
// without the core depending on them. Hooks run in this order each frame:
//   BeginFrame → FixedStep × n → (component Update, routines) → LateUpdate → Render → EndFrame.
#pragma once

namespace engine {

class Engine;

class System {
 public:
  virtual ~System() = default;

  // Lower runs first within each hook (input 0, physics 100, net 200, audio 300, render 900,
  // dispatcher 1000).
  virtual int Order() const { return 500; }

  virtual void Attach(Engine& /*engine*/) {}
  virtual void BeginFrame() {}              // read platform input and events
  virtual void FixedStep(double /*dt*/) {}  // after the components' FixedUpdate of each 0.02 s step
  virtual void PreUpdate() {}               // before the components' Update (polling, e.g. HTTP)
  virtual void LateUpdate() {}              // after the components' LateUpdate
  virtual void Render() {}                  // draw the scene
  virtual void EndFrame() {}                // drain queues; deferred destroys follow
  virtual void OnSceneUnloaded() {}         // the non-persistent objects are gone
};

}  // namespace engine
