// A GPU texture: an SDL_Texture with its size, owned by this object and shared through shared_ptr.
//
//   auto tex = Texture::FromImage(image);           // uploaded now, or on first draw if no renderer is up
//   auto target = Texture::CreateTarget(648, 810);  // something to render into (needs a RenderSystem)
//   std::optional<Image> px = target->ReadPixels();
//
// Textures belong to the RenderSystem's renderer. When that renderer shuts down, its textures read as
// unusable (sdl() is null) and draw nothing.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/image.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Null (logged) for an empty image or one larger than the renderer takes. With no renderer up yet the
  // pixels are kept and uploaded when the texture is first drawn.
  static std::shared_ptr<Texture> FromImage(Image image);
  // Copies any surface (converted to RGBA). Null (logged) when it cannot be converted.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // A texture to render into, cleared to transparent. Needs a running RenderSystem; null (logged) otherwise.
  static std::shared_ptr<Texture> CreateTarget(int width, int height);
  // Takes ownership of a texture made on the current renderer (e.g. from SDL_CreateTextureFromSurface).
  static std::shared_ptr<Texture> Adopt(SDL_Texture* texture);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isTarget() const { return target_; }

  // The SDL texture to draw with, uploading pending pixels first. Null when it cannot be drawn (its
  // renderer is gone, or no renderer is up yet).
  SDL_Texture* sdl() const;
  // Could still be drawn: uploaded on a live renderer, or pixels waiting for one.
  bool usable() const;
  // Smooth (linear, the default) or pixelated (nearest) sampling when scaled.
  void SetSmooth(bool smooth);
  // Every pixel fully opaque: drawn without a see-through tint it needs no blending, which saves the
  // driver reading back what lies under it.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }

  // Textures holding a renderer object right now, their pixel bytes, and how many were ever made: the
  // figures that show a cache or a per-frame path that keeps making textures.
  struct Counts {
    int64_t live = 0;
    int64_t liveBytes = 0;
    int64_t made = 0;
  };
  static Counts counts();

  // Render targets only: the pixels of `rect` (default: all), rows from the top. nullopt (logged)
  // for other textures or when the renderer is gone.
  std::optional<Image> ReadPixels(std::optional<SDL_Rect> rect = std::nullopt) const;

 private:
  Texture() = default;
  void Upload(const std::shared_ptr<RenderDevice>& device) const;
  // Takes `sdl` as this texture's renderer object and counts it.
  void Own(const std::shared_ptr<RenderDevice>& device, SDL_Texture* sdl) const;

  mutable std::shared_ptr<RenderDevice> device_;
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::optional<Image> pending_;
  int width_ = 0;
  int height_ = 0;
  bool target_ = false;
  bool smooth_ = true;
  bool opaque_ = false;
};

}  // namespace engine
