// The own-ad interstitial: a full-screen card with the creative's screenshot, icon, title, five stars,
// description and an install button, and a close button that is offered after a countdown.
//
//   portrait   screenshot across the top, icon and texts below it, install button in the bottom strip
//   landscape  screenshot above a bottom strip that holds icon, texts and install button
//
// Taps on the screenshot, the icon or the install button open the click address; the close button
// (once the countdown is over) closes the ad: the unit hears OnClosed, the layout hides, the unit
// hears OnDestroy. The rewarded layout is the same card with a longer countdown; closing it after the
// countdown counts as a finished video.
//
//   LayoutInterstitial::Create();
//   AdLayouts::interstitial->Show(loader, unit, "/click/path", 3);   // close offered after 3 s
//
// Main thread only.
#pragma once
#include <array>

#include "engine/core/routine.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/z_image.h"

namespace Zelk::SDK::UI {

class LayoutInterstitial : public LayoutAdUnits, public ILayoutInterstitial {
 public:
  static constexpr const char* kName = "LayoutInterstitial";
  static inline LayoutInterstitial* mi_this = nullptr;
  static void Create();

  ~LayoutInterstitial() override;
  void Init();

  using ALayout::Show;
  void Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick, int timeShow) override;
  void Hide() override;
  void SetLanguage(int languageID) override;
  void SetOrientationPortrait() override { SetOrientation(false); }
  void SetOrientationLandscape() override { SetOrientation(true); }

  // The close button can be tapped (the countdown is over).
  bool closeOffered() const;
  // The countdown's number while it runs ("" when it does not).
  std::string timerText() const;
  const std::string& title() const;
  // World position of the close button (for a player's tap).
  engine::Vec3 closeButtonPosition() const;

 protected:
  void OnClosed() override;
  // The slot this layout fills in AdLayouts.
  virtual ILayoutInterstitial*& Slot() { return AdLayouts::interstitial; }

 private:
  void SetOrientation(bool landscape);
  bool SetSprites();
  void FitTapAreas();
  void OfferClose(bool offer);
  engine::Routine IETimer(int timeShow);

  bool m_isLandscape = true;
  engine::GameObject* mh_objLeft = nullptr;
  ZImageWithBox mh_spRenFon;
  engine::SpriteRenderer* mh_spRenButtonClosed = nullptr;
  engine::BoxCollider2D* mh_boxButtonClosed = nullptr;
  engine::TextMesh* mh_textTimer = nullptr;
  engine::SpriteRenderer* mh_spRenButtonClosedIcon = nullptr;
  engine::SpriteRenderer* mh_spRenZelkAds = nullptr;
  engine::SpriteRenderer* mh_spRenScreen = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::GameObject* mh_objCenter = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  std::array<engine::SpriteRenderer*, 5> mmh_spRenStars{};
  engine::TextMesh* mh_textDesc = nullptr;
  engine::Transform* mh_transBottonBg = nullptr;
  ZImage mh_spRenFonBotton;
  engine::SpriteRenderer* mh_spRenButtonInstallPortrait = nullptr;
  engine::TextMesh* mh_textButtonInstallPortrait = nullptr;
  engine::SpriteRenderer* mh_spRenButtonInstallLandscape = nullptr;
  float m_iconHeightUnit = 0;
  float m_screenHeightUnit = 0;
};

class LayoutReward final : public LayoutInterstitial {
 public:
  static constexpr const char* kName = "LayoutReward";
  static inline LayoutReward* mi_this = nullptr;
  static void Create();
  ~LayoutReward() override;

 protected:
  void OnClosed() override;
  ILayoutInterstitial*& Slot() override { return AdLayouts::reward; }
};

}  // namespace Zelk::SDK::UI
