/*
 * Builds a rendering engine, adds the 2D physics system, and only then creates and initialises the
 * overlay root in that engine's scene.
 */
#include "overlay_env.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"

namespace framework_test {

OverlayEnv::OverlayEnv(const std::filesystem::path& dataDir, int width, int height) {
  EnvOptions options;
  options.width = width;
  options.height = height;
  options.render = true;
  options.plugin = false;
  env_ = std::make_unique<FrameworkEnv>(dataDir, options);
  env_->engine().EmplaceSystem<engine::Physics2DSystem>();
  root_ = &scene().CreateObject("Layouts").AddComponent<Zelk::SDK::UI::Layouts>();
  root_->Layouts_Init();
}

OverlayEnv::~OverlayEnv() {
  // The field is static, so a value set by one test would outlive this engine.
  Zelk::SDK::UI::Layouts::me_screenOrientation = 5;
}

}  // namespace framework_test
