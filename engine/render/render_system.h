// The rendering service: owns the SDL window (hidden when headless) and the SDL renderer, and each
// frame draws every visible Renderer of the scene through Camera::main() into an off-screen frame target,
// which is then shown in the window (or, headless, kept for ReadPixels).
//
//   auto& render = engine.EmplaceSystem<RenderSystem>(RenderOptions{.headless = true, .width = 200, .height =
//   100}); engine.Step(1.0 / 60); Image frame = render.ReadPixels();
//
// The OpenGL renderer is tried first (it also runs headless through SDL's offscreen video driver, which
// is chosen when headless and SDL_VIDEODRIVER is unset); the software renderer is the fallback, with a
// log line. Textures can be made as soon as the system exists.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/system.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_pass.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
class Engine;

struct RenderOptions {
  bool headless = false;
  int width = 1280;  // pixels
  int height = 720;
  std::string title = "Salon";
  bool vsync = true;      // window only
  bool software = false;  // skip the accelerated renderer
};

class RenderSystem : public System {
 public:
  explicit RenderSystem(RenderOptions options = {});
  ~RenderSystem() override;

  int Order() const override { return 900; }
  void Attach(Engine& engine) override;
  void BeginFrame() override;
  void Render() override;
  void OnSceneUnloaded() override { sceneLoaded_ = true; }

  // False when SDL could not give a window and renderer (logged); frames then draw nothing.
  bool ready() const { return device_ != nullptr; }
  bool headless() const { return options_.headless; }
  bool accelerated() const { return accelerated_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // New size of the screen (the window, or the headless target). Sizes of zero or less are refused.
  void Resize(int width, int height);

  // The last drawn frame, RGBA, rows from the top. Empty before the first frame or when not ready.
  // A frame drawn while some art was still being rasterised is drawn again once it is all made, so
  // the picture never depends on the raster worker's timing.
  Image ReadPixels();
  // Draws the scene as `camera` sees it into `target` (a render target), with the frame's code.
  // False (logged) when `target` is not a live render target.
  bool RenderToTexture(const Camera& camera, Texture& target);

  const RenderStats& lastStats() const { return stats_; }
  const FramePacer* pacer() const { return pacer_.get(); }
  FramePacer* pacer() { return pacer_.get(); }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const std::shared_ptr<RenderDevice>& device() const { return device_; }

 private:
  bool Start();
  void ApplySize(int width, int height);
  void DrawFrame();
  void PrepareSceneArt(const Camera& camera);

  RenderOptions options_;
  Engine* engine_ = nullptr;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<RenderDevice> device_;
  bool accelerated_ = false;
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<Texture> frame_;
  bool frameDrawn_ = false;
  bool frameHasStandIns_ = false;  // drawn with a raster of another size, or without one
  bool sceneLoaded_ = false;       // a new scene is up: prepare its art, hand the old one's memory back
  ScenePass pass_;
  RenderStats stats_;
  std::unique_ptr<FramePacer> pacer_;
  bool reportedNoCamera_ = false;
};

}  // namespace engine
