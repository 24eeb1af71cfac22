/*
 * Turns the command line into options, builds an engine from them, registers the chosen scene or
 * scenes, loads scene 0 and runs the frames. A wrong command line ends with code 2 before an
 * engine exists; otherwise the result of RunFrames is the exit code.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/options.h"
#include "app/overlay_showcase_scene.h"
#include "app/scenes.h"
#include "app/showcase_scene.h"
#include "app/test_panel_scene.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseAppOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "salon: %s\n%s", parsed.error.c_str(), AppUsage());
    return 2;
  }
  const AppOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  auto engine = MakeEngine(options);
  if (options.showcase) {
    engine->scenes().Register(0, "Showcase", BuildShowcaseScene);
  } else if (options.overlays) {
    engine->scenes().Register(0, "OverlayShowcase", BuildOverlayShowcaseScene);
  } else if (options.testPanel) {
    RegisterTestPanelScene(*engine);
  } else {
    RegisterAppScenes(*engine);
  }
  engine->scenes().Load(0);
  int code = RunFrames(*engine, options);
  // Destroyed before the scratch folder goes, so its teardown still finds the files. A failed
  // removal leaves the exit code alone.
  engine.reset();
  if (options.demo && options.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(DemoScratchDir(), ec);
  }
  return code;
}
