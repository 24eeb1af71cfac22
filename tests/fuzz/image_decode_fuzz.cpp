// libFuzzer target: the album's image decode path: any bytes decode to a picture within the album's
// bound or to nothing, without a crash and without more memory than that bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace {
constexpr uint32_t kMaxWidth = 2048, kMaxHeight = 2560;  // the album's bound for a photo
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  (void)quiet;
  std::optional<engine::Image> image =
      engine::DecodePng(std::span<const uint8_t>(data, size), kMaxWidth, kMaxHeight);
  if (image) {
    if (image->width <= 0 || image->height <= 0 || static_cast<uint32_t>(image->width) > kMaxWidth ||
        static_cast<uint32_t>(image->height) > kMaxHeight ||
        image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4)
      std::abort();
  }
  return 0;
}
