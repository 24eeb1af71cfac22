/*
 * Creates SDL textures, tracks their lifetime and reads targets back. Image pixels wait in
 * pending_ until a render device exists; Upload then moves them to the renderer and hands the
 * result to Own, which render targets and adopted textures reach directly. Own and the destructor
 * keep g_counts balanced, so width_ and height_ must be set before Own and stay unchanged
 * afterwards. Once the device is no longer alive, sdl() returns null for textures it held.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

bool FitsDevice(const RenderDevice* device, int w, int h, const char* what) {
  if (w <= 0 || h <= 0) {
    LogError(what, ": a texture of ", w, "x", h, " pixels cannot be made");
    return false;
  }
  // Without a device, or when it reports no positive limit, only the empty-size check applies.
  if (device && device->maxTextureSize() > 0 &&
      (w > device->maxTextureSize() || h > device->maxTextureSize())) {
    LogError(what, ": ", w, "x", h, " pixels is larger than the renderer's limit of ",
             device->maxTextureSize());
    return false;
  }
  return true;
}

// Main thread only, like every renderer call.
Texture::Counts g_counts;

void ApplyDefaults(SDL_Texture* t, bool smooth) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  auto device = RenderDevice::Current();
  if (!FitsDevice(device.get(), image.width, image.height, "Texture::FromImage")) return nullptr;
  // Upload reads height rows of width * 4 bytes from this buffer, so a shorter one would be read
  // past its end; a 2x3 image needs exactly 24 bytes.
  if (image.pixels.size() != size_t(image.width) * image.height * 4) {
    LogError("Texture::FromImage: the pixel buffer does not match ", image.width, "x", image.height);
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = image.width;
  t->height_ = image.height;
  t->pending_ = std::move(image);
  // A failed upload still returns a texture object, but one whose usable() is false.
  if (device) t->Upload(device);
  return t;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) {
    LogError("Texture::FromSurface: no surface");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    LogError("Texture::FromSurface: cannot convert the surface: ", SDL_GetError());
    return nullptr;
  }
  Image image(rgba->w, rgba->h);
  // Rows are copied one at a time because a surface's pitch can be larger than width * 4, while
  // Image rows are packed.
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(&image.pixels[size_t(row) * image.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * rgba->pitch,
                size_t(image.width) * 4);
  }
  SDL_FreeSurface(rgba);
  return FromImage(std::move(image));
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
  auto device = RenderDevice::Current();
  if (!device) {
    LogError("Texture::CreateTarget: no renderer is running (add a RenderSystem first)");
    return nullptr;
  }
  if (!FitsDevice(device.get(), width, height, "Texture::CreateTarget")) return nullptr;
  SDL_Renderer* r = device->renderer();
  SDL_Texture* sdl = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!sdl) {
    LogError("Texture::CreateTarget: ", width, "x", height, ": ", SDL_GetError());
    return nullptr;
  }
  ApplyDefaults(sdl, true);
  // The current target is put back after the clear, so a target can be created in the middle of
  // drawing to another one.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, sdl);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, previous);

  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->target_ = true;
  t->Own(device, sdl);
  return t;
}

std::shared_ptr<Texture> Texture::Adopt(SDL_Texture* texture) {
  auto device = RenderDevice::Current();
  int w = 0, h = 0;
  int access = 0;
  if (!texture || !device || SDL_QueryTexture(texture, nullptr, &access, &w, &h) != 0) {
    LogError("Texture::Adopt: no texture, or no renderer is running");
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = w;
  t->height_ = h;
  // Taken from the texture itself, so an adopted render target can be read with ReadPixels.
  t->target_ = access == SDL_TEXTUREACCESS_TARGET;
  t->Own(device, texture);
  return t;
}

Texture::~Texture() {
  // Pixels that were never uploaded were never counted either. The counts below drop even if the
  // device is gone, since Own raised them.
  if (!texture_) return;
  --g_counts.live;
  g_counts.liveBytes -= int64_t(width_) * height_ * 4;
  // A renderer that has shut down already freed its textures.
  if (device_ && device_->alive()) SDL_DestroyTexture(texture_);
}

// Const, with mutable fields, because the first upload can happen inside the const sdl().
void Texture::Own(const std::shared_ptr<RenderDevice>& device, SDL_Texture* sdl) const {
  device_ = device;
  texture_ = sdl;
  ++g_counts.live;
  ++g_counts.made;
  g_counts.liveBytes += int64_t(width_) * height_ * 4;
}

Texture::Counts Texture::counts() {
  return g_counts;
}

void Texture::Upload(const std::shared_ptr<RenderDevice>& device) const {
  SDL_Texture* sdl = SDL_CreateTexture(device->renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width_, height_);
  if (!sdl || SDL_UpdateTexture(sdl, nullptr, pending_->pixels.data(), width_ * 4) != 0) {
    LogError("Texture: upload of ", width_, "x", height_, " pixels failed: ", SDL_GetError());
    if (sdl) SDL_DestroyTexture(sdl);
    pending_.reset();  // one log line, not one per frame
    return;
  }
  // smooth_ may have been changed while the pixels were waiting; this is where that choice takes
  // effect.
  ApplyDefaults(sdl, smooth_);
  Own(device, sdl);
  pending_.reset();
}

SDL_Texture* Texture::sdl() const {
  // device_ is set together with texture_ in Own, so it is not null here.
  if (texture_) return device_->alive() ? texture_ : nullptr;
  if (pending_) {
    if (auto device = RenderDevice::Current()) Upload(device);
  }
  return texture_;
}

// Answers without triggering an upload. After a failed upload both texture_ and pending_ are
// empty, so the result is false.
bool Texture::usable() const {
  return texture_ ? device_->alive() : pending_.has_value();
}

void Texture::SetSmooth(bool smooth) {
  smooth_ = smooth;
  // sdl() may upload pending pixels here. With no device yet, the stored smooth_ is applied at
  // upload.
  if (SDL_Texture* t = sdl()) SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

std::optional<Image> Texture::ReadPixels(std::optional<SDL_Rect> rect) const {
  SDL_Texture* t = sdl();
  if (!target_ || !t) {
    LogError("Texture::ReadPixels: only a live render target can be read");
    return std::nullopt;
  }
  SDL_Rect want = rect.value_or(SDL_Rect{0, 0, width_, height_});
  SDL_Rect all{0, 0, width_, height_};
  SDL_Rect area;
  // The request is clipped to the texture: 20x20 at (90, 40) on a 100x50 target yields a 10x10
  // image. No overlap gives an empty image, as distinct from nullopt for a failure.
  if (!SDL_IntersectRect(&want, &all, &area)) return Image();
  SDL_Renderer* r = device_->renderer();
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  // SDL reads from the current target, so this texture is bound for the read; the previous one is
  // restored before the result is checked, covering the failure path too.
  SDL_SetRenderTarget(r, t);
  Image image(area.w, area.h);
  int rc = SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * 4);
  SDL_SetRenderTarget(r, previous);
  if (rc != 0) {
    LogError("Texture::ReadPixels: ", SDL_GetError());
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
