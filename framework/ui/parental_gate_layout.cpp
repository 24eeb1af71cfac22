/*
 * Poses the parental gate over whatever is on the screen and hands the answer to one waiting
 * callback. Ask builds the layout on first use through the registry and keeps it for later calls;
 * the frame inside reports to OnResult, which takes the gate down before it calls back. The stored
 * callback doubles as the flag that the gate is open, and the full-screen blocker goes back to the
 * state Ask found it in.
 */
#include "framework/ui/parental_gate_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/layouts.h"
#include "framework/ui/parental_gate.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {

bool LayoutParentGate::Ask(std::function<void(bool passed)> onResult) {
  if (!mi_this) {
    if (!Layouts::mi_this) {
      engine::LogError("LayoutParentGate: Ask: no layout root; nothing opened");
      return false;
    }
    LayoutRegistry::Register(kName, [](engine::GameObject& obj) -> ALayout* { return &Build(obj); });
    auto* made = dynamic_cast<LayoutParentGate*>(Layouts::mi_this->CreateLayout(kName, kDepth));
    if (!made) return false;
    Layouts::mi_this->AddFrameSetOrientation(*made);
  }
  LayoutParentGate& gate = *mi_this;
  if (gate.asking()) {
    engine::LogWarning("LayoutParentGate: Ask: the gate is already up");
    return false;
  }
  gate.mDL_onResult = std::move(onResult);
  gate.gameObject().SetActive(true);
  // A full-screen ad may hold the blocker already: it is given back as it was found.
  auto* blockers = static_cast<ColliderForMainCameraGames*>(ColliderForMainCameraGames::mi_this);
  // Has to be read before SetFullScreen(true): read after it, the blocker would count as already
  // on and OnResult would leave it up.
  gate.m_blockerWasOn = blockers && blockers->mh_colliderFullScreen_2D &&
                        blockers->mh_colliderFullScreen_2D->gameObject().activeSelf();
  if (blockers) blockers->SetFullScreen(true);
  gate.mc_frameParentControl->Show();
  return true;
}

LayoutParentGate& LayoutParentGate::Build(engine::GameObject& obj) {
  auto& layout = obj.AddComponent<LayoutParentGate>();
  mi_this = &layout;
  layout.mc_frameParentControl = &FrameParentControl::Build(settings::Child(obj, "FrameParentControl"));
  // Held through a Ref, not a plain pointer: get() gives null once the layout is gone, and the
  // answer is then dropped.
  layout.mc_frameParentControl->mDL_onResult = [ref = engine::Ref<LayoutParentGate>(&layout)](bool passed) {
    if (LayoutParentGate* l = ref.get()) l->OnResult(passed);
  };
  layout.mc_frameParentControl->Init();
  obj.SetActive(false);
  return layout;
}

LayoutParentGate::~LayoutParentGate() {
  if (mi_this == this) mi_this = nullptr;
}

void LayoutParentGate::OnResult(bool passed) {
  mc_frameParentControl->Hide();
  gameObject().SetActive(false);
  if (ColliderForMainCameraGames::mi_this && !m_blockerWasOn)
    ColliderForMainCameraGames::mi_this->SetFullScreen(false);
  // Moved out and cleared before the call, so asking() is already false and the callback may
  // itself call Ask. The explicit nullptr is needed because a moved-from std::function has no
  // guaranteed state.
  std::function<void(bool)> cb = std::move(mDL_onResult);
  mDL_onResult = nullptr;
  if (cb) cb(passed);
}

void LayoutParentGate::SetLanguage(int languageID) {
  mc_frameParentControl->SetLanguage(languageID);
}
void LayoutParentGate::SetOrientationPortrait() {
  mc_frameParentControl->SetOrientationPortrait();
}
void LayoutParentGate::SetOrientationLandscape() {
  mc_frameParentControl->SetOrientationLandscape();
}

}  // namespace Zelk::SDK::UI
