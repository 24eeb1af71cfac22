/*
 * Builds an ad strip and the coloured strip behind it from sprites, text and colliders, and keeps
 * both at the screen edge the ads facade asks for. Show stores the loader, and SetSprites picks
 * the form its pictures allow; without usable pictures the banner is not opened. SetOrientation
 * fixes the height first, because pictures, title, badge and tap area are all scaled from it, then
 * hands height and gravity on to the strip behind. Places are in overlay units, with the screen
 * running from -1 at the bottom to 1 at the top.
 */
#include "framework/ui/layout_banner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/native_plugin.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {
namespace {

// Sorting orders on the overlay layer: the background strip, then the banner's parts back to front.
enum Order { kFon = 40, kBackground = 50, kPicture, kText, kBadge };

// The look of the standard form's own parts (the creative brings its pictures and title).
const engine::Color kBannerBackground = engine::Color::FromHex("#fff6fb");
const engine::Color kBannerTitle = engine::Color::FromHex("#5a2d4a");
const engine::Color kFonDefault = engine::Color::FromHex("#ffe3f0");

EGravity FacadeGravity() {
  return Ads::ZelkAds::mi_thisGet ? Ads::ZelkAds::mi_thisGet->eBannerGravity() : EGravity::BOTTOM;
}

bool IsTop(EGravity g) {
  return g == EGravity::TOP || g == EGravity::TOP_LEFT || g == EGravity::TOP_RIGHT;
}

// Without a layout root a 16:9 screen is assumed: half the height is 1, so the left edge is at
// -1.78.
float LeftEdge() {
  return Layouts::mi_this ? Layouts::mi_this->xLeft() : -16.0f / 9;
}

}  // namespace

// --- banner ---

float LayoutBanner::HeightUnits() {
  float fraction = Ads::ZelkAds::mi_this ? Ads::ZelkAds::mi_this->BannerGetHeight() : 0;
  // Written as a negated comparison so that NaN falls back too, along with zero and negative
  // values. A fraction of 0.1 gives 0.2 units; a fraction of 0.6 is refused and gives 0.25.
  if (!(fraction > 0) || fraction > 0.5f) fraction = kDefaultHeightFraction;
  return 2 * fraction;
}

void LayoutBanner::Create() {
  if (mi_this) return;
  if (LayoutBanner* banner = CreateAdLayout<LayoutBanner>(kName)) banner->SetGravity(FacadeGravity());
}

LayoutBanner::~LayoutBanner() {
  // Cleared only while they still point here, so the end of an older banner cannot wipe out the
  // entry of a newer one.
  if (mi_this == this) mi_this = nullptr;
  if (AdLayouts::banner == this) AdLayouts::banner = nullptr;
}

void LayoutBanner::Init() {
  mi_this = this;
  AdLayouts::banner = this;
  engine::GameObject& root = gameObject();
  // Both forms and the tap area hang under this one object, so SetGravity moves the whole banner
  // by placing it alone.
  mh_trans = &Child(root, "Root").transform();
  engine::GameObject& rootObj = mh_trans->gameObject();

  engine::GameObject& redirect = Child(rootObj, "Redirect");
  mh_coll2DRedirect = &redirect.AddComponent<engine::BoxCollider2D>();
  Button(redirect, ButtonAdUnits::EButton::_REDIRECT);

  mh_objTypeImageOnly = &Child(rootObj, "ImageOnly");
  mh_spRenImageOnly = &Image(*mh_objTypeImageOnly, kPicture);

  mh_objTypeStandart = &Child(rootObj, "Standard");
  mh_spRenBackground = ZImage(&Image(Child(*mh_objTypeStandart, "Background"), kBackground));
  mh_spRenBackground.SetColor(kBannerBackground);
  mh_spRenScreen = &Image(Child(*mh_objTypeStandart, "Screen"), kPicture);
  mh_spRenIcon = &Image(Child(*mh_objTypeStandart, "Icon"), kPicture);
  mh_spRenButtonInstall = &Image(Child(*mh_objTypeStandart, "Install"), kPicture);
  mh_textTitle = &Text(Child(*mh_objTypeStandart, "Title"), kText);
  mh_textTitle->SetColor(kBannerTitle);
  mh_textTitle->SetBold(true);
  // The badge belongs to the root and not to the standard form, so it stays visible when
  // SetSprites switches to the picture-only form.
  mh_spRenZelkAds = &Image(Child(rootObj, "Badge"), kBadge);

  if (Layouts::mi_this) mh_spRenBackground.SetSprite(Layouts::mi_this->rect_180_angle_0_pivol_bottonCenter());
}

void LayoutBanner::SetOrientation() {
  // The strip is 6.4 h wide: on a narrow (portrait) screen it is made lower so that it fits.
  const float full = HeightUnits();
  // With the left edge at -0.56 the screen is 1.12 wide, so h is at most 0.175 even when the
  // facade asks for 0.25.
  const float h = std::min(full, -2 * LeftEdge() / 6.4f);
  // Stored before SetSprites and SetGravity run, as both read the height from here.
  m_bannerHeight = h;
  m_iconHeightUnit = m_bannerSize.m_iconHeight / h;
  m_screenHeightUnit = m_bannerSize.m_screenHeight / h;
  m_screenIOHeightUnit = m_bannerSizeIO.m_screenHeight / h;
  const IZelkAdsTextures* textures = Layouts::mi_zelkAdsTextures;

  if (textures && textures->bannerInstall()) {
    const engine::Sprite& install = *textures->bannerInstall();
    // The last argument is pixels per unit: a sprite 128 pixels tall with h = 0.25 gets 512 and so
    // stands exactly h high. The badge below is divided by 0.16 as well and ends up 0.16 h high.
    mh_spRenButtonInstall->SetSprite(engine::Sprite::Derive(install, {1, 0}, install.rect().height / h));
  }
  mh_spRenButtonInstall->transform().SetLocalPosition({3.2f * h, 0, 0});

  // The title sits between the screenshot and the icon (placed with the pictures, SetSprites).
  mh_textTitle->SetFontSize(0.3f * h);

  if (textures && textures->zelkAds()) {
    const engine::Sprite& badge = *textures->zelkAds();
    mh_spRenZelkAds->SetSprite(engine::Sprite::Derive(badge, {0.5f, 0}, badge.rect().height / h / 0.16f));
  }

  mh_spRenBackground.SetSize({6.4f * h, h});
  mh_coll2DRedirect->SetSize({6.4f * h, h});
  mh_coll2DRedirect->SetOffset({0, 0.5f * h});

  SetSprites();
  mh_spRenScreen->transform().SetLocalPosition({-3.2f * h, 0, 0});
  // The icon's right edge stops 1.01 h short of the strip's right end, which leaves the install
  // button its place.
  mh_spRenIcon->transform().SetLocalPosition({3.2f * h - 1.01f * h, 0, 0});

  // The strip behind gets the full height, not the reduced h, so on a narrow screen it is taller
  // than the banner.
  if (LayoutBannerFon::mi_this) LayoutBannerFon::mi_this->SetHeight(full);
  SetGravity(FacadeGravity());
}

// Chooses the form and scales its pictures to the current height, so it has to run again whenever
// the height changes. Icon and screenshot together win over the single picture. On false nothing
// has been touched, and the earlier pictures stay.
bool LayoutBanner::SetSprites() {
  if (!mi_loaderAdUnit) return false;
  const std::shared_ptr<engine::Texture> icon = mi_loaderAdUnit->GetIcon();
  const std::shared_ptr<engine::Texture> screen = mi_loaderAdUnit->GetScreen();
  const float h = m_bannerHeight;
  if (icon && screen) {
    mh_objTypeImageOnly->SetActive(false);
    mh_objTypeStandart->SetActive(true);
    mh_spRenIcon->SetSprite(Picture(icon, {1, 0}, PixelHeight(m_bannerSize.m_iconHeight, *icon) / h));
    mh_spRenScreen->SetSprite(Picture(screen, {0, 0}, PixelHeight(m_bannerSize.m_screenHeight, *screen) / h));
    mh_textTitle->SetText(mi_loaderAdUnit->GetTitle());
    PlaceTitle();
    PlaceBadge(-3.2f * h);
    return true;
  }
  if (const std::shared_ptr<engine::Texture> only = mi_loaderAdUnit->GetScreenOnly()) {
    mh_objTypeImageOnly->SetActive(true);
    mh_objTypeStandart->SetActive(false);
    mh_spRenImageOnly->SetSprite(
        Picture(only, {0.5f, 0}, PixelHeight(m_bannerSizeIO.m_screenHeight, *only) / h));
    const engine::SpritePtr& s = mh_spRenImageOnly->sprite();
    // The picture is anchored at its bottom centre, so its left edge is half its width left of the
    // middle. Without a sprite the badge goes to the strip's own left end.
    PlaceBadge(s ? -0.5f * s->size().x : -3.2f * h);
    return true;
  }
  return false;
}

// Centres the title between the screenshot's right edge and the icon's left edge, so both sprites
// must be set first. With h = 0.25, a screenshot 0.45 wide and an icon 0.25 wide, the room runs
// from -0.35 to 0.2975.
void LayoutBanner::PlaceTitle() {
  const float h = m_bannerHeight;
  const engine::SpritePtr& screen = mh_spRenScreen->sprite();
  const engine::SpritePtr& icon = mh_spRenIcon->sprite();
  const float left = -3.2f * h + (screen ? screen->size().x : 0);
  const float right = 3.2f * h - 1.01f * h - (icon ? icon->size().x : 0);
  // At least h, so that wide pictures which meet or overlap still leave a positive wrap width.
  const float gap = std::max(right - left, h);
  mh_textTitle->transform().SetLocalPosition({0.5f * (left + right), 0.5f * h, 0});
  mh_textTitle->SetWrapWidth(0.9f * gap);
}

void LayoutBanner::PlaceBadge(float left) {
  // In the strip's lower left corner, where it marks the whole strip as an ad.
  const engine::SpritePtr& badge = mh_spRenZelkAds->sprite();
  const float half = badge ? 0.5f * badge->size().x : 0;
  mh_spRenZelkAds->transform().SetLocalPosition(
      {left + half + 0.06f * m_bannerHeight, 0.06f * m_bannerHeight, 0});
}

bool LayoutBanner::standardForm() const {
  // SetSprites leaves one form active even while the banner is hidden, so the layout's own flag is
  // needed as well.
  return gameObject().activeSelf() && mh_objTypeStandart->activeSelf();
}

bool LayoutBanner::imageOnlyForm() const {
  return gameObject().activeSelf() && mh_objTypeImageOnly->activeSelf();
}

engine::Vec3 LayoutBanner::rootPosition() const {
  return mh_trans->localPosition();
}

// Loader and unit are kept as plain pointers and used again on a turn of the screen or on closing,
// so both must stay alive until Hide.
void LayoutBanner::Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick) {
  mi_loaderAdUnit = loader;
  mi_onClientAdUnit = unit;
  m_urlClick = urlClick;
  if (SetSprites()) ALayout::Show();
}

void LayoutBanner::Hide() {
  // With the loader gone, a turn of the screen while hidden no longer asks it for pictures. With
  // the unit gone, a later OnClosed notifies nobody.
  mi_loaderAdUnit = nullptr;
  mi_onClientAdUnit = nullptr;
  ALayout::Hide();
}

void LayoutBanner::OnClosed() {
  IOnClientAdUnit* unit = mi_onClientAdUnit;
  // Cleared before the call, so a second close made from inside OnDestroy does not notify the unit
  // again.
  mi_onClientAdUnit = nullptr;
  if (unit) unit->OnDestroy();
}

void LayoutBanner::SetGravity(EGravity g) {
  const float h = m_bannerHeight;
  const float xL = LeftEdge();
  // The root is the strip's bottom edge, so at the top it sits one banner height below 1: at 0.75
  // for h = 0.25.
  const float top = 1 - h;
  switch (g) {
    case EGravity::TOP:
      mh_trans->SetLocalPosition({0, top, 0});
      break;
    case EGravity::BOTTOM:
      mh_trans->SetLocalPosition({0, -1, 0});
      break;
    case EGravity::TOP_LEFT:
      // Half the strip's width in from the edge, so the strip's end touches it. When h was limited
      // by a narrow screen this comes to 0, the same place as the centred banner.
      mh_trans->SetLocalPosition({xL + 3.2f * h, top, 0});
      break;
    case EGravity::TOP_RIGHT:
      mh_trans->SetLocalPosition({-xL - 3.2f * h, top, 0});
      break;
    case EGravity::BOTTOM_LEFT:
      mh_trans->SetLocalPosition({xL + 3.2f * h, -1, 0});
      break;
    case EGravity::BOTTOM_RIGHT:
      mh_trans->SetLocalPosition({-xL - 3.2f * h, -1, 0});
      break;
    default:
      break;
  }
  if (LayoutBannerFon::mi_this) LayoutBannerFon::mi_this->SetGravity(g);
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetGravity(g);
}

// --- background strip ---

void LayoutBannerFon::Create(Layouts& root) {
  if (mi_this) return;
  engine::Transform* anchor = root.overlayAnchor();
  if (!anchor) {
    engine::LogError("LayoutBannerFon: Create: the layout root is not initialised");
    return;
  }
  engine::GameObject& obj = root.scene().CreateObject(kName, anchor);
  // Just behind the banner (which hangs 4 in front of the camera).
  obj.transform().SetLocalPosition({0, 0, 4.2f});
  auto& fon = obj.AddComponent<LayoutBannerFon>();
  // Init comes before the registration because SetHeight, which a turn of the screen calls, needs
  // the sprite made there.
  fon.Init();
  root.AddFrameSetOrientation(fon);
  fon.SetFon(false);
}

LayoutBannerFon::~LayoutBannerFon() {
  if (mi_this == this) mi_this = nullptr;
  if (AdLayouts::bannerFon == this) AdLayouts::bannerFon = nullptr;
}

void LayoutBannerFon::Init() {
  mi_this = this;
  AdLayouts::bannerFon = this;
  engine::GameObject& strip = LayoutAdUnits::Child(gameObject(), "Strip");
  mh_spRenFon =
      ZImageWithBox(&LayoutAdUnits::Image(strip, kFon), &strip.AddComponent<engine::BoxCollider2D>());
  if (Layouts::mi_this) mh_spRenFon.SetSprite(Layouts::mi_this->rect_180_angle_0_pivol_bottonCenter());
  const Ads::IZelkAdsGet* get = Ads::ZelkAds::mi_thisGet;
  mh_spRenFon.SetColor(get ? get->backgroungColor() : kFonDefault);
  m_bannerHeight = LayoutBanner::HeightUnits();
  me_gravity = get ? get->eBannerGravity() : EGravity::BOTTOM;
}

void LayoutBannerFon::SetHeight(float height) {
  // Refuses NaN as well as zero and negative heights; the last good height stays in use.
  if (!(height > 0)) return;
  m_bannerHeight = height;
  mh_spRenFon.SetSize({-2 * LeftEdge(), height});
  // At the top the strip's place depends on its height, so it is placed again after each resize.
  SetGravity(me_gravity);
}

void LayoutBannerFon::SetFon(bool isShow) {
  gameObject().SetActive(isShow);
}

void LayoutBannerFon::SetColor(const engine::Color& color) {
  mh_spRenFon.SetColor(color);
}

void LayoutBannerFon::SetGravity(EGravity g) {
  // A value outside 0 to 5 is ignored, and the strip keeps its last gravity.
  if (static_cast<int>(g) > 5 || static_cast<int>(g) < 0) return;
  me_gravity = g;
  engine::Transform& t = mh_spRenFon.m_spRen->transform();
  // The strip spans the whole width, so a corner gravity counts just as top or bottom and x stays
  // 0.
  t.SetLocalPosition({0, IsTop(g) ? 1 - mh_spRenFon.size().y : -1.0f, 0});
}

}  // namespace Zelk::SDK::UI
