#include <cstdio>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/options.h"
#include "app/showcase_scene.h"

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
  engine->scenes().Register(0, "Showcase", BuildShowcaseScene);
  engine->scenes().Load(0);
  return RunFrames(*engine, options);
}
