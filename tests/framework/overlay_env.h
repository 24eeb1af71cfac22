// A rendering framework engine (320 x 240 pixels, 8/3 x 2 units; no plugin) with 2D point probes and the
// overlay root made and initialised as the facade makes it. On destruction the stored orientation goes
// back to auto rotation, so no test sees another's.
//
//   framework_test::OverlayEnv o(dir.Path());
//   o.root().ChangeOrientation(1);
//   o.env().Tap({160, 120});
#pragma once
#include <filesystem>
#include <memory>

#include "framework/ui/layouts.h"
#include "framework_env.h"

namespace framework_test {

class OverlayEnv {
 public:
  explicit OverlayEnv(const std::filesystem::path& dataDir);
  ~OverlayEnv();

  FrameworkEnv& env() { return *env_; }
  engine::Scene& scene() { return env_->engine().scene(); }
  Zelk::SDK::UI::Layouts& root() { return *root_; }

 private:
  std::unique_ptr<FrameworkEnv> env_;
  Zelk::SDK::UI::Layouts* root_ = nullptr;
};

}  // namespace framework_test
