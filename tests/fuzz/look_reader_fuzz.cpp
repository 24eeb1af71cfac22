// libFuzzer target: the look file reader. Any text reads without a crash, and a look that was read
// writes a line that reads back as the same look.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "game/characters/look_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LookRead read = LookFromText(text);
  if (read.readable) {
    LookRead again = LookFromText(LookToLine(read.info));
    if (!again.ok() || !(again.info == read.info)) std::abort();
  }
  return 0;
}
