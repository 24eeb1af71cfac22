// RGBA images in memory and PNG bytes.
//
//   Image shot = renderSystem.ReadPixels();
//   std::vector<uint8_t> png = EncodePng(shot);           // empty on failure (logged)
//   std::optional<Image> back = DecodePng(png);           // nullopt for bytes that are not a PNG
//   SavePng(shot, dataFolder / "album/0.png");            // written atomically
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

// Pixels are 4 bytes (R, G, B, A, straight alpha), rows from the top, no padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Image() = default;
  Image(int w, int h, Rgba8 fill = {});

  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the image: a transparent black pixel.
  Rgba8 At(int x, int y) const;
  // Outside the image: nothing.
  void Set(int x, int y, Rgba8 c);
  // The part of the image inside the rectangle (clipped to the image; may be empty).
  Image Crop(int x, int y, int w, int h) const;
  bool operator==(const Image&) const = default;
};

// Every pixel's alpha is 255 (false for an empty image).
bool IsOpaque(const Image& image);

// PNG bytes of the image; empty (with a log line) when it cannot be encoded.
std::vector<uint8_t> EncodePng(const Image& image);
// Any PNG (palette, grey, 16-bit...) read as RGBA; nullopt (with a log line) when the bytes are not one
// or it is wider or taller than the caller allows. The size is checked from the header, before any
// pixel memory is taken: pass the largest picture the caller shows.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, uint32_t maxWidth = 8192,
                               uint32_t maxHeight = 8192);
// Writes the PNG atomically (no half-written file survives a crash). False, logged, on failure.
bool SavePng(const Image& image, const std::filesystem::path& path);
// Reads a PNG file of at most 64 MB and decodes it within DecodePng's default size.
std::optional<Image> LoadPng(const std::filesystem::path& path);

}  // namespace engine
