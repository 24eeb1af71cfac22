#include <cstdio>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/local_framework.h"
#include "app/options.h"
#include "app/showcase_scene.h"
#include "game/shell/shell_scene.h"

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
  std::unique_ptr<Zelk::IZelkCenter> framework;
  if (options.showcase) {
    engine->scenes().Register(0, "Showcase", BuildShowcaseScene);
  } else {
    engine->scenes().Register(0, "Game", [&framework](engine::Scene& scene) {
      if (!framework) framework = InstallLocalFramework(scene);
      BuildShellScene(scene);
    });
  }
  engine->scenes().Load(0);
  int code = RunFrames(*engine, options);
  engine.reset();
  return code;
}
