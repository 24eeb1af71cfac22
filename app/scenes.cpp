/*
 * Registers the preloader and the game under their fixed scene numbers and builds the preloader's
 * scene; loading a scene is left to the caller.
 */
#include "app/scenes.h"

#include "engine/render/camera.h"
#include "framework/core/zelk_center.h"
#include "framework/core/zelk_preloader.h"
#include "game/shell/shell_scene.h"

void BuildPreloaderScene(engine::Scene& scene) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition({0, 0, -10});
  // The intro's backdrop colour, so the start reads as one piece.
  cam.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::FromHex("#fff4e6"));
  scene.CreateObject("Preloader").AddComponent<Zelk::ZelkPreloader>();
}

void RegisterAppScenes(engine::Engine& engine) {
  // The preloader holds its own number for the game scene; the build stops if the two ever differ.
  static_assert(kGameScene == Zelk::ZelkPreloader::kGameScene);
  Zelk::ZelkCenter::InstallEntry();
  engine.scenes().Register(kPreloaderScene, "Preloader", BuildPreloaderScene);
  engine.scenes().Register(kGameScene, "Game", [](engine::Scene& scene) { BuildShellScene(scene); });
}
