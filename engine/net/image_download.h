// Downloaded images as SDL surfaces. Only PNG and JPEG are accepted, judged by their magic bytes (never
// by the URL or the Content-Type), and only up to a pixel size read from the file's own header before
// anything is decoded, so a small file cannot make us allocate a huge surface.
//   ImageDownload::Start(http, url, [](SurfacePtr image, const HttpResponse& r) {
//     if (image) texture = renderer.Upload(*image);   // null on any failure
//   });
// Surfaces come out as SDL_PIXELFORMAT_RGBA32 (bytes R, G, B, A in memory).
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageHeader {
  ImageFormat format = ImageFormat::Unknown;
  std::uint32_t width = 0;  // 0 when the header is cut short or malformed
  std::uint32_t height = 0;
};

// Reads the format from the magic bytes and the pixel size from the PNG IHDR or the JPEG frame header.
ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes);

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ImageLimits {
  std::uint32_t max_width = 4096;
  std::uint32_t max_height = 4096;
  std::size_t max_bytes = kHttpDefaultMaxBody;  // download cap
};

class ImageDownload {
 public:
  // `image` is null on any failure; `response` tells a failed transfer (ok false) from bytes that
  // were not a usable image (ok true).
  using Callback = std::function<void(SurfacePtr image, const HttpResponse& response)>;

  // Downloads `url` through `client` and decodes the bytes; `on_done` runs once, from client.Poll().
  static HttpRequestId Start(HttpClient& client, std::string url, Callback on_done, ImageLimits limits = {});

  // Decodes PNG or JPEG bytes. Returns null, with a log line naming `source`, for any other format, an
  // image over the limits or bytes that fail to decode.
  static SurfacePtr Decode(std::span<const std::uint8_t> bytes, std::string_view source,
                           const ImageLimits& limits = {});
};

}  // namespace engine
