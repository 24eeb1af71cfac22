// The first scene's component: it creates the framework facade and, once the facade reports ready,
// fades the framework's cover to black and loads the game scene (build index 1). A failed creation
// (_ERROR) is tried again after 1, 2, 3 ... seconds. When the facade already exists (the first scene
// entered again) the preloader switches its own object off and loads nothing.
//
//   scene.CreateObject("Preloader").AddComponent<ZelkPreloader>();
//
// Main thread only.
#pragma once
#include "engine/core/component.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk {

class ZelkPreloader final : public engine::Component {
 public:
  static constexpr int kGameScene = 1;
  // Seconds before the next start attempt; grows by one after each failure.
  static inline float m_timeReStart = 1;

  int attempts() const { return m_attempts; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void ZelkStarting();
  void OnZelkInsta(EZelkResult result);
  engine::Routine IEReStart(float seconds);
  static void LoadGameScene();

  int m_attempts = 0;
};

}  // namespace Zelk
