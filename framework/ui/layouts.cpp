#include "framework/ui/layouts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/core/engine_services.h"
#include "framework/ui/locales.h"

namespace Zelk::SDK::UI {
namespace {

const char* OrientationName(int o) {
  switch (o) {
    case 1:
      return "Portrait";
    case 2:
      return "PortraitUpsideDown";
    case 3:
      return "LandscapeLeft";
    case 4:
      return "LandscapeRight";
    case 5:
      return "AutoRotation";
  }
  return "Unknown";
}

bool IsPortrait(int o) {
  return o == 1 || o == 2;
}
bool IsLandscape(int o) {
  return o == 3 || o == 4;
}

}  // namespace

Layouts::~Layouts() {
  if (mi_this == this) mi_this = nullptr;
}

void Layouts::Layouts_Init() {
  if (mc_fader) return;
  mi_this = this;
  engine::GameObject& faderObj = scene().CreateObject("Fader", &transform());
  mc_fader = &faderObj.AddComponent<Fader>();
  mc_fader->Init();
  Locales::Create();
  const engine::Device* device = FrameworkDevice();
  m_isLandscape = !device || device->Screen().orientation == engine::Orientation::Landscape;
  me_screenOrientation = device && device->Screen().width > 0 ? (m_isLandscape ? 3 : 1) : 5;
}

void Layouts::ChangeOrientation(int o) {
  const int stored = me_screenOrientation;
  if (IsLandscape(o) && IsPortrait(stored)) {
    me_screenOrientation = o;
    m_isLandscape = true;
    engine::LogInfo("Layouts: SetOrientationLandscape: LandscapeSet = ", OrientationName(o));
    return;
  }
  if (IsPortrait(o) && IsLandscape(stored)) {
    me_screenOrientation = o;
    m_isLandscape = false;
    engine::LogInfo("Layouts: SetOrientationPortrait: PortraitSet = ", OrientationName(o));
    return;
  }
  engine::LogInfo("Layouts: ChangeOrientation: ERROR : _screenOrientation = ", OrientationName(o),
                  "   me_screenOrientation = ", OrientationName(stored));
  me_screenOrientation = o;
  engine::LogInfo("Layouts: ChangeOrientation: PortraitSet__ = ", OrientationName(o));
}

}  // namespace Zelk::SDK::UI
