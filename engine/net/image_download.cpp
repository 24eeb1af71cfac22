/*
 * Downloads an image, checks it and turns it into an RGBA surface. Start() hands the request to
 * the HTTP client with a callback that runs Decode() on a successful answer. Decode() first has
 * the header readers find the format and pixel size from the raw bytes, and calls SDL_image only
 * after the limits have passed. Each failure ends in a null surface.
 */
#include "engine/net/image_download.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/http_url.h"

namespace engine {
namespace {

constexpr std::uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift, as a plain byte would become a signed int
  // and a high one could overflow at 24 bits. Bytes 00 00 10 00 give 4096.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t BigEndian16(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 8) | p[1];
}

ImageHeader ReadPng(std::span<const std::uint8_t> b) {
  // The size stays 0x0 unless the IHDR chunk is there in full, which Decode() reports as cut
  // short.
  ImageHeader h{ImageFormat::Png, 0, 0};
  // Signature, then the first chunk, which must be IHDR: length(4) type(4) width(4) height(4).
  if (b.size() >= 24 && b[12] == 'I' && b[13] == 'H' && b[14] == 'D' && b[15] == 'R') {
    h.width = BigEndian32(&b[16]);
    h.height = BigEndian32(&b[20]);
  }
  return h;
}

// Start-of-frame markers carry the size; C4 (DHT), C8 (reserved) and CC (DAC) share the range but don't.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks from marker to marker until a frame header gives the size. Any early return leaves 0x0,
// which Decode() refuses.
ImageHeader ReadJpeg(std::span<const std::uint8_t> b) {
  ImageHeader h{ImageFormat::Jpeg, 0, 0};
  std::size_t at = 2;  // after SOI
  // Four bytes cover a marker and its length field, so the length read below stays inside the
  // data.
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return h;  // not a marker where one must be
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
    if (marker == 0xD9 || marker == 0xDA) return h;  // end of image or scan data before any frame header
    const std::size_t length = BigEndian16(&b[at]);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return h;
    if (IsStartOfFrame(marker)) {
      // length(2) precision(1) height(2) width(2)
      if (length >= 7 && at + 7 <= b.size()) {
        h.height = BigEndian16(&b[at + 3]);
        h.width = BigEndian16(&b[at + 5]);
      }
      return h;
    }
    // `at` is on the length field here, so adding the length lands on the next marker: a segment
    // at 2 with length 16 moves from 4 to 20.
    at += length;
  }
  return h;
}

}  // namespace

ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= sizeof kPngMagic &&
      std::equal(std::begin(kPngMagic), std::end(kPngMagic), bytes.begin())) {
    return ReadPng(bytes);
  }
  // The third byte already belongs to the next marker, which is why ReadJpeg() starts at offset 2.
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ReadJpeg(bytes);
  return {};
}

SurfacePtr ImageDownload::Decode(std::span<const std::uint8_t> bytes, std::string_view source,
                                 const ImageLimits& limits) {
  const ImageHeader header = ReadImageHeader(bytes);
  if (header.format == ImageFormat::Unknown) {
    LogWarning("image: ", source, ": not a PNG or JPEG (", bytes.size(), " bytes)");
    return nullptr;
  }
  if (header.width == 0 || header.height == 0) {
    LogWarning("image: ", source, ": image header is cut short or malformed");
    return nullptr;
  }
  // The limits are inclusive: with the defaults 4096 pixels pass and 4097 do not.
  if (header.width > limits.max_width || header.height > limits.max_height) {
    LogWarning("image: ", source, ": ", header.width, "x", header.height, " is over the limit of ",
               limits.max_width, "x", limits.max_height);
    return nullptr;
  }
  // SDL takes the size as an int, so the cast below needs this check.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    LogWarning("image: ", source, ": ", bytes.size(), " bytes is too large to decode");
    return nullptr;
  }
  // The stream reads the caller's bytes in place. The 1 passed to IMG_LoadTyped_RW makes it close
  // the stream, on failure too, so nothing is freed here.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) {
    LogWarning("image: ", source, ": ", SDL_GetError());
    return nullptr;
  }
  // The type is forced to what the magic bytes said, so no other decoder of SDL_image ever runs.
  SurfacePtr decoded(IMG_LoadTyped_RW(stream, 1, header.format == ImageFormat::Png ? "PNG" : "JPG"));
  if (!decoded) {
    LogWarning("image: ", source, ": cannot decode: ", IMG_GetError());
    return nullptr;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) LogWarning("image: ", source, ": cannot convert to RGBA: ", SDL_GetError());
  return rgba;
}

HttpRequestId ImageDownload::Start(HttpClient& client, std::string url, Callback on_done,
                                   ImageLimits limits) {
  // Must come before `url` is moved into the request below.
  std::string source = UrlForLog(url);
  const std::size_t max_bytes = limits.max_bytes;
  return client.Download(
      std::move(url),
      [on_done = std::move(on_done), limits, source = std::move(source)](const HttpResponse& response) {
        // A failed status can still carry a body, such as an error page, so `ok` decides whether
        // to decode.
        SurfacePtr image = response.ok ? Decode(response.body, source, limits) : nullptr;
        if (on_done) on_done(std::move(image), response);
      },
      max_bytes);
}

}  // namespace engine
