#include "engine/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <chrono>
#include <cmath>

#include "engine/core/frame_times.h"
#include "engine/core/log.h"
#include "engine/render/recent_rasters.h"
#include "engine/render/svg_size.h"

namespace engine {
namespace {

// Null when the rasteriser cannot read the text. The caller frees the surface. Main thread only: the
// time goes into the frame's rasterising figure.
SDL_Surface* RasteriseSvg(const std::string& svg, int pixelHeight) {
  const auto started = std::chrono::steady_clock::now();
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, 0, pixelHeight) : nullptr;
  if (rw) SDL_RWclose(rw);
  FrameTimes::AddMainThreadRaster(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return surface;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::optional<RectF> rect,
                                       Vec2 pivot, float pixelsPerUnit) {
  if (!texture || !(pixelsPerUnit > 0)) {
    LogError("Sprite::Create: needs a texture and pixelsPerUnit > 0 (got ", pixelsPerUnit, ")");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->rect_ = rect.value_or(RectF{0, 0, float(texture->width()), float(texture->height())});
  s->texture_ = std::move(texture);
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, std::string name, Vec2 pivot) {
  std::optional<Vec2> declared = SvgDeclaredSize(svgText);
  if (!declared) {
    LogError("Sprite::FromSvg: ", name, " has no <svg> element with a viewBox or a width and height");
    return nullptr;
  }
  // A tiny raster tells text the rasteriser cannot read from a drawable file, once, at load.
  SDL_Surface* probe = RasteriseSvg(svgText, 2);
  if (!probe) {
    LogError("Sprite::FromSvg: ", name, " does not parse as SVG: ", SDL_GetError());
    return nullptr;
  }
  SDL_FreeSurface(probe);
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = std::move(name);
  s->svg_ = std::move(svgText);
  s->rect_ = {0, 0, declared->x, declared->y};
  s->pivot_ = pivot;
  return s;
}

std::shared_ptr<Sprite> Sprite::Derive(const Sprite& source, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
  if (!(pixelsPerUnit > 0)) {
    LogError("Sprite::Derive: ", source.name_, " needs pixelsPerUnit > 0 (got ", pixelsPerUnit, ")");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = source.name_;
  s->texture_ = source.texture_;
  s->svg_ = source.svg_;
  s->rect_ = source.rect_;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  // Margins cannot be negative nor overlap: each pair is cut to fit the rect.
  border = glm::max(border, Vec4(0));
  auto fit = [](float& a, float& b, float room) {
    if (a + b > room && a + b > 0) {
      const float k = room / (a + b);
      a *= k, b *= k;
    }
  };
  fit(border.x, border.z, s->rect_.width);
  fit(border.y, border.w, s->rect_.height);
  s->border_ = border;
  return s;
}

int Sprite::SizeBucket(float pixelHeight) {
  float h = std::isfinite(pixelHeight) ? std::clamp(pixelHeight, 1.0f, float(kMaxRasterSide)) : 1.0f;
  return static_cast<int>(std::ceil(4.0 * std::log2(double(h)) - 1e-6));
}

int Sprite::BucketHeight(int bucket) {
  return std::min(kMaxRasterSide, static_cast<int>(std::ceil(std::exp2(bucket / 4.0) - 1e-6)));
}

Sprite::Source Sprite::Resolve(float pixelHeight) const {
  if (!isVector())
    return {texture_,
            {rect_.x / texture_->width(), rect_.y / texture_->height(), rect_.width / texture_->width(),
             rect_.height / texture_->height()}};
  int bucket = SizeBucket(pixelHeight);
  auto& slot = rasters_[bucket];
  std::shared_ptr<Texture> raster = slot.lock();
  if (!raster || !raster->usable()) {
    raster = Rasterise(BucketHeight(bucket));
    slot = raster;
  }
  RecentRasters::Keep(raster);
  return {raster, {0, 0, 1, 1}};
}

const Image* Sprite::ReadPixels(float pixelHeight) const {
  if (!isVector()) {
    if (!rasterFailed_) LogError("Sprite::ReadPixels: ", name_, " is a bitmap sprite; its pixels are not kept");
    rasterFailed_ = true;
    return nullptr;
  }
  const int bucket = SizeBucket(pixelHeight);
  if (pixelsBucket_ == bucket && pixels_) return &*pixels_;
  int height = BucketHeight(bucket);
  const float aspect = rect_.width / rect_.height;
  if (height * aspect > kMaxRasterSide) height = std::max(1, int(kMaxRasterSide / aspect));
  SDL_Surface* surface = RasteriseSvg(svg_, height);
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!rgba) {
    if (!rasterFailed_) LogError("Sprite::ReadPixels: the SVG ", name_, " does not rasterise: ", SDL_GetError());
    rasterFailed_ = true;
    return nullptr;
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  pixelsBucket_ = bucket;
  pixels_ = std::move(image);
  return &*pixels_;
}

std::shared_ptr<Texture> Sprite::Rasterise(int pixelHeight) const {
  // Keep the width within the texture limit too.
  float aspect = rect_.width / rect_.height;
  if (pixelHeight * aspect > kMaxRasterSide) pixelHeight = std::max(1, int(kMaxRasterSide / aspect));
  SDL_Surface* surface = RasteriseSvg(svg_, pixelHeight);
  if (!surface) {
    if (!rasterFailed_) LogError("Sprite: the SVG ", name_, " does not rasterise: ", SDL_GetError());
    rasterFailed_ = true;
    return nullptr;
  }
  auto texture = Texture::FromSurface(surface);
  SDL_FreeSurface(surface);
  ++rasterCount_;
  return texture;
}

}  // namespace engine
