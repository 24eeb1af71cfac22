#include "engine/render/render_system.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/device_system.h"
#include "engine/platform/process_memory.h"
#include "engine/render/camera.h"
#include "engine/render/recent_rasters.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window_fit.h"

namespace engine {
namespace {

// Room kept around a window for its title bar and borders.
constexpr int kWindowFrame = 64;

// The render driver of that name, or null. By index, so no process-wide hint is needed.
SDL_Renderer* CreateNamedRenderer(SDL_Window* window, const char* name, Uint32 flags) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) {
      // The first driver with a matching name decides; if it cannot be created, the result is null
      // and no other is tried.
      return SDL_CreateRenderer(window, i, flags);
    }
  }
  return nullptr;
}

}  // namespace

RenderSystem::RenderSystem(RenderOptions options) : options_(std::move(options)) {
  // A failed start does not stop the program: the object stays, and Render returns early.
  if (!Start()) LogError("RenderSystem: no renderer; frames will not be drawn");
}

RenderSystem::~RenderSystem() {
  // Our own textures go while the renderer lives; everyone else's see the device end and let go quietly.
  frame_.reset();
  pass_ = ScenePass();
  RecentRasters::Clear();
  // The pacer deletes its last fence through the GL context, so it has to go before the renderer.
  pacer_.reset();
  if (device_) device_->End();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts the starts of a subsystem, so it is quit only if Start() really started it.
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderSystem::Start() {
  // With no display SDL would guess (and complain about XDG_RUNTIME_DIR); headless wants offscreen.
  if (options_.headless && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError("RenderSystem: SDL video does not start: ", SDL_GetError());
    return false;
  }
  videoStarted_ = true;

  int w = options_.width > 0 ? options_.width : 1280, h = options_.height > 0 ? options_.height : 720;
  if (!options_.headless) {
    // A window must fit the display, its frame included: an upright 720x1280 does not fit a display
    // 1000 pixels high. The off-screen target keeps the size asked for.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      const WindowSize fitted = FitWindow({w, h}, {usable.w - kWindowFrame, usable.h - kWindowFrame});
      if (fitted.width != w || fitted.height != h)
        LogInfo("RenderSystem: ", w, "x", h, " does not fit the display (", usable.w, "x", usable.h,
                "); the window opens at ", fitted.width, "x", fitted.height);
      w = fitted.width;
      h = fitted.height;
    }
  }
  Uint32 windowFlags = options_.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             windowFlags);
  if (!window_) {
    LogError("RenderSystem: no window (", SDL_GetCurrentVideoDriver(), "): ", SDL_GetError());
    return false;
  }

  if (!options_.software) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (!options_.headless && options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // OpenGL first (measured fastest here, also headless), unless the caller named a driver.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) renderer_ = CreateNamedRenderer(window_, "opengl", flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags);
  }
  SDL_RendererInfo info{};
  if (renderer_) SDL_GetRendererInfo(renderer_, &info);
  if (!renderer_ || (info.flags & SDL_RENDERER_SOFTWARE)) {
    if (!options_.software) {
      LogWarning("RenderSystem: no accelerated renderer (", SDL_GetError(),
                 "); falling back to the software renderer, which is slow and cannot blend masks");
    }
    if (!renderer_) {
      renderer_ =
          CreateNamedRenderer(window_, "software", SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
      LogError("RenderSystem: no renderer at all: ", SDL_GetError());
      return false;
    }
    SDL_GetRendererInfo(renderer_, &info);
  }
  accelerated_ = !(info.flags & SDL_RENDERER_SOFTWARE);

  // Masks need composed blend modes; the software renderer refuses them.
  SDL_BlendMode probe =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  bool customBlend = SDL_SetRenderDrawBlendMode(renderer_, probe) == 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int maxSide = std::min(info.max_texture_width, info.max_texture_height);
  device_ = std::make_shared<RenderDevice>(renderer_, customBlend, maxSide);
  RenderDevice::SetCurrent(device_);
  LogInfo("RenderSystem: ", info.name, " renderer, ", w, "x", h, options_.headless ? " headless" : "");

  pacer_ = std::make_unique<FramePacer>(renderer_);
  if (!options_.headless) SDL_GetRendererOutputSize(renderer_, &w, &h);
  ApplySize(w, h);
  return frame_ != nullptr;
}

void RenderSystem::Attach(Engine& engine) {
  // Only the address is kept, so the engine has to outlive its use here. Until this call Render
  // clears the frame to black and RenderToTexture refuses.
  engine_ = &engine;
}

void RenderSystem::ApplySize(int width, int height) {
  if (width <= 0 || height <= 0) {
    LogWarning("RenderSystem: screen size ", width, "x", height, " refused");
    return;
  }
  width_ = width;
  height_ = height;
  // Set before the device check, so Screen follows the size even when there is no renderer.
  Screen::SetSize(width, height);
  if (!device_) return;
  RenderDevice::SetCurrent(device_);
  frame_ = Texture::CreateTarget(width, height);
  // The new target has no picture yet; ReadPixels returns an empty image until the next DrawFrame.
  frameDrawn_ = false;
}

void RenderSystem::Resize(int width, int height) {
  // The window system may settle on another size than this; BeginFrame then goes by the renderer's
  // output.
  if (!options_.headless && window_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
  ApplySize(width, height);
}

void RenderSystem::BeginFrame() {
  if (!device_) return;
  RenderDevice::SetCurrent(device_);
  Sprite::CollectRasters();
  if (!options_.headless) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if ((w != width_ || h != height_) && w > 0 && h > 0) ApplySize(w, h);
  }
  Screen::SetSize(width_, height_);
  // The device service reports the screen to the game; keep it in step with the window.
  if (auto* device = engine_ ? engine_->GetSystem<DeviceSystem>() : nullptr) {
    const ScreenInfo& s = device->device().Screen();
    if (s.width != width_ || s.height != height_) device->device().SetScreenSize(width_, height_);
  }
}

void RenderSystem::Render() {
  if (!device_ || !frame_) return;
  DrawFrame();
  if (options_.headless) {
    SDL_RenderFlush(renderer_);
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(frame_->sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_->sdl(), nullptr, nullptr);
    SDL_SetTextureBlendMode(frame_->sdl(), SDL_BLENDMODE_BLEND);
    SDL_RenderPresent(renderer_);
  }
  if (pacer_) pacer_->EndFrame();
  if (sceneLoaded_) {
    sceneLoaded_ = false;
    if (Camera* camera = Camera::main()) PrepareSceneArt(*camera);
    ReturnFreedMemory();
  }
}

void RenderSystem::DrawFrame() {
  Camera* camera = Camera::main();
  frameDrawn_ = true;
  if (!camera || !engine_) {
    if (!reportedNoCamera_) LogWarning("RenderSystem: no enabled camera; the frame stays black");
    reportedNoCamera_ = true;
    SDL_SetRenderTarget(renderer_, frame_->sdl());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    stats_ = {};
    return;
  }
  reportedNoCamera_ = false;
  const int64_t standIns = Sprite::standIns();
  stats_ = pass_.Draw(engine_->scene(), *camera, *frame_, *device_);
  frameHasStandIns_ = Sprite::standIns() != standIns;
}

void RenderSystem::PrepareSceneArt(const Camera& camera) {
  if (!engine_) return;
  // Every vector sprite of the scene, shown or not yet (a strip's items, a panel that opens later), is
  // asked of the raster worker at the size it has now, so it is ready when it first appears.
  const float ppu = camera.PixelsPerUnit({float(width_), float(height_)});
  auto visit = [ppu](auto& self, Transform& t) -> void {
    GameObject& go = t.gameObject();
    if (go.destroyPending()) return;
    for (const auto& c : go.components()) {
      auto* sr = dynamic_cast<SpriteRenderer*>(c.get());
      if (!sr || !sr->sprite() || !sr->sprite()->isVector()) continue;
      const Vec2 size = sr->drawnSize();
      if (size.x == 0 || size.y == 0) continue;
      const RectF r = sr->sprite()->rect();
      sr->sprite()->Prepare(
          NeededPixelHeight(SpriteCorners(t, size, sr->sprite()->pivot()), r.width / r.height, ppu));
    }
    for (Transform* child : t.children()) self(self, *child);
  };
  for (GameObject* root : engine_->scene().roots()) visit(visit, root->transform());
}

Image RenderSystem::ReadPixels() {
  if (!frame_ || !frameDrawn_) return Image();
  for (int tries = 0; frameHasStandIns_ && tries < 3; ++tries) {
    Sprite::FinishRasters();
    DrawFrame();
  }
  return frame_->ReadPixels().value_or(Image());
}

bool RenderSystem::RenderToTexture(const Camera& camera, Texture& target) {
  if (!device_ || !engine_ || !target.isTarget() || !target.sdl()) {
    LogError("RenderSystem::RenderToTexture: needs a running renderer and a live render target");
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // Drawn again while art was still being rasterised: the picture must not depend on the worker.
  for (int tries = 0; tries < 3; ++tries) {
    const int64_t standIns = Sprite::standIns();
    pass_.Draw(engine_->scene(), camera, target, *device_);
    if (Sprite::standIns() == standIns) break;
    Sprite::FinishRasters();
  }
  SDL_SetRenderTarget(renderer_, previous);
  return true;
}

}  // namespace engine
