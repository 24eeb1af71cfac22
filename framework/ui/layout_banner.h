// The own-ad banner strip and the coloured background strip behind any banner.
//
// Banner, h = the banner's height in overlay units (2 × the ads facade's height fraction):
//   standard form     screenshot at the left (h high), title, icon and install button at the right
//   screen-only form  one picture, centred, h high
//   the whole strip (6.4 h × h) is one tap area that opens the ad's click address.
// The root stands at the gravity's edge of the screen; the background strip and the banner blockers
// follow the same gravity.
//
//   LayoutBanner::Create();                                  // once; registered with the root, hidden
//   AdLayouts::banner->Show(loader, unit, "/click/path");    // shown when the loader has the pictures
//
// Main thread only.
#pragma once
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/z_image.h"

namespace Zelk::SDK::UI {

class LayoutBanner final : public LayoutAdUnits, public ILayoutBanner {
 public:
  static constexpr const char* kName = "LayoutBanner";
  // The banner height fraction used when the plugin reports none.
  static constexpr float kDefaultHeightFraction = 0.125f;

  static inline LayoutBanner* mi_this = nullptr;
  static void Create();

  ~LayoutBanner() override;
  void Init();

  using ALayout::Show;
  void SetGravity(EGravity eGravity) override;
  void Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick) override;
  void Hide() override;
  void SetOrientationPortrait() override { SetOrientation(); }
  void SetOrientationLandscape() override { SetOrientation(); }

  float bannerHeight() const { return m_bannerHeight; }
  bool standardForm() const;
  bool imageOnlyForm() const;
  engine::Vec3 rootPosition() const;

  // The banner height in overlay units from the ads facade (default when it has none).
  static float HeightUnits();

 protected:
  void OnClosed() override;

 private:
  void SetOrientation();
  bool SetSprites();
  void PlaceTitle();
  void PlaceBadge(float left);

  engine::Transform* mh_trans = nullptr;
  engine::BoxCollider2D* mh_coll2DRedirect = nullptr;
  engine::GameObject* mh_objTypeImageOnly = nullptr;
  engine::SpriteRenderer* mh_spRenImageOnly = nullptr;
  engine::GameObject* mh_objTypeStandart = nullptr;
  engine::SpriteRenderer* mh_spRenScreen = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::SpriteRenderer* mh_spRenButtonInstall = nullptr;
  ZImage mh_spRenBackground;
  engine::SpriteRenderer* mh_spRenZelkAds = nullptr;
  float m_bannerHeight = 0.25f;
  float m_iconHeightUnit = 0, m_screenHeightUnit = 0, m_screenIOHeightUnit = 0;
};

class LayoutBannerFon final : public ALayout, public ILayoutBannerFon {
 public:
  static constexpr const char* kName = "LayoutBannerFon";
  static inline LayoutBannerFon* mi_this = nullptr;
  // Made once under the root's overlays, registered and hidden.
  static void Create(Layouts& root);

  ~LayoutBannerFon() override;
  void Init();

  void SetHeight(float height) override;
  void SetFon(bool isShow) override;
  void SetColor(const engine::Color& color) override;
  void SetGravity(EGravity eGravity) override;
  void SetOrientationPortrait() override { SetHeight(m_bannerHeight); }
  void SetOrientationLandscape() override { SetHeight(m_bannerHeight); }
  void Hide() override { SetFon(false); }

  bool shown() const { return gameObject().activeSelf(); }
  engine::Vec2 size() const { return mh_spRenFon.size(); }

 private:
  ZImageWithBox mh_spRenFon;
  float m_bannerHeight = 0.25f;
  EGravity me_gravity = EGravity::BOTTOM;
};

}  // namespace Zelk::SDK::UI
