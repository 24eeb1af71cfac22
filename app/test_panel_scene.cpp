/*
 * Makes the developer panel the program's scene 0: a camera, and an object with the panel
 * component that is handed this camera.
 */
#include "app/test_panel_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/core/zelk_center.h"
#include "framework/ui/test_panel.h"

void BuildTestPanelScene(engine::Scene& scene) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(engine::Color::FromHex("#fff4e6"));
  engine::GameObject& panel = scene.CreateObject("UIZelk");
  panel.AddComponent<Zelk::SDK::UI::UIZelk>().mc_camera = &camera;
}

void RegisterTestPanelScene(engine::Engine& engine) {
  // Done at registration, ahead of any load, because the panel starts the framework itself once
  // its scene is built.
  Zelk::ZelkCenter::InstallEntry();
  engine.scenes().Register(0, "TestPanel", BuildTestPanelScene);
}
