// The framework's own loaders for the studio's own ads (networks 0 to 2): they download the creative's
// images from the image server (address + path, joined without a separator) and hand them to the own-ad
// layouts. A missing image ends the load with OnFailedToLoad on the owning unit:
//   100 "eeeeee" no path to load; 101 "rrrrrr" no icon; 102 "tttttt" no screen; 103 "yyyy" no
//   screen-only image.
// A banner with an icon loads icon and screen; with only a screen path it is a screen-only banner.
// Interstitials and rewarded ads need an icon and a screen.
//
//   auto loader = CreateOwnLoader(AdUnitKind::Interstitial, owner);
//   loader->Load(EAdNetworkType::_CROSS_PROMOTION, &creative, ruleId);   // later: owner.OnLoaded()
//
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "framework/core/client_ad_unit_type.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {

class LoaderAdUnit : public IClientAdUnit, public UI::ILoaderAdUnit {
 public:
  // Image and video server addresses as the configuration answer gave them; empty until it has.
  static inline std::string m_domenUrlImage;
  static inline std::string m_domenUrlVideo;
  // The image address in use: the answer's, else the configured server's own "/img" (never an address
  // built into the code, which could be nobody's or someone else's).
  static std::string f_ImageBase();

  LoaderAdUnit(Platforms::AdUnitKind kind, Platforms::IOnClientAdUnit& owner);
  ~LoaderAdUnit() override;

  void SetGravity(EGravity) override {}
  void Load(const std::string&, int) override {}
  void Load(int eAdNetworkType, const RuleCrossData* ruleCrossData, int ruleId) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  std::string GetTitle() const override;
  std::string GetDescription() const override;
  std::shared_ptr<engine::Texture> GetIcon() const override { return m_icon; }
  std::shared_ptr<engine::Texture> GetScreen() const override { return m_screen; }
  std::shared_ptr<engine::Texture> GetScreenOnly() const override { return m_screenOnly; }

 private:
  void Fail(int code, const char* message);
  void Fetch(const std::string& path, std::shared_ptr<engine::Texture>& into, int failCode,
             const char* failText, std::function<void()> next);
  void Done();

  Platforms::AdUnitKind me_kind;
  Platforms::IOnClientAdUnit& mi_onClientAdUnit;
  std::unique_ptr<RuleCrossData> m_ruleCrossData;
  std::shared_ptr<engine::Texture> m_icon, m_screen, m_screenOnly;
  bool m_isFirstShowAfterLoading = false;
  // Each load has a number; an image that arrives for an older load is dropped.
  std::shared_ptr<int> m_loadNumber = std::make_shared<int>(0);
};

std::unique_ptr<IClientAdUnit> CreateOwnLoader(Platforms::AdUnitKind kind, Platforms::IOnClientAdUnit& owner);

}  // namespace Zelk::SDK::Ads
