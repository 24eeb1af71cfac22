/*
 * Builds a scene from a camera, a backdrop sprite and the framework's layout root under its own
 * parent object, then opens the layout demo in it.
 */
#include "app/overlay_showcase_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/layout_demo.h"
#include "framework/ui/layouts.h"

void BuildOverlayShowcaseScene(engine::Scene& scene) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::FromHex("#fff4e6"));
  // The backdrop covers the widest screen; a portrait screen shows its middle.
  scene.CreateObject("Backdrop")
      .AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite("Sprite/Background/start"));

  engine::GameObject& zelk = scene.CreateObject("Zelk");
  auto& root = scene.CreateObject("Layouts", &zelk.transform()).AddComponent<Zelk::SDK::UI::Layouts>();
  // Comes before the demo is created, so the layout root is already initialised when the demo
  // opens.
  root.Layouts_Init();
  // Create may return null; the scene then stays with its backdrop.
  if (Zelk::SDK::UI::LayoutDemo* demo = Zelk::SDK::UI::LayoutDemo::Create()) demo->Show();
}
