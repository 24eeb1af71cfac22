// The salon steps of the demo, frame by frame, at 1280x720 headless: each frame as the game draws it;
// then the same frame's own geometry again on raw SDL (its textures and triangles, one SDL_RenderGeometry
// per batch, into a target of the same size); then as many raw rotated quads as the frame drew sprites
// (40 to 200 px a side, over five 64x64 textures, alpha-blended). Each draw ends by reading a pixel back,
// so the driver's work is inside the time. Prints the game's draw time over each replay's.
//
//   build/bench/salon_frame_bench
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "app/demo.h"
#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/core/engine.h"
#include "engine/render/geometry_recorder.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace {

using Wall = std::chrono::steady_clock;
using engine::GeometryRecorder;

double Since(Wall::time_point t) {
  return std::chrono::duration<double>(Wall::now() - t).count();
}

// SDL queues draw commands, and reading a pixel forces them to be carried out. The read is from
// the current render target, so call this while the target just drawn to is still set.
void Sync(SDL_Renderer* r) {
  SDL_Rect one{0, 0, 1, 1};
  uint32_t px = 0;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

// Draws the recorded batches in their order, since later ones cover earlier ones.
void Replay(SDL_Renderer* r, SDL_Texture* target, const std::vector<GeometryRecorder::Batch>& batches) {
  SDL_SetRenderTarget(r, target);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // Batches without a texture take their blending from the renderer's draw mode, not from a
  // texture.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (const GeometryRecorder::Batch& b : batches) {
    SDL_Texture* t = b.texture ? b.texture->sdl() : nullptr;
    if (t) SDL_SetTextureBlendMode(t, b.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, t, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                       static_cast<int>(b.indices.size()));
    // These are the game's own textures, so the mode changed for an opaque batch must not stay on
    // them for the next frame.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  Sync(r);
}

struct Quads {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  // The fixed seed gives the same sequence of quads on every run; it carries on from frame to
  // frame, so the frames differ from each other.
  std::mt19937 rng{7};

  explicit Quads() {
    for (int i = 0; i < 5; ++i) {
      engine::Image img(64, 64);
      // Every channel stays within a byte: red peaks at 40 * 4 + 63 = 223 and green falls to 255 -
      // 3 * 63 = 66. Alpha 230 makes the blending do real work.
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          img.Set(x, y, {uint8_t(40 * i + x), uint8_t(255 - 3 * y), uint8_t(50 * i), 230});
      textures.push_back(engine::Texture::FromImage(std::move(img)));
    }
  }

  void Draw(SDL_Renderer* r, SDL_Texture* target, int count, int w, int h) {
    std::uniform_real_distribution<float> x(0, float(w)), y(0, float(h)), turn(0, 6.2832f), side(40, 200);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const float corner[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < count; ++i) {
      const float cx = x(rng), cy = y(rng), a = turn(rng), s = side(rng), c = std::cos(a), n = std::sin(a);
      SDL_Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        const float dx = corner[k][0] * s, dy = corner[k][1] * s;
        // Turns the corner about the centre. With side 100 and no turn, corner 0 lands at (cx -
        // 50, cy + 50).
        v[k] = {{cx + dx * c - dy * n, cy + dx * n + dy * c}, {255, 255, 255, 255}, {uv[k][0], uv[k][1]}};
      }
      // Neighbouring quads use different textures, so each one brings a texture change.
      SDL_RenderGeometry(r, textures[size_t(i) % textures.size()]->sdl(), v, 4, indices, 6);
    }
    Sync(r);
  }
};

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: {1, 2, 3, 4} yields 3.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  AppOptions o;
  o.headless = true;
  o.demo = true;
  auto e = MakeEngine(o);
  RegisterAppScenes(*e);
  e->scenes().Load(kPreloaderScene);
  auto* demo = e->GetSystem<DemoSystem>();
  auto* render = e->GetSystem<engine::RenderSystem>();
  if (!demo || !render || !render->ready()) {
    std::fprintf(stderr, "salon_frame_bench: no demo or no renderer\n");
    return 1;
  }
  SDL_Renderer* r = render->renderer();
  Quads quads;
  std::shared_ptr<engine::Texture> target;
  std::vector<double> game, own, raw;
  double sprites = 0, batches = 0;
  // The cap is 72,000 frames, 20 minutes of demo time at 1/60 s, so a demo that gets stuck still
  // ends.
  for (int frame = 0; frame < 60 * 60 * 20 && !demo->done(); ++frame) {
    // Read before the step, which may move the demo on: a frame counts for the step it began in.
    const bool salon = demo->stepName().starts_with("09_salon");
    if (salon) GeometryRecorder::Start();
    const Wall::time_point started = Wall::now();
    e->Step(1.0 / 60);
    Sync(r);
    const double whole = Since(started);
    // Other frames still have to run, to bring the demo to the salon, but are not measured.
    if (!salon) continue;
    // The batches are taken and recording stopped before the replays, so that only the game's
    // drawing is in the list.
    std::vector<GeometryRecorder::Batch> drawn = GeometryRecorder::Take();
    GeometryRecorder::Stop();
    if (!target || target->width() != render->width() || target->height() != render->height())
      target = engine::Texture::CreateTarget(render->width(), render->height());
    if (!target) return 1;
    // The step covers logic and drawing, so the logic's share is taken off: 10 ms in all with 4 ms
    // of logic counts as 6 ms, pixel read included.
    game.push_back(whole - e->frameTimes().last().logic);
    Wall::time_point t = Wall::now();
    Replay(r, target->sdl(), drawn);
    own.push_back(Since(t));
    t = Wall::now();
    // As many quads as the frame just drawn had renderers, so the load follows the game's frame by
    // frame.
    quads.Draw(r, target->sdl(), render->lastStats().renderers, render->width(), render->height());
    raw.push_back(Since(t));
    sprites += render->lastStats().renderers;
    batches += static_cast<double>(drawn.size());
  }
  const double n = static_cast<double>(game.size());
  // Guards the divisions by n below.
  if (n == 0) {
    std::fprintf(stderr, "salon_frame_bench: the demo never reached the salon\n");
    return 1;
  }
  auto sum = [](const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
  };
  std::printf("salon frames %.0f (%.0f sprites, %.0f draw calls a frame); draw per frame, median / mean:\n",
              n, sprites / n, batches / n);
  // Times are kept in seconds; 1e3 turns them into milliseconds. The ratios printed below divide
  // the sums, which equals dividing the means, as all three lists have one entry per salon frame.
  std::printf("  game            %.2f / %.2f ms\n", Median(game) * 1e3, sum(game) / n * 1e3);
  std::printf("  own geometry    %.2f / %.2f ms (game over it: %.2fx)\n", Median(own) * 1e3,
              sum(own) / n * 1e3, sum(game) / sum(own));
  std::printf("  rotated quads   %.2f / %.2f ms (game over them: %.2fx)\n", Median(raw) * 1e3,
              sum(raw) / n * 1e3, sum(game) / sum(raw));
  std::printf("whole demo: %s\n", e->frameTimes().Report().c_str());
  target.reset();
  // The engine goes before its scratch folder is deleted, so none of its systems is still using
  // the files.
  e.reset();
  std::error_code ec;
  // With the error code given, a failed removal is ignored instead of throwing.
  std::filesystem::remove_all(DemoScratchDir(), ec);
  return 0;
}
