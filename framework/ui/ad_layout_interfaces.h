// What the own-ad loaders and the ads facade ask of the own-ad layouts, and what the layouts read back
// from a loader. The layouts themselves are in layout_ad_units.h; they register in the statics here
// when they are made, so the ads work (and show nothing) without them.
#pragma once
#include <memory>
#include <string>

#include "framework/core/zelk_interfaces.h"

namespace engine {
class Texture;
}
namespace Zelk::SDK::Platforms {
class IOnClientAdUnit;
}

namespace Zelk::SDK::UI {

// A loaded own-ad creative as the layouts draw it.
class ILoaderAdUnit {
 public:
  virtual ~ILoaderAdUnit() = default;
  virtual std::string GetTitle() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual std::shared_ptr<engine::Texture> GetIcon() const = 0;
  virtual std::shared_ptr<engine::Texture> GetScreen() const = 0;
  virtual std::shared_ptr<engine::Texture> GetScreenOnly() const { return nullptr; }
};

using Platforms::IOnClientAdUnit;

class ILayoutBanner {
 public:
  virtual ~ILayoutBanner() = default;
  virtual void SetGravity(EGravity eGravity) = 0;
  virtual void Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick) = 0;
  virtual void Hide() = 0;
};

class ILayoutInterstitial {
 public:
  virtual ~ILayoutInterstitial() = default;
  // `timeShow` seconds before the close button is offered.
  virtual void Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick,
                    int timeShow) = 0;
  virtual void Hide() = 0;
};

class ILayoutBannerFon {
 public:
  virtual ~ILayoutBannerFon() = default;
  virtual void SetHeight(float height) = 0;
  virtual void SetFon(bool isShow) = 0;
  virtual void SetColor(const engine::Color& color) = 0;
  virtual void SetGravity(EGravity eGravity) = 0;
};

struct AdLayouts {
  static inline ILayoutBanner* banner = nullptr;
  static inline ILayoutInterstitial* interstitial = nullptr;
  // The rewarded layout has the interstitial's form.
  static inline ILayoutInterstitial* reward = nullptr;
  static inline ILayoutBannerFon* bannerFon = nullptr;
  // Made on first use by the scenarios and own units (set by the layouts' module).
  static inline void (*createBanner)() = nullptr;
  static inline void (*createInterstitial)() = nullptr;
  static inline void (*createReward)() = nullptr;
};

}  // namespace Zelk::SDK::UI
