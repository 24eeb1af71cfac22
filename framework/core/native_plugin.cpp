/*
 * Maps each ad unit kind to its log name and class-name prefix, and finds the plugin among the
 * running engine's systems.
 */
#include "framework/core/native_plugin.h"

#include "engine/core/engine.h"

namespace Zelk::SDK::Platforms {

const char* AdUnitKindName(AdUnitKind kind) {
  switch (kind) {
    case AdUnitKind::Banner:
      return "banner";
    case AdUnitKind::Interstitial:
      return "interstitial";
    case AdUnitKind::Reward:
      return "rewarded video";
  }
  // Reached only by a value outside the enumerators, since each enumerator returns above.
  return "ad";
}

const char* AdUnitClassPrefix(AdUnitKind kind) {
  switch (kind) {
    case AdUnitKind::Banner:
      return kPluginBannerClass;
    case AdUnitKind::Interstitial:
      return kPluginInterstitialClass;
    case AdUnitKind::Reward:
      return kPluginRewardClass;
  }
  return "";
}

NativePlugin* NativePlugin::Current() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->GetSystem<NativePlugin>() : nullptr;
}

}  // namespace Zelk::SDK::Platforms
