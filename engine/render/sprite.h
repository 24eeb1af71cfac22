// A Sprite is a picture to draw: a rectangle of a texture with a pivot and a pixels-per-unit scale, so
// its size in the scene is known. Vector sprites (SVG) have no fixed texture: they are rasterised at the
// size they are drawn on screen, one raster per size bucket, shared while anything draws at that size and
// kept a while after that among the recent rasters (recent_rasters.h). Drawing asks the raster worker
// for a new size and shows the nearest size it has until the new one arrives (ResolveSoon).
//
//   auto s = Sprite::Create(texture);                        // whole texture, pivot at the centre, 100
//   px/unit auto v = Sprite::FromSvg(svgText, "Sprite/Chair");       // 100 SVG units = 1 scene unit
//   Sprite::Source src = v->Resolve(180);                    // a texture about 180 px high, and its UVs
//   Sprite::Source now = v->ResolveSoon(180);                // the same, or a stand-in while it is made
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  // What to draw: a texture and the part of it (UV 0..1, origin top-left). `texture` is null when
  // there is nothing drawable.
  struct Source {
    std::shared_ptr<Texture> texture;
    RectF uv{0, 0, 1, 1};
    // False for a stand-in: another size of the picture (or nothing) while the asked-for one is made.
    bool exact = true;
  };

  // `rect` in texture pixels (origin top-left; default: the whole texture); `pivot` 0..1 across the rect
  // from its bottom-left. Null (logged) without a texture or with pixelsPerUnit <= 0.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                        std::optional<RectF> rect = std::nullopt, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // A vector sprite from SVG text: its size is the declared viewBox (100 units = 1 scene unit). Null
  // (logged, naming `name`) when the text declares no size.
  static std::shared_ptr<Sprite> FromSvg(std::string svgText, std::string name, Vec2 pivot = {0.5f, 0.5f});
  // The same picture (bitmap or vector, whole rect) with another pivot, scale and nine-slice border.
  // `border` is left, bottom, right, top in rect units (texture pixels, or SVG units); a Sliced
  // SpriteRenderer keeps those margins unstretched. Null (logged) for pixelsPerUnit <= 0.
  static std::shared_ptr<Sprite> Derive(const Sprite& source, Vec2 pivot, float pixelsPerUnit,
                                        Vec4 border = {0, 0, 0, 0});

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  RectF rect() const { return rect_; }  // texture pixels, or SVG units for a vector sprite
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Nine-slice margins: left, bottom, right, top in rect units; all zero for a plain sprite.
  Vec4 border() const { return border_; }
  bool hasBorder() const { return border_ != Vec4(0, 0, 0, 0); }
  Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }  // scene units
  bool isVector() const { return rasters_ != nullptr; }
  // Bitmap sprites only (null for vector sprites).
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // The texture to draw this sprite `pixelHeight` pixels high on screen. Bitmap sprites ignore the size;
  // vector sprites rasterise at the top of the size's bucket (never upscaling), reusing a live raster.
  // Rasterises on this thread when that size is not made yet.
  Source Resolve(float pixelHeight) const;
  // As Resolve, but never rasterises here: a size not made yet is asked of the raster worker, and the
  // nearest size already made (or no texture) comes back meanwhile, marked not exact.
  Source ResolveSoon(float pixelHeight) const;
  // Asks the worker for the raster of that size ahead of its first draw, once per size.
  void Prepare(float pixelHeight) const;

  // Waits for the raster worker and takes in every raster it made: after this, every size asked for
  // so far resolves exactly. For pictures that must not depend on the worker's timing.
  static void FinishRasters();
  // Takes in the rasters the worker has finished, without waiting (once a frame).
  static void CollectRasters();
  // Stand-ins handed out by ResolveSoon so far.
  static int64_t standIns();

  // The pixels of the raster that Resolve(pixelHeight) draws with (same size bucket), for reading
  // colours off a picture. Vector sprites only: null (logged once) for a bitmap sprite or an SVG that
  // does not rasterise. The last image read is kept, so repeated reads at one size rasterise once.
  // The image stays valid until the next read at another size.
  const Image* ReadPixels(float pixelHeight) const;

  // Size buckets step by a factor of 2^(1/4) (about 19 %), so a sprite re-rasterises only when its
  // on-screen size changes noticeably. Heights are clamped to 1..kMaxRasterSide.
  static int SizeBucket(float pixelHeight);
  static int BucketHeight(int bucket);
  static constexpr int kMaxRasterSide = 4096;
  // Rasters made for this sprite's picture so far (shared with the sprites derived from it).
  int rasterCount() const;

  struct Rasters;  // the picture's SVG, its rasters by size bucket and the worker's jobs

 private:
  Sprite() = default;

  std::string name_;
  std::shared_ptr<Texture> texture_;
  RectF rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vec4 border_{0, 0, 0, 0};
  std::shared_ptr<Rasters> rasters_;
  mutable bool pixelsFailed_ = false;
  mutable int pixelsBucket_ = -1;
  mutable std::optional<Image> pixels_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
