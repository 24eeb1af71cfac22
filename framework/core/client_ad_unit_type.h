// The bridge to one ad unit object of the native plugin (an outside network's banner, interstitial or
// rewarded video). The owning ad unit drives it through IClientAdUnit; the plugin's callbacks are
// checked here and then handed to the owner on the main thread:
//   - a Load is answered exactly once (OnLoaded or OnFailedToLoad); further answers are ignored;
//   - OnShowing only after a Show, OnClicked only while the ad is on screen, OnRewarded once per shown
//     rewarded video, OnClosed once per shown full-screen ad, OnDestroy once per loaded ad;
//   - callbacks that came on a plugin thread are moved to the main thread.
// Everything else is logged and ignored. Without a plugin object a Load is still answered (failed, on
// the next frame), so the owner's loading moves on.
//
//   ClientAdUnitType unit(&owner);
//   unit.CreateInterstitial(3);          // "...ExampleInterstitial_ADMOB"
//   unit.Load("ca-app-pub-x/y", 2);      // later: owner.OnLoaded() or owner.OnFailedToLoad(...)
//
// Main thread only; the owner must outlive this object, which must be gone before the engine is.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/core/bridge_gate.h"
#include "framework/core/native_plugin.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {
class RuleCrossData;
}

namespace Zelk::SDK {

// What an ad unit drives: the plugin's unit (outside networks) or the framework's own loader (own ads).
class IClientAdUnit {
 public:
  virtual ~IClientAdUnit() = default;
  virtual void SetGravity(EGravity eGravity) = 0;
  // Outside networks: the network's ad unit id for the price level (0 low, 1 medium, 2 high).
  virtual void Load(const std::string& adUnitId, int adUnitPrice) = 0;
  // Own ads: the creative of a rule (null when none).
  virtual void Load(int eAdNetworkType, const Ads::RuleCrossData* ruleCrossData, int ruleId) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Zelk::SDK

namespace Zelk::SDK::Platforms {

// The plugin's enumerator name of an outside network (3 "_ADMOB" ... 8 "_IRON_SOURCE"), or empty.
std::string PluginNetworkName(int eAdNetworkType);

class ClientAdUnitType final : public IClientAdUnit, public IOnClientAdUnit {
 public:
  explicit ClientAdUnitType(IOnClientAdUnit* owner);
  ~ClientAdUnitType() override;
  ClientAdUnitType(const ClientAdUnitType&) = delete;
  ClientAdUnitType& operator=(const ClientAdUnitType&) = delete;

  // Make the plugin object for an outside network (EAdNetworkType 3 to 8). False (logged) when the
  // network has none or the plugin could not make it.
  bool CreateBanner(int eAdNetworkType, EGravity eGravity);
  bool CreateInterstitial(int eAdNetworkType);
  bool CreateReward(int eAdNetworkType);

  bool hasPluginUnit() const { return mc_adUnit != nullptr; }

  // IClientAdUnit
  void SetGravity(EGravity eGravity) override;
  void Load(const std::string& adUnitId, int adUnitPrice) override;
  // Own ads are not the plugin's: does nothing.
  void Load(int eAdNetworkType, const Ads::RuleCrossData* ruleCrossData, int ruleId) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  // IOnClientAdUnit: the plugin's callbacks.
  void OnLoaded() override;
  void OnFailedToLoad(int errorCode, const std::string& errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnRewarded() override;
  void OnClosed() override;
  void OnDestroy() override;

 private:
  bool Create(AdUnitKind kind, int eAdNetworkType, std::optional<int> gravity);
  // Logs and returns false when the callback `what` is not expected now.
  bool Expected(bool expected, const char* what) const;

  IOnClientAdUnit* mi_onClientAdUnit;
  BridgeGate m_gate;
  std::unique_ptr<INativeAdUnit> mc_adUnit;
  AdUnitKind me_kind = AdUnitKind::Banner;
  std::string m_className;
  int m_loadsAsked = 0;   // Loads not answered yet
  bool m_isLive = false;  // the plugin holds a loaded ad of this unit
  bool m_isShowAsked = false;
  bool m_isOnScreen = false;
  bool m_isRewarded = false;  // this showing has paid its reward
};

}  // namespace Zelk::SDK::Platforms
