// The SDL renderer that textures are made on. The RenderSystem makes one when it starts and ends it
// before it destroys the SDL renderer; textures keep the device, so a texture that outlives its renderer
// reads as unusable instead of touching freed memory.
#pragma once
#include <memory>

struct SDL_Renderer;

namespace engine {

class RenderDevice {
 public:
  RenderDevice(SDL_Renderer* renderer, bool customBlendModes, int maxTextureSize)
      : renderer_(renderer), customBlendModes_(customBlendModes), maxTextureSize_(maxTextureSize) {}

  // Null once ended.
  SDL_Renderer* renderer() const { return renderer_; }
  bool alive() const { return renderer_ != nullptr; }
  // The software renderer cannot compose blend modes (alpha masks need them).
  bool customBlendModes() const { return customBlendModes_; }
  int maxTextureSize() const { return maxTextureSize_; }
  void End() { renderer_ = nullptr; }

  // The device of the running RenderSystem, or null when none is up.
  static std::shared_ptr<RenderDevice> Current();
  static void SetCurrent(const std::shared_ptr<RenderDevice>& device);

 private:
  SDL_Renderer* renderer_;
  bool customBlendModes_;
  int maxTextureSize_;
};

}  // namespace engine
