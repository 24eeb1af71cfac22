// The scene the hair benchmarks share, at 1280x720 headless: a camera, touch input, 2D physics and the
// hair of the client with the largest start layout on a head anchor, every strand in use and its
// pictures rasterised. Frame() steps one 60 Hz frame and waits for the GPU to finish drawing it.
#pragma once
#include <SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/characters/hairs_scene.h"

struct HairBenchScene {
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  HairBenchScene() : engine(std::make_unique<engine::ManualClock>()) {
    render = &engine.EmplaceSystem<engine::RenderSystem>(
        engine::RenderOptions{.headless = true, .width = kWidth, .height = kHeight, .title = "bench"});
    engine.EmplaceSystem<engine::Input>();
    engine.EmplaceSystem<engine::Physics2DSystem>();
    engine::GameObject& eye = engine.scene().CreateObject("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    anchor = &engine.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0, -0.6f, 0});
    hair = &BuildHairs(engine.scene(), LoadHairData());
    size_t most = 0;
    for (size_t id = 0; id < hair->s_hairStartPosInfos.size(); ++id) {
      if (hair->s_hairStartPosInfos[id].l_allHair.size() > hair->s_hairStartPosInfos[most].l_allHair.size())
        most = id;
    }
    hair->f_ActivClient(*anchor, static_cast<int>(most), nullptr, nullptr);
    for (int i = 0; i < 3; ++i) Frame();  // pictures rasterised
  }

  void Frame() {
    engine.Step(1.0 / 60);
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(render->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);  // wait for the GPU
  }

  // The screen point (pixels) of a world point, for injected touches.
  engine::Vec2 Screen(engine::Vec2 world) const {
    engine::Vec3 s = camera->WorldToScreen({world.x, world.y, 0}, {kWidth, kHeight});
    return {s.x, s.y};
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
  engine::Transform* anchor = nullptr;
  C_HairsController* hair = nullptr;
};
