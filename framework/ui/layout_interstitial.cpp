/*
 * Builds the ad card once as a tree of sprites, texts and tap boxes, then fills and resizes that
 * tree for every ad and orientation. Init creates the objects, SetOrientation places them on a
 * screen that is 2 world units high, and SetSprites puts in the loader's pictures and texts. Show
 * must store the loader before it calls SetSprites, which reads it from the member. From there the
 * countdown routine and OfferClose decide when the close button takes taps, and OnClosed reports
 * to the unit around Hide, which clears the stored pointers. LayoutReward reuses all of this and
 * adds one call before the close.
 */
#include "framework/ui/layout_interstitial.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "framework/core/native_plugin.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {
namespace {

// Sorting orders on the overlay layer, back to front (in front of the banner and the dark backdrop).
enum Order { kFon = 100, kBottom, kPicture, kText, kClose, kCloseIcon };

// The close button stands this far in front of everything else the card draws (the screenshot covers
// its corner upright), so a tap on it always finds it first.
constexpr float kCloseZ = -0.1f;

// World height of one step of the layout's font sizes.
constexpr float kFontUnit = 0.0016f;

const engine::Color kCard = engine::Color::FromHex("#fff6fb");
const engine::Color kStrip = engine::Color::FromHex("#ffd9ea");
const engine::Color kTitle = engine::Color::FromHex("#5a2d4a");
const engine::Color kDescription = engine::Color::FromHex("#8a5a78");
const engine::Color kInstallText = engine::Color::FromHex("#ffffff");
const engine::Color kTimer = engine::Color::FromHex("#ffffff");

// Derives a sprite from a loaded picture with another pivot and scale. A higher pixelsPerUnit
// draws it smaller: 442 pixels at 442 per unit are 1 world unit. A null source gives null.
engine::SpritePtr Scaled(const engine::SpritePtr& source, engine::Vec2 pivot, float pixelsPerUnit) {
  return source ? engine::Sprite::Derive(*source, pivot, pixelsPerUnit) : nullptr;
}

// A box collider on the renderer's object that covers its sprite.
void FitBox(engine::SpriteRenderer& r) {
  // Call this after the sprite has been set, because size and pivot are read from it. Without a
  // sprite the box shrinks to zero size; without a box nothing happens.
  auto* box = r.gameObject().GetComponent<engine::BoxCollider2D>();
  if (!box) return;
  const engine::SpritePtr& s = r.sprite();
  const engine::Vec2 size = s ? s->size() : engine::Vec2(0, 0);
  box->SetSize(size);
  // Moves the box from the object's origin to the middle of the sprite. With pivot (0.5, 1) and
  // size (2, 1) the offset is (0, -0.5), so the box hangs below the origin just as the picture
  // does.
  box->SetOffset((engine::Vec2(0.5f, 0.5f) - (s ? s->pivot() : engine::Vec2(0.5f, 0.5f))) * size);
}

}  // namespace

void LayoutInterstitial::Create() {
  if (!mi_this) mi_this = CreateAdLayout<LayoutInterstitial>(kName);
}

// Inside this destructor the virtual Slot() resolves to this class's version, the interstitial
// slot, even when a LayoutReward is being destroyed. The comparison with this keeps a reward
// layout from clearing an interstitial that is still there.
LayoutInterstitial::~LayoutInterstitial() {
  if (mi_this == this) mi_this = nullptr;
  if (Slot() == this) Slot() = nullptr;
}

void LayoutInterstitial::Init() {
  // Slot() is virtual, so the same Init enters a plain card as the interstitial and a LayoutReward
  // as the reward.
  Slot() = this;
  m_keyCategory = "ads";
  engine::GameObject& root = gameObject();

  engine::GameObject& fon = Child(root, "Background");
  fon.transform().SetLocalPosition({0, 0, 0.05f});  // behind the card's buttons
  mh_spRenFon = ZImageWithBox(&Image(fon, kFon), &fon.AddComponent<engine::BoxCollider2D>());
  mh_spRenFon.SetColor(kCard);

  mh_spRenScreen = &Image(Child(root, "Screen"), kPicture);
  Button(mh_spRenScreen->gameObject(), ButtonAdUnits::EButton::_REDIRECT);
  mh_spRenIcon = &Image(Child(root, "Icon"), kPicture);
  Button(mh_spRenIcon->gameObject(), ButtonAdUnits::EButton::_REDIRECT);

  // Title, stars and description share this parent, so SetOrientation moves the block with one
  // position and gives its children offsets from there.
  mh_objCenter = &Child(root, "Center");
  mh_textTitle = &Text(Child(*mh_objCenter, "Title"), kText);
  mh_textTitle->SetColor(kTitle);
  mh_textTitle->SetBold(true);
  for (std::size_t i = 0; i < mmh_spRenStars.size(); ++i)
    mmh_spRenStars[i] = &Image(Child(*mh_objCenter, "Star"), kText);
  mh_textDesc = &Text(Child(*mh_objCenter, "Description"), kText);
  mh_textDesc->SetColor(kDescription);

  mh_transBottonBg = &Child(root, "Bottom").transform();
  // The strip's image sits on the Bottom object itself, so both install buttons are its children
  // and their positions count from the strip's bottom edge.
  mh_spRenFonBotton = ZImage(&Image(mh_transBottonBg->gameObject(), kBottom));
  mh_spRenFonBotton.SetColor(kStrip);
  mh_spRenButtonInstallPortrait = &Image(Child(mh_transBottonBg->gameObject(), "InstallPortrait"), kPicture);
  Button(mh_spRenButtonInstallPortrait->gameObject(), ButtonAdUnits::EButton::_REDIRECT);
  mh_textButtonInstallPortrait = &Text(Child(mh_spRenButtonInstallPortrait->gameObject(), "Text"), kText);
  mh_textButtonInstallPortrait->SetColor(kInstallText);
  mh_textButtonInstallPortrait->SetBold(true);
  mh_spRenButtonInstallLandscape =
      &Image(Child(mh_transBottonBg->gameObject(), "InstallLandscape"), kPicture);
  Button(mh_spRenButtonInstallLandscape->gameObject(), ButtonAdUnits::EButton::_REDIRECT);

  // SetOrientation pins this parent to the screen's top left corner; the close button and the
  // badge are placed as offsets from that corner.
  mh_objLeft = &Child(root, "Left");
  mh_spRenButtonClosed = &Image(Child(*mh_objLeft, "Close"), kClose);
  mh_boxButtonClosed = &mh_spRenButtonClosed->gameObject().AddComponent<engine::BoxCollider2D>();
  Button(mh_spRenButtonClosed->gameObject(), ButtonAdUnits::EButton::_CLOSED);
  mh_spRenButtonClosedIcon = &Image(Child(mh_spRenButtonClosed->gameObject(), "Icon"), kCloseIcon);
  // The number and the cross lie in the same place with the same sorting order, so one of them has
  // to be inactive; OfferClose switches them as a pair.
  mh_textTimer = &Text(Child(mh_spRenButtonClosed->gameObject(), "Timer"), kCloseIcon);
  mh_textTimer->SetColor(kTimer);
  mh_textTimer->SetBold(true);
  mh_spRenZelkAds = &Image(Child(*mh_objLeft, "Badge"), kText);

  if (Layouts::mi_this) {
    mh_spRenFon.SetSprite(Layouts::mi_this->rect_180_angle_0_pivol_center());
    // The pivot at the bottom centre lets the strip grow upwards from the screen's lower edge when
    // its height changes.
    mh_spRenFonBotton.SetSprite(Layouts::mi_this->rect_180_angle_0_pivol_bottonCenter());
  }
  OfferClose(true);
}

// Recomputes sizes and positions for one orientation. World y runs from -1 to 1 and x from xL to
// -xL; at 16:9 that makes the width 3.56. Without a layout root the 16:9 value is used.
void LayoutInterstitial::SetOrientation(bool landscape) {
  m_isLandscape = landscape;
  const float xL = Layouts::mi_this ? Layouts::mi_this->xLeft() : -16.0f / 9;
  const float width = -2 * xL;
  const IZelkAdsTextures* tex = Layouts::mi_zelkAdsTextures;

  mh_spRenFon.SetSize({width, 2});
  mh_objLeft->transform().SetLocalPosition({xL, 1, 0});
  const float closeX = landscape ? 0.13f : 0.08f;
  const float closePpu = landscape ? 900.0f : 1200.0f;
  // The same distance is taken from the left and the top edge, as the parent stands in the corner:
  // 0.13 in landscape, 0.08 in portrait.
  mh_spRenButtonClosed->transform().SetLocalPosition({closeX, -closeX, kCloseZ});
  if (tex) {
    mh_spRenButtonClosed->SetSprite(Scaled(tex->interClosed(), {0.5f, 0.5f}, closePpu));
    mh_spRenButtonClosedIcon->SetSprite(Scaled(tex->interClosedIcon(), {0.5f, 0.5f}, closePpu));
    mh_spRenZelkAds->SetSprite(Scaled(tex->zelkAds(), {0, 0}, landscape ? 1300.0f : 1500.0f));
  }
  // The box has to follow the sprite set just above, since the button's size changes with the
  // orientation.
  FitBox(*mh_spRenButtonClosed);
  mh_textTimer->SetFontSize((landscape ? 45 : 40) * kFontUnit);
  // Offsets from the top corner at y 1: in portrait -1.613 gives world y -0.613, just above the
  // strip, whose top is at -1 + 0.38 = -0.62. The badge's pivot is its lower left corner.
  mh_spRenZelkAds->transform().SetLocalPosition(landscape ? engine::Vec3{0.089f, -1.98f, 0}
                                                          : engine::Vec3{0.044f, -1.613f, 0});

  // The screenshot's pivot is its top centre, so it hangs down from the screen's upper edge.
  mh_spRenScreen->transform().SetLocalPosition({0, 1, 0});
  mh_spRenIcon->transform().SetLocalPosition(landscape ? engine::Vec3{-0.8f, -0.7f, 0}
                                                       : engine::Vec3{0, 0.19f, 0});
  mh_objCenter->transform().SetLocalPosition({0, landscape ? -0.75f : -0.27f, 0});
  mh_textTitle->SetFontSize(50 * kFontUnit);
  mh_textTitle->transform().SetLocalPosition({0, landscape ? 0.15f : 0.2f, 0});
  mh_textDesc->SetFontSize(27 * kFontUnit);
  mh_textDesc->SetWrapWidth(landscape ? 1.1f : 0.95f * width);
  mh_textDesc->transform().SetLocalPosition({0, landscape ? -0.13f : -0.12f, 0});
  for (std::size_t i = 0; i < mmh_spRenStars.size(); ++i) {
    if (tex) mmh_spRenStars[i]->SetSprite(Scaled(tex->interStar(), {0.5f, 0.5f}, 1000));
    // Subtracting 2 centres the five stars: x runs -0.24, -0.12, 0, 0.12, 0.24.
    mmh_spRenStars[i]->transform().SetLocalPosition({(static_cast<float>(i) - 2) * 0.12f, 0.03f, 0});
  }

  const float stripHeight = landscape ? 0.52f : 0.38f;
  mh_transBottonBg->SetLocalPosition({0, -1, 0});
  mh_spRenFonBotton.SetSize({width, stripHeight});
  // One install button is active at a time; both still get their sprite and box below, so the
  // switch alone decides which one is seen.
  mh_spRenButtonInstallPortrait->gameObject().SetActive(!landscape);
  mh_spRenButtonInstallLandscape->gameObject().SetActive(landscape);
  if (tex) {
    mh_spRenButtonInstallPortrait->SetSprite(Scaled(tex->interInstallPortrait(), {0.5f, 0.5f}, 442));
    mh_spRenButtonInstallLandscape->SetSprite(Scaled(tex->bannerInstall(), {0.5f, 0.5f}, 690));
  }
  mh_spRenButtonInstallPortrait->transform().SetLocalPosition({0, 0.5f * stripHeight, -0.01f});
  mh_spRenButtonInstallLandscape->transform().SetLocalPosition({0.8f, 0.3f, -0.01f});
  mh_textButtonInstallPortrait->SetFontSize(55 * kFontUnit);
  FitBox(*mh_spRenButtonInstallPortrait);
  FitBox(*mh_spRenButtonInstallLandscape);

  // The scale of the screenshot and the icon depends on orientation and screen width, so an ad on
  // display needs its sprites made again. With no ad loaded this returns at once.
  SetSprites();
}

void LayoutInterstitial::SetLanguage(int languageID) {
  for (engine::TextMesh* t : {mh_textTitle, mh_textDesc, mh_textButtonInstallPortrait})
    t->SetLanguage(languageID);
  // The install label is the one text looked up here. Title and description hold the ad's own
  // words, set in SetSprites, and are only told the language.
  mh_textButtonInstallPortrait->SetText(Locale("install"));
}

// Checks the loader and both pictures before it changes anything, so a false result leaves the
// card's sprites and texts as they were.
bool LayoutInterstitial::SetSprites() {
  if (!mi_loaderAdUnit) return false;
  const std::shared_ptr<engine::Texture> icon = mi_loaderAdUnit->GetIcon();
  const std::shared_ptr<engine::Texture> screen = mi_loaderAdUnit->GetScreen();
  if (!icon || !screen) return false;
  const float xL = Layouts::mi_this ? Layouts::mi_this->xLeft() : -16.0f / 9;
  const float iconPx = PixelHeight(m_interSize.m_iconHeight, *icon);
  const float screenH = PixelHeight(m_interSize.m_screenHeight, *screen);
  // A configured width goes with a configured height only; else the picture's own proportions.
  const float screenW = m_interSize.m_screenHeight >= 8 && m_interSize.m_screenWidth >= 8
                            ? m_interSize.m_screenWidth
                            : static_cast<float>(screen->width());
  // Pixels per world unit for the screenshot's frame. Landscape maps the frame's height to 1.48
  // units, from y 1 down to -0.48, which is the top of the strip (-1 + 0.52). Portrait maps its
  // width to the full screen width.
  m_screenHeightUnit = m_isLandscape ? screenH / 1.48f : screenW / (-2 * xL);
  // The icon's frame is 0.38 high in landscape, which fits into the 0.52 strip, and 0.233 in
  // portrait.
  m_iconHeightUnit = m_isLandscape ? iconPx / 0.38f : iconPx / 0.233f;
  // The picture is drawn at its own pixel size; scale it to the configured frame.
  const float scaleToScreen = screenH / static_cast<float>(screen->height() > 0 ? screen->height() : 1);
  mh_spRenScreen->SetSprite(Picture(screen, {0.5f, 1}, m_screenHeightUnit * scaleToScreen));
  const float scaleToIcon = iconPx / static_cast<float>(icon->height() > 0 ? icon->height() : 1);
  mh_spRenIcon->SetSprite(Picture(icon, {0.5f, 0.5f}, m_iconHeightUnit * scaleToIcon));
  mh_textTitle->SetText(mi_loaderAdUnit->GetTitle());
  mh_textDesc->SetText(mi_loaderAdUnit->GetDescription());
  FitTapAreas();
  return true;
}

void LayoutInterstitial::FitTapAreas() {
  FitBox(*mh_spRenScreen);
  FitBox(*mh_spRenIcon);
}

void LayoutInterstitial::Show(ILoaderAdUnit* loader, IOnClientAdUnit* unit, const std::string& urlClick,
                              int timeShow) {
  mi_loaderAdUnit = loader;
  mi_onClientAdUnit = unit;
  m_urlClick = urlClick;
  if (!SetSprites()) {
    engine::LogWarning(gameObject().name(), ": the creative's pictures are missing; nothing shown");
    return;
  }
  // The base Show is named in full because this class overloads Show with the ad's parameters.
  ALayout::Show();
  // Stopped before the branch, so a countdown left from an earlier ad cannot go on when this one
  // has timeShow 0 and offers the close button at once.
  StopRoutine("IETimer");
  if (timeShow > 0) {
    StartRoutine("IETimer", IETimer(timeShow));
  } else {
    OfferClose(true);
  }
}

// Shows either the number or the cross. Disabling the box is what keeps the button from being
// tapped during the countdown; closeOffered reads the same flag.
void LayoutInterstitial::OfferClose(bool offer) {
  mh_textTimer->gameObject().SetActive(!offer);
  mh_spRenButtonClosedIcon->gameObject().SetActive(offer);
  mh_boxButtonClosed->SetEnabled(offer);
}

// Counts whole seconds in unscaled time, so a game paused through its time scale does not hold the
// countdown up. With timeShow 3 the label goes 3, 2, 1 and the cross replaces it when 0 is
// reached.
engine::Routine LayoutInterstitial::IETimer(int timeShow) {
  OfferClose(false);
  int left = timeShow;
  mh_textTimer->SetText(std::to_string(left));
  double sum = 0;
  while (left > 0) {
    co_await engine::NextFrame();
    sum += engine::Time::unscaledDeltaTime();
    while (sum >= 1 && left > 0) {
      // The fraction is carried over: after 1.2 seconds one second is counted and 0.2 stays. If
      // one frame brings sum to 2.5 with 3 left, the first step leaves 2 and 1.5, and the rest is
      // dropped.
      sum -= 1;
      --left;
      mh_textTimer->SetText(std::to_string(left));
      // A frame that held more than the next whole second as well ends the countdown at once.
      if (sum >= 1) left = 0;
    }
  }
  OfferClose(true);
}

bool LayoutInterstitial::closeOffered() const {
  // The box is already enabled after Init, before any ad is shown, so the object's own active flag
  // has to be checked too.
  return gameObject().activeSelf() && mh_boxButtonClosed->enabled();
}

std::string LayoutInterstitial::timerText() const {
  return mh_textTimer->gameObject().activeSelf() ? mh_textTimer->text() : std::string();
}

engine::Vec3 LayoutInterstitial::closeButtonPosition() const {
  return mh_spRenButtonClosed->transform().position();
}

const std::string& LayoutInterstitial::title() const {
  return mh_textTitle->text();
}

// Clears the loader as well as the sprites, so a later change of orientation finds no ad in
// SetSprites and does not reach for a loader that may be gone.
void LayoutInterstitial::Hide() {
  StopRoutine("IETimer");
  mh_spRenIcon->SetSprite(nullptr);
  mh_spRenScreen->SetSprite(nullptr);
  mi_loaderAdUnit = nullptr;
  mi_onClientAdUnit = nullptr;
  ALayout::Hide();
}

void LayoutInterstitial::OnClosed() {
  // Kept in a local because Hide sets the member to null before OnDestroy is due. OnDestroy comes
  // last, and no member is used after it.
  IOnClientAdUnit* unit = mi_onClientAdUnit;
  if (unit) unit->OnClosed();
  Hide();
  if (unit) unit->OnDestroy();
}

// --- rewarded ---

void LayoutReward::Create() {
  // This class's own mi_this hides the base's, so the reward card and the interstitial can exist
  // side by side.
  if (!mi_this) mi_this = CreateAdLayout<LayoutReward>(kName);
}

LayoutReward::~LayoutReward() {
  if (mi_this == this) mi_this = nullptr;
  // Has to happen here: once the base destructor runs, Slot() no longer leads to the reward slot.
  if (AdLayouts::reward == this) AdLayouts::reward = nullptr;
}

void LayoutReward::OnClosed() {
  // The close button is offered only after the countdown: the video counts as watched.
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnRewarded();
  // Comes after OnRewarded because the base call ends by clearing the unit. The unit hears
  // OnRewarded, OnClosed and OnDestroy, in that order.
  LayoutInterstitial::OnClosed();
}

}  // namespace Zelk::SDK::UI
