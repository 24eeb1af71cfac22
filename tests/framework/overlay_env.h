// A rendering framework engine (320 x 240 pixels, 8/3 x 2 units, unless told another size; no plugin) with 2D
// point probes and the overlay root made and initialised as the facade makes it. On destruction the stored
// orientation goes back to auto rotation, so no test sees another's.
//
//   framework_test::OverlayEnv o(dir.Path());
//   o.root().ChangeOrientation(1);
//   o.env().Tap({160, 120});
#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "framework/ui/layouts.h"
#include "framework_env.h"

namespace framework_test {

class OverlayEnv {
 public:
  explicit OverlayEnv(const std::filesystem::path& dataDir, int width = 320, int height = 240);
  ~OverlayEnv();

  FrameworkEnv& env() { return *env_; }
  engine::Scene& scene() { return env_->engine().scene(); }
  Zelk::SDK::UI::Layouts& root() { return *root_; }

 private:
  std::unique_ptr<FrameworkEnv> env_;
  Zelk::SDK::UI::Layouts* root_ = nullptr;
};

// Notes, late in each frame, whether the back key was still there (what the game would see).
struct BackProbe : engine::Component {
  int seen = 0;
  void LateUpdate() override { seen += engine::Input::backPressed() ? 1 : 0; }
};

}  // namespace framework_test
