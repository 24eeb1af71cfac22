// One simulated ad unit of the desktop plugin: loads succeed by the plugin's fill rate after its load
// delay, a shown ad is a TestAdView over the game, and the view's close, click and reward come back as
// the unit's callbacks. Every callback goes through the plugin thread and the dispatcher. Internal to
// the plugin; made by DesktopPlugin::CreateAdUnit.
#pragma once
#include <memory>
#include <string>

#include "framework/core/native_plugin.h"
#include "framework/core/test_ad_view.h"

namespace Zelk::SDK::Platforms {

struct DesktopPluginCore;

class DesktopAdUnit final : public INativeAdUnit {
 public:
  // `network` is the EAdNetworkType value, `networkName` how the ad names it ("admob").
  DesktopAdUnit(std::shared_ptr<DesktopPluginCore> core, AdUnitKind kind, int network,
                std::string networkName, int gravity, IOnClientAdUnit& callbacks);
  ~DesktopAdUnit() override;

  void SetGravity(int gravity) override;
  void Load(const std::string& adUnitId, int adUnitPrice) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  // What is on screen now (null when nothing is).
  TestAdView* view() const;

  struct State;

 private:
  std::shared_ptr<DesktopPluginCore> core_;
  std::shared_ptr<State> state_;
};

}  // namespace Zelk::SDK::Platforms
