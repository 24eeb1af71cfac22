/*
 * Finds the pool size first, hands the layouts to the controller, then creates one pivot and
 * strand pair per pool slot under it, and initialises the controller last.
 */
#include "game/characters/hairs_scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

C_HairsController& BuildHairs(engine::Scene& scene, S_HairData data, engine::Transform* parent) {
  // Must run before data is moved from below. Layouts of 40 and 55 strands give 55; no layouts
  // give an empty pool.
  size_t pool = 0;
  for (const S_AllHairInfo& layout : data.s_hairStartPosInfos) pool = std::max(pool, layout.l_allHair.size());

  engine::GameObject& host = scene.CreateObject("Hairs", parent);
  C_HairsController& controller = host.AddComponent<C_HairsController>();
  controller.f_SetData(std::move(data));
  for (size_t i = 0; i < pool; ++i) {
    engine::GameObject& pivot = scene.CreateObject(engine::Cat("HairPivot", i), &host.transform());
    engine::GameObject& strand = scene.CreateObject(engine::Cat("Hair", i), &pivot.transform());
    strand.AddComponent<engine::SpriteRenderer>();
    C_Hair& hair = strand.AddComponent<C_Hair>();
    hair.a_looks = &controller;
    hair.f_Init();
    controller.c_hair.push_back(&hair);
  }
  controller.f_Init();
  return controller;
}
