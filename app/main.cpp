#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseAppOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "salon: %s\n%s", parsed.error.c_str(), AppUsage());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  return 0;
}
