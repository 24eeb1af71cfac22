// One frame of 2,000 rotated, tinted sprites over five textures at 1280x720, through the engine (scene
// walk, sort, transforms, batching, SDL_RenderGeometry), against a plain SDL loop that draws the same
// quads with one SDL_RenderGeometry call each into a target of the same size on the same renderer.
// Each iteration ends by reading one pixel back, so the GPU work is inside the measured time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000, kTextures = 5;

struct Placement {
  float x, y, degrees, side;  // world units
  int texture;
  engine::Color tint;
};

// The fixed seed gives both benchmarks the same 2,000 sprites. Textures go round 0, 1, 2, 3, 4,
// 0..., so each is used by 400 sprites and two neighbours in the list never share one.
std::vector<Placement> Placements() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-1.7f, 1.7f), y(-0.95f, 0.95f), deg(0, 360), side(0.05f, 0.2f),
      c(0.3f, 1);
  std::vector<Placement> out;
  for (int i = 0; i < kSprites; ++i)
    out.push_back({x(rng), y(rng), deg(rng), side(rng), i % kTextures, {c(rng), c(rng), c(rng), 0.9f}});
  return out;
}

// A gradient that differs per texture. With i at most 4 the largest red is 160 + 63 = 223 and the
// smallest green is 255 - 189 = 66, so no channel wraps.
engine::Image TextureImage(int i) {
  engine::Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      img.Set(x, y, {uint8_t(40 * i + x), uint8_t(255 - 3 * y), uint8_t(50 * i), 255});
  return img;
}

// Reading a pixel back makes SDL carry out the queued drawing and wait for its result. Without it
// the loop could time little more than queueing the commands.
void Sync(SDL_Renderer* r) {
  SDL_Rect one{0, 0, 1, 1};
  uint32_t px;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
  benchmark::DoNotOptimize(px);
}

void BM_EngineFrame(benchmark::State& state) {
  const bool groupedByTexture = state.range(0) != 0;
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  auto& render = engine.EmplaceSystem<engine::RenderSystem>(
      engine::RenderOptions{.headless = true, .width = kWidth, .height = kHeight});
  auto& eye = engine.scene().CreateObject("camera");
  eye.transform().SetPosition({0, 0, -10});
  eye.AddComponent<engine::Camera>();
  std::vector<engine::SpritePtr> sprites;
  for (int i = 0; i < kTextures; ++i) {
    sprites.push_back(
        engine::Sprite::Create(engine::Texture::FromImage(TextureImage(i)), std::nullopt, {0.5f, 0.5f}, 64));
  }
  for (const Placement& p : Placements()) {
    auto& go = engine.scene().CreateObject("sprite");
    go.transform().SetPosition({p.x, p.y, 0});
    go.transform().SetEulerAngles({0, 0, p.degrees});
    go.transform().SetLocalScale({p.side, p.side, 1});
    auto& sr = go.AddComponent<engine::SpriteRenderer>(sprites[p.texture]);
    sr.SetColor(p.tint);
    // With the argument at 1 the sorting order equals the texture index, which puts sprites of one
    // texture next to each other in the draw order. With 0 the order is left as it was, and the
    // textures stay mixed.
    if (groupedByTexture) sr.SetSortingOrder(p.texture);
  }
  // One frame runs before the timed loop, so work done only on the first frame is not measured.
  engine.Step(1.0 / 60);
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    Sync(render.renderer());
  }
  // The counters describe the last frame drawn, not a sum over the iterations.
  state.counters["drawCalls"] = render.lastStats().drawCalls;
  state.counters["renderers"] = render.lastStats().renderers;
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->ArgName("groupedByTexture")->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame(benchmark::State& state) {
  // Only this system's renderer is used; there is no engine or scene, so the loop below does all
  // the vertex work itself.
  engine::RenderSystem render(engine::RenderOptions{.headless = true, .width = kWidth, .height = kHeight});
  SDL_Renderer* r = render.renderer();
  std::vector<SDL_Texture*> textures;
  for (int i = 0; i < kTextures; ++i) {
    engine::Image img = TextureImage(i);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures.push_back(t);
  }
  SDL_Texture* target =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  const std::vector<Placement> placements = Placements();
  // Pixels per world unit: 720 / 2 = 360, which makes the visible area 2 units high and about 3.56
  // wide.
  const float ppu = kHeight / 2.0f;
  // Two triangles that share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Placement& p : placements) {
      float c = std::cos(p.degrees * engine::kDegToRad), s = std::sin(p.degrees * engine::kDegToRad);
      float h = p.side / 2;
      SDL_Color color{Uint8(p.tint.r * 255), Uint8(p.tint.g * 255), Uint8(p.tint.b * 255),
                      Uint8(p.tint.a * 255)};
      const float corner[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
      // Corners start at the lower left in y-up world space, while v grows down the image, so the
      // lower corners take v = 1.
      const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      SDL_Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        // Turns the corner about the sprite's centre, then moves it to the sprite's position.
        float wx = p.x + corner[k][0] * c - corner[k][1] * s, wy = p.y + corner[k][0] * s + corner[k][1] * c;
        // World y points up and screen y down, hence the subtraction: the world point (1, 0.5)
        // lands on pixel (1000, 180).
        v[k] = {{wx * ppu + kWidth / 2.0f, kHeight / 2.0f - wy * ppu}, color, {uv[k][0], uv[k][1]}};
      }
      SDL_RenderGeometry(r, textures[p.texture], v, 4, indices, 6);
    }
    Sync(r);
  }
  // The textures belong to the renderer, so they are destroyed while the render system that holds
  // it is still alive.
  SDL_DestroyTexture(target);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
