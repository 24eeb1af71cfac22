/*
 * Loads and shows one own ad for the unit that owns it. Load copies the creative and starts a
 * chain of Fetch calls, each storing its image before the next step runs, and the chain ends in
 * Done or Fail, which report to the owner. Show then hands the loader to the layout of its kind,
 * which can read texts and images through the getters. Load and Destroy raise a shared load
 * number, so that answers to an older load are dropped.
 */
#include "framework/ads/own_ad_loader.h"

#include "engine/core/log.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/rules.h"
#include "framework/net/build_config.h"

namespace Zelk::SDK::Ads {

std::string LoaderAdUnit::f_ImageBase() {
  // The path is appended as it comes and must bring its own slash: "/img" and "/a.png" give
  // "/img/a.png".
  return m_domenUrlImage.empty() ? Net::BuildConfig::ServerBase() + "/img" : m_domenUrlImage;
}

using Platforms::AdUnitKind;

LoaderAdUnit::LoaderAdUnit(AdUnitKind kind, Platforms::IOnClientAdUnit& owner)
    : me_kind(kind), mi_onClientAdUnit(owner) {}

LoaderAdUnit::~LoaderAdUnit() {
  Hide();
}

std::string LoaderAdUnit::GetTitle() const {
  return m_ruleCrossData ? m_ruleCrossData->m_title : std::string();
}
std::string LoaderAdUnit::GetDescription() const {
  return m_ruleCrossData ? m_ruleCrossData->m_description : std::string();
}

// The owner is told within this call. When Load finds no path, that is before Load returns.
void LoaderAdUnit::Fail(int code, const char* message) {
  mi_onClientAdUnit.OnFailedToLoad(code, message);
}

void LoaderAdUnit::Fetch(const std::string& path, std::shared_ptr<engine::Texture>& into, int failCode,
                         const char* failText, std::function<void()> next) {
  // The callback can outlive this loader, so it holds only a weak pointer to the number. Once the
  // loader is destroyed the lock fails, and neither `this` nor `slot`, which points into the
  // loader, is touched.
  std::weak_ptr<int> alive = m_loadNumber;
  const int number = *m_loadNumber;
  std::shared_ptr<engine::Texture>* slot = &into;
  AdsNet::Get().LoadTexture(f_ImageBase() + path, [this, alive, number, slot, failCode, failText,
                                                   next](std::shared_ptr<engine::Texture> texture) {
    auto token = alive.lock();
    if (!token || *token != number) return;  // the loader is gone, or a newer load runs
    if (!texture) {
      Fail(failCode, failText);
      return;
    }
    *slot = std::move(texture);
    next();
  });
}

void LoaderAdUnit::Load(int eAdNetworkType, const RuleCrossData* ruleCrossData, int ruleId) {
  ++*m_loadNumber;
  m_icon.reset(), m_screen.reset(), m_screenOnly.reset();
  m_isFirstShowAfterLoading = false;
  // A copy of its own, so the ad can still be shown after its rule has left the queue.
  m_ruleCrossData = ruleCrossData ? std::make_unique<RuleCrossData>(*ruleCrossData) : nullptr;
  const std::string icon = m_ruleCrossData ? m_ruleCrossData->m_urlIcon : std::string();
  const std::string screen = m_ruleCrossData ? m_ruleCrossData->m_urlScreen : std::string();
  engine::LogDebug("own ads: loading ", Platforms::AdUnitKindName(me_kind), " of network ", eAdNetworkType,
                   " rule ", ruleId);
  if (me_kind == AdUnitKind::Banner && icon.empty()) {
    if (screen.empty()) return Fail(EAdUnitLoadFailed::kNoImagePath, "eeeeee");
    return Fetch(screen, m_screenOnly, EAdUnitLoadFailed::kNoScreenOnly, "yyyy", [this] { Done(); });
  }
  if (icon.empty()) return Fail(EAdUnitLoadFailed::kNoImagePath, "eeeeee");
  // The screen is requested only once the icon is stored, so a missing icon ends the load with one
  // failure.
  Fetch(icon, m_icon, EAdUnitLoadFailed::kNoIcon, "rrrrrr", [this, screen] {
    Fetch(screen, m_screen, EAdUnitLoadFailed::kNoScreen, "tttttt", [this] { Done(); });
  });
}

void LoaderAdUnit::Done() {
  // Set before the owner is told, because an owner that shows the banner from inside OnLoaded
  // needs Show to see the flag.
  m_isFirstShowAfterLoading = true;
  // The rewarded loader ends its load too, so the rewarded scenario moves on.
  mi_onClientAdUnit.OnLoaded();
}

void LoaderAdUnit::Show() {
  const std::string click = m_ruleCrossData ? m_ruleCrossData->m_urlClick : std::string();
  switch (me_kind) {
    case AdUnitKind::Banner:
      if (UI::AdLayouts::banner) UI::AdLayouts::banner->Show(this, &mi_onClientAdUnit, click);
      // A banner can be shown again without a new load; only the first Show after each load
      // reports OnShowing.
      if (m_isFirstShowAfterLoading) {
        m_isFirstShowAfterLoading = false;
        mi_onClientAdUnit.OnShowing();
      }
      return;
    case AdUnitKind::Interstitial:
      if (UI::AdLayouts::interstitial) UI::AdLayouts::interstitial->Show(this, &mi_onClientAdUnit, click, 3);
      mi_onClientAdUnit.OnShowing();
      return;
    case AdUnitKind::Reward:
      if (UI::AdLayouts::reward) UI::AdLayouts::reward->Show(this, &mi_onClientAdUnit, click, 5);
      mi_onClientAdUnit.OnShowing();
      return;
  }
}

void LoaderAdUnit::Hide() {
  switch (me_kind) {
    case AdUnitKind::Banner:
      if (UI::AdLayouts::banner) UI::AdLayouts::banner->Hide();
      return;
    case AdUnitKind::Interstitial:
      if (UI::AdLayouts::interstitial) UI::AdLayouts::interstitial->Hide();
      return;
    case AdUnitKind::Reward:
      if (UI::AdLayouts::reward) UI::AdLayouts::reward->Hide();
      return;
  }
}

void LoaderAdUnit::Destroy() {
  // Images still on their way now carry an old number and can't refill the textures released here.
  ++*m_loadNumber;
  m_icon.reset(), m_screen.reset(), m_screenOnly.reset();
}

std::unique_ptr<IClientAdUnit> CreateOwnLoader(AdUnitKind kind, Platforms::IOnClientAdUnit& owner) {
  return std::make_unique<LoaderAdUnit>(kind, owner);
}

}  // namespace Zelk::SDK::Ads
