#include "engine/render/snapshot.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {

PixelRect PixelRectAround(Vec2 centre, Vec2 size) {
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  return {static_cast<int>(centre.x - w / 2.0f), static_cast<int>(centre.y - h / 2.0f), w, h};
}

std::optional<Image> CaptureRegion(const Camera& camera, PixelRect area) {
  if (area.width <= 0 || area.height <= 0) {
    LogError("CaptureRegion: an empty rectangle (", area.width, " x ", area.height, ")");
    return std::nullopt;
  }
  Engine* engine = Engine::Current();
  RenderSystem* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
  if (!render || !render->ready()) {
    LogError("CaptureRegion: no running renderer");
    return std::nullopt;
  }
  // A target of the whole screen, so the scene is laid out exactly as on screen; released on return.
  std::shared_ptr<Texture> target = Texture::CreateTarget(render->width(), render->height());
  if (!target || !render->RenderToTexture(camera, *target)) return std::nullopt;
  std::optional<Image> read = target->ReadPixels(SDL_Rect{area.x, area.y, area.width, area.height});
  if (!read) return std::nullopt;

  Image out(area.width, area.height);
  // The part read is the rectangle clipped to the screen; it goes where it sits in the rectangle.
  const int dx = std::max(0, -area.x);
  const int dy = std::max(0, -area.y);
  for (int row = 0; row < read->height; ++row) {
    std::memcpy(&out.pixels[(static_cast<size_t>(row + dy) * out.width + dx) * 4],
                &read->pixels[static_cast<size_t>(row) * read->width * 4],
                static_cast<size_t>(read->width) * 4);
  }
  return out;
}

}  // namespace engine
