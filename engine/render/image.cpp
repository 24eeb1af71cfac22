/*
 * Moves RGBA pixels between Image, SDL surfaces and PNG bytes. Encoding wraps the image's own
 * buffer in a surface and has SDL_image write it through a custom stream into a byte vector.
 * Decoding checks the size in the header, has SDL_image decode, converts to RGBA and copies the
 * rows out. The file functions build on these two.
 */
#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/image_download.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

// Larger images are refused before decoding, so a tiny file cannot ask for gigabytes.
constexpr uint32_t kMaxDecodeSide = 8192;
constexpr std::size_t kMaxPngFileBytes = 64u << 20;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An SDL_RWops that appends what is written to a byte vector (SDL has no growable memory stream).
struct VectorSink {
  std::vector<uint8_t>* out;
  size_t pos = 0;
};

// The stream keeps a bare pointer to the sink, and through it to the vector, so both must outlive
// it. Closing the stream frees only the SDL_RWops; the bytes stay with the caller.
SDL_RWops* OpenVectorSink(VectorSink& sink) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = [](SDL_RWops* c) -> Sint64 {
    return static_cast<Sint64>(static_cast<VectorSink*>(c->hidden.unknown.data1)->out->size());
  };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    auto* s = static_cast<VectorSink*>(c->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s->pos) : Sint64(s->out->size());
    Sint64 to = base + offset;
    // Only positions before the start are refused. A seek past the end just moves pos, and the
    // vector grows at the next write.
    if (to < 0) return -1;
    s->pos = static_cast<size_t>(to);
    return to;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t num) -> size_t {
    auto* s = static_cast<VectorSink*>(c->hidden.unknown.data1);
    size_t n = size * num;
    // Grows only when the write runs past the end, so bytes written after a seek back replace the
    // old ones. With 100 bytes held and pos at 90, writing 20 resizes to 110; a gap left by a seek
    // past the end is filled with zeros.
    if (s->out->size() < s->pos + n) s->out->resize(s->pos + n);
    std::memcpy(s->out->data() + s->pos, data, n);
    s->pos += n;
    // SDL expects the number of objects written here, not the number of bytes.
    return num;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

}  // namespace

Image::Image(int w, int h, Rgba8 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  // Widening the first factor makes the whole product size_t, so a large image does not overflow
  // int.
  pixels.resize(size_t(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

Rgba8 Image::At(int x, int y) const {
  if (!Contains(x, y)) return {};
  // In an image 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
  if (!Contains(x, y)) return;
  uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

Image Image::Crop(int x, int y, int w, int h) const {
  // Each edge is clamped on its own, so a rectangle that sticks out loses just the outside part:
  // on a width of 100, x = -10 with w = 30 gives x0 = 0 and x1 = 20.
  int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  int x1 = std::clamp(x + std::max(w, 0), 0, width), y1 = std::clamp(y + std::max(h, 0), 0, height);
  Image out(x1 - x0, y1 - y0);
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(&out.pixels[size_t(row) * out.width * 4], &pixels[(size_t(y0 + row) * width + x0) * 4],
                size_t(out.width) * 4);
  }
  return out;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  std::vector<uint8_t> out;
  // The fields are public and can drift apart; a buffer shorter than width and height promise
  // would make SDL read past its end.
  if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) {
    LogError("EncodePng: the image is empty or its pixel buffer does not match ", image.width, "x",
             image.height);
    return out;
  }
  // The surface borrows the pixels instead of copying them, and freeing it leaves them alone. The
  // pitch of width * 4 matches the unpadded rows.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                     image.height, 32, image.width * 4,
                                                     SDL_PIXELFORMAT_RGBA32));
  VectorSink sink{&out};
  SDL_RWops* rw = surface ? OpenVectorSink(sink) : nullptr;
  // The last argument makes SDL_image close the stream, so it is not closed again here.
  if (!rw || IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
    LogError("EncodePng: ", SDL_GetError());
    // A failed save may already have written some bytes, and callers such as SavePng recognise
    // failure by an empty vector.
    out.clear();
  }
  return out;
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, uint32_t maxWidth, uint32_t maxHeight) {
  ImageHeader header = ReadImageHeader(bytes);
  if (header.format != ImageFormat::Png || header.width == 0 || header.height == 0) {
    LogWarning("DecodePng: the ", bytes.size(), " bytes are not a PNG image");
    return std::nullopt;
  }
  // A caller can lower the limit but not raise it: 20000 becomes 8192.
  maxWidth = std::min(maxWidth, kMaxDecodeSide);
  maxHeight = std::min(maxHeight, kMaxDecodeSide);
  if (header.width > maxWidth || header.height > maxHeight) {
    LogWarning("DecodePng: ", header.width, "x", header.height, " is larger than the ", maxWidth, "x",
               maxHeight, " allowed here; refused");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface raw(rw ? IMG_LoadPNG_RW(rw) : nullptr);
  // IMG_LoadPNG_RW leaves the stream open, whether or not it decoded.
  if (rw) SDL_RWclose(rw);
  Surface rgba(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) {
    LogWarning("DecodePng: the PNG does not decode: ", SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  for (int row = 0; row < image.height; ++row) {
    // SDL may pad its rows up to pitch while Image has no padding, so one copy of the whole block
    // would skew the picture.
    std::memcpy(&image.pixels[size_t(row) * image.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * rgba->pitch,
                size_t(image.width) * 4);
  }
  return image;
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
  std::vector<uint8_t> png = EncodePng(image);
  // EncodePng has already logged the reason, and nothing is written, so a file already at path
  // stays as it was.
  if (png.empty()) return false;
  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  FileRead file = ReadWholeFile(path, kMaxPngFileBytes);
  if (file.status != ReadStatus::Ok) {
    if (file.status == ReadStatus::Missing) LogWarning("LoadPng: no file at ", path.string());
    return std::nullopt;
  }
  std::optional<Image> image =
      DecodePng({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()});
  if (!image) LogWarning("LoadPng: ", path.string(), " is not a readable PNG");
  return image;
}

bool IsOpaque(const Image& image) {
  if (image.empty()) return false;
  // Alpha is the fourth byte of each pixel, so the scan visits bytes 3, 7, 11 and so on.
  for (size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) return false;
  return true;
}

}  // namespace engine
