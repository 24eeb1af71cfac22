/*
 * Runs the settings overlay from opening to closing and lays out its bar, tabs and play button.
 * Show fades to black, OpenAtBlack switches the overlay on, and the parental gate comes up once
 * the screen is clear. OnResultParentControl then opens the settings page or starts Hide, which
 * goes through CloseAtBlack to Closed. m_open, m_closing and m_unlocked guard that path: they drop
 * repeated calls, late results and presses before the gate is passed. Layout and SetLanguage both
 * finish by spacing the tabs, because the tabs depend on the label widths.
 */
#include "framework/ui/settings/layout_settings.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/parental_gate.h"
#include "framework/ui/readable_text.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/frame_legal.h"
#include "framework/ui/settings/frame_profile.h"
#include "framework/ui/settings/frame_settings.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {
namespace {

using namespace settings;

constexpr float kTabLine = 0.005f;

// Runs `then` once the screen has faded to black (toBlack) or back to clear. Without a fader, or while
// another fade holds it, `then` runs at once: the overlay never waits on a fade that will not come.
void Fade(bool toBlack, std::function<void()> then) {
  Fader* fader = Layouts::mi_this ? Layouts::mi_this->fader() : nullptr;
  if (!fader || !fader->CheckFader()) {
    if (fader) engine::LogWarning("LayoutSettings: the fader is busy; the overlay changes without a fade");
    // This runs inside the caller's own call, so callers must have their state set before they use
    // Fade. Without a fader, Hide goes through CloseAtBlack and Closed before it returns.
    then();
    return;
  }
  if (toBlack) {
    fader->StartingTo50(std::move(then));
  } else {
    fader->StartingFrom50(std::move(then));
  }
}

// Null when there is no facade, so callers test the result before using it.
IZelkAds* Ads() {
  return ZelkEntry::center ? ZelkEntry::center->iAds() : nullptr;
}

void FullScreenBlocker(bool on) {
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(on);
}

template <class F>
F& BuildFrame(engine::GameObject& parent, const char* name) {
  engine::GameObject& obj = Child(parent, name);
  return F::Build(obj);
}

}  // namespace

LayoutSettings* LayoutSettings::Create() {
  // A second call returns the overlay that already exists.
  if (mi_this) return mi_this;
  if (!Layouts::mi_this) {
    engine::LogError("LayoutSettings: Create: no layout root");
    return nullptr;
  }
  // The factory has to be registered before CreateLayout asks for the layout by name.
  LayoutRegistry::Register(kName, [](engine::GameObject& obj) -> ALayout* { return &Build(obj); });
  auto* layout =
      dynamic_cast<LayoutSettings*>(Layouts::mi_this->CreateLayout(kName, Layouts::LayoutDepth(kName)));
  if (!layout) return nullptr;
  Layouts::mi_this->AddFrameSetOrientation(*layout);
  return layout;
}

LayoutSettings& LayoutSettings::Build(engine::GameObject& obj) {
  auto& layout = obj.AddComponent<LayoutSettings>();
  layout.mc_ysBgFon = Image(Child(obj, "Background"), kBackdrop, colour::kBackdrop);
  // The backdrop takes every tap that misses a button, so nothing reaches what lies behind.
  layout.mc_ysBgFon.m_spRen->gameObject().AddComponent<engine::BoxCollider2D>();
  engine::GameObject& top = Child(obj, "Top");
  layout.mc_ysTopBg = Image(Child(top, "Bar", {0, 0, -0.005f}), kBar, colour::kButton);
  engine::GameObject& left = Child(obj, "Left");
  layout.mh_transLeft = &left.transform();
  layout.mh_transRight = &Child(obj, "Right").transform();
  engine::GameObject& line = Child(left, "LineCenter", {0, 0, -0.006f});
  layout.mh_transLineCenter = &line.transform();
  layout.mc_ysLineCenter = Image(line, kBar, colour::kLine);

  // SetLanguage pairs these tabs with its label keys by index, so both lists must keep the same
  // order.
  const std::pair<EButtonSettings, const char*> tabs[] = {{EButtonSettings::_FRAME_SETTING, "Tab_settings"},
                                                          {EButtonSettings::_FRAME_LEGAL, "Tab_legal"},
                                                          {EButtonSettings::_FRAME_SUPORT, "Tab_suport"}};
  for (const auto& [kind, name] : tabs) {
    ButtonSettingFrame& tab = ButtonSettingFrame::Build(Child(left, name, {0, 0, -0.01f}), kind);
    layout.ml_buttonFrame.push_back(&tab);
  }

  engine::GameObject& play = Child(obj, "Settings_play", {0, 0, -0.01f});
  layout.mh_transButPlay = &play.transform();
  layout.mc_ysButPlay =
      &ButtonSetting::Build(play, EButtonSettings::_EXIT_SETTINGS, {0.6f, 0.18f}, kButtonBg);
  layout.mc_ysButPlay->mc_yIamgeWhithBox.SetColor(colour::kPlay);
  layout.mc_ysButPlay->mh_text->SetColor(colour::kText);

  engine::GameObject& framesObj = Child(obj, "Frames", {0, 0, -0.02f});
  Frames& frames = framesObj.AddComponent<Frames>();
  layout.mc_frames = &frames;
  frames.mc_frameParentControl = &BuildFrame<FrameParentControl>(framesObj, "FrameParentControl");
  frames.mc_frameSettings = &BuildFrame<FrameSettings>(framesObj, "FrameSettings");
  frames.mc_frameLegal = &BuildFrame<FrameLegal>(framesObj, "FrameLegal");
  frames.mc_frameProfile = &BuildFrame<FrameProfile>(framesObj, "FrameProfile");
  frames.mc_frameSuport = &BuildFrame<FrameSuport>(framesObj, "FrameSuport");
  // The tabs already exist here, so TabOf finds them. The parental gate and the profile page are
  // given no tab.
  frames.mc_frameSettings->mc_buttonSettingFrame = layout.TabOf(EButtonSettings::_FRAME_SETTING);
  frames.mc_frameLegal->mc_buttonSettingFrame = layout.TabOf(EButtonSettings::_FRAME_LEGAL);
  frames.mc_frameSuport->mc_buttonSettingFrame = layout.TabOf(EButtonSettings::_FRAME_SUPORT);
  // The result can arrive after the overlay is gone; the reference is tested before each use, here
  // and in the fade callbacks below.
  frames.mc_frameParentControl->mDL_onResult = [ref = engine::Ref<LayoutSettings>(&layout)](bool ok) {
    if (LayoutSettings* l = ref.get()) l->OnResultParentControl(ok);
  };
  // Comes last because Init goes through the frames, the tabs and the play button made above.
  layout.Init();
  return layout;
}

LayoutSettings::~LayoutSettings() {
  if (mi_this == this) mi_this = nullptr;
}

void LayoutSettings::Init() {
  mi_this = this;
  mc_frames->Init();
  // The overlay stays switched off until OpenAtBlack.
  gameObject().SetActive(false);
  for (ButtonSettingFrame* tab : ml_buttonFrame) {
    // The tabs and the play button are made before Frames exists, so they get its bounce curve
    // here.
    tab->mac_buttonClick = &mc_frames->acButtonClick();
    // The support page is not offered.
    if (tab->me_button == EButtonSettings::_FRAME_SUPORT) tab->gameObject().SetActive(false);
  }
  mc_ysButPlay->mac_buttonClick = &mc_frames->acButtonClick();
}

ButtonSettingFrame* LayoutSettings::TabOf(EButtonSettings frame) const {
  for (ButtonSettingFrame* tab : ml_buttonFrame)
    if (tab->me_button == frame) return tab;
  // Callers can get null: a frame without a tab is allowed.
  return nullptr;
}

void LayoutSettings::Show(DL_OnZelkSettingClosed onZelkSettingClosed, DL_OnZelkDone onZelkFinish) {
  if (m_open) {
    engine::LogWarning("LayoutSettings: Show: the overlay is already open");
    return;
  }
  // The state is complete before Fade is called, which may run OpenAtBlack at once. Clearing
  // m_unlocked makes every opening pass the gate again.
  m_open = true;
  m_closing = false;
  m_unlocked = false;
  mDl_onZelkSettingClosed = std::move(onZelkSettingClosed);
  mDL_onZelkFinish = std::move(onZelkFinish);
  if (IZelkAds* ads = Ads()) {
    ads->BannerHide();
    ads->BannerSetFon(false);
  }
  // The blocker goes up before the fade begins and comes down only in Closed, after the last fade,
  // so it covers the whole time the overlay is opening, open or closing.
  FullScreenBlocker(true);
  Fade(true, [ref = engine::Ref<LayoutSettings>(this)] {
    if (LayoutSettings* l = ref.get()) l->OpenAtBlack();
  });
}

void LayoutSettings::OpenAtBlack() {
  // The same callback reports both ends: false here, once the screen is black, and true in
  // CloseAtBlack.
  if (mDl_onZelkSettingClosed) mDl_onZelkSettingClosed(false);
  // Leaves no frame in front before the overlay becomes visible, so the gate is the first one
  // shown.
  mc_frames->Hide();
  gameObject().SetActive(true);
  Fade(false, [ref = engine::Ref<LayoutSettings>(this)] {
    LayoutSettings* l = ref.get();
    // Hide may have been called while the screen was clearing; the gate must not come up on an
    // overlay that is closing.
    if (l && l->m_open && !l->m_closing) l->mc_frames->Show(*l->mc_frames->mc_frameParentControl);
  });
}

void LayoutSettings::OnResultParentControl(bool isStatus) {
  // A gate result that arrives after closing has begun is dropped, so it cannot unlock the overlay
  // or bring a page to the front.
  if (!m_open || m_closing) return;
  if (!isStatus) {
    Hide();
    return;
  }
  m_unlocked = true;
  mc_frames->Show(*mc_frames->mc_frameSettings);
}

void LayoutSettings::Hide() {
  if (!m_open || m_closing) return;
  // Set before the fade, so a second call during it returns at the test above and CloseAtBlack is
  // not queued twice.
  m_closing = true;
  Fade(true, [ref = engine::Ref<LayoutSettings>(this)] {
    if (LayoutSettings* l = ref.get()) l->CloseAtBlack();
  });
}

void LayoutSettings::CloseAtBlack() {
  // The overlay is switched off while the screen is black, so its disappearance is not seen.
  gameObject().SetActive(false);
  mc_frames->Hide();
  m_unlocked = false;
  if (mDl_onZelkSettingClosed) mDl_onZelkSettingClosed(true);
  Fade(false, [ref = engine::Ref<LayoutSettings>(this)] {
    if (LayoutSettings* l = ref.get()) l->Closed();
  });
}

void LayoutSettings::Closed() {
  // BannerShow runs first, and its result decides whether the banner's background is switched on.
  if (IZelkAds* ads = Ads()) ads->BannerSetFon(ads->BannerShow());
  FullScreenBlocker(false);
  m_open = false;
  m_closing = false;
  // The callback is moved out and the state cleared before it is called, so it may open the
  // overlay again with Show. Clearing afterwards would wipe the callbacks and the open flag of
  // that new showing.
  DL_OnZelkDone finish = std::move(mDL_onZelkFinish);
  mDL_onZelkFinish = nullptr;
  mDl_onZelkSettingClosed = nullptr;
  if (finish) finish();
}

void LayoutSettings::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  // Nothing of the grown-up area answers before the gate was passed.
  if (!b || !m_unlocked || m_closing) return;
  switch (b->me_button) {
    case EButtonSettings::_EXIT_SETTINGS:
      Hide();
      return;
    case EButtonSettings::_FRAME_PROFILE:
      mc_frames->Show(*mc_frames->mc_frameProfile);
      return;
    case EButtonSettings::_FRAME_SETTING:
      mc_frames->Show(*mc_frames->mc_frameSettings);
      return;
    case EButtonSettings::_FRAME_LEGAL:
      mc_frames->Show(*mc_frames->mc_frameLegal);
      return;
    case EButtonSettings::_FRAME_SUPORT:
      mc_frames->Show(*mc_frames->mc_frameSuport);
      return;
    default:
      return;
  }
}

void LayoutSettings::SetLanguage(int languageID) {
  const char* keys[] = {"layoutsettings", "layoutlegal", "layoutsuport"};
  // The limit of 3 is the number of keys, so a further tab would keep its text unset rather than
  // read past the array.
  for (size_t i = 0; i < ml_buttonFrame.size() && i < 3; ++i) {
    ml_buttonFrame[i]->mh_textName->SetLanguage(languageID);
    ml_buttonFrame[i]->mh_textName->SetText(Locale(keys[i]));
  }
  mc_ysButPlay->mh_text->SetLanguage(languageID);
  mc_ysButPlay->mh_text->SetText(Locale("layoutplay"));
  mc_ysButPlay->FitLabel();
  mc_frames->SetLanguage(languageID);
  const bool rightToLeft = engine::ReadsRightToLeft(languageID);
  if (rightToLeft != m_rightToLeft) {
    // The other reading direction: every frame is laid out again, mirrored.
    m_rightToLeft = rightToLeft;
    // Layout ends with SpaceTabs itself, hence the return after it.
    Layout(m_landscape);
    return;
  }
  // With the same reading direction only the label widths have changed, so spacing the tabs is
  // enough.
  SpaceTabs();
}

void LayoutSettings::Layout(bool landscape) {
  m_landscape = landscape;
  const ILayout* root = Layouts::mi_this;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  // The orientation is stored above even when nothing can be placed yet, so PlacePlay and
  // SpaceTabs use the right one later.
  if (!root || !sprites) return;
  const engine::Vec2 screen = root->screenFullSize();
  const float xLeft = root->xLeft();
  const float barH = landscape ? 0.36f : 0.3f;

  mc_ysBgFon.SetSprite(sprites->rect_180_angle_0_pivol_center());
  const engine::Vec2 bled = screen + engine::Vec2(kBleed, kBleed);
  mc_ysBgFon.SetSize(bled);
  // The collider gets the same size as the picture; otherwise taps near the edges could pass
  // beside it.
  if (auto* box = mc_ysBgFon.m_spRen->gameObject().GetComponent<engine::BoxCollider2D>()) box->SetSize(bled);
  mc_ysTopBg.SetSprite(sprites->rect_180_angle_0_pivol_topCenter());
  mc_ysTopBg.SetSize({bled.x, barH});
  mc_ysTopBg.m_spRen->transform().parent()->SetLocalPosition({0, 1, 0});
  mh_transLeft->SetLocalPosition({xLeft, 1, -0.01f});
  // xLeft is the x of the left screen edge, with 0 in the middle, so its negative is the right
  // edge.
  mh_transRight->SetLocalPosition({-xLeft, 1, -0.01f});
  mc_ysLineCenter.SetSprite(sprites->rect_180_angle_0_pivol_topLeft());
  mc_ysLineCenter.SetSize({bled.x, landscape ? 0.013f : 0.01f});
  // The line is drawn from its top left corner and is wider than the screen by kBleed, so it
  // starts half of that further left to overhang both sides equally.
  mh_transLineCenter->SetLocalPosition({-kBleed / 2, -barH, -0.006f});

  PlacePlay();
  mc_ysButPlay->mc_yIamgeWhithBox.SetSprite(sprites->rect_180_angle_34_pivol_center());

  for (size_t i = 0; i < ml_buttonFrame.size(); ++i) {
    ButtonSettingFrame& tab = *ml_buttonFrame[i];
    tab.mh_spRenLine.SetSprite(sprites->rect_180_angle_0_pivol_topLeft());
    tab.mh_textName->SetFontSize(landscape ? 0.09f : 0.065f);
    // The x given here is provisional: SpaceTabs replaces it below and keeps y and z.
    tab.transform().SetLocalPosition(
        {landscape ? i * 0.6f + 0.1f : i * 0.3f + 0.05f, landscape ? -0.18f : -0.15f, 0});
  }
  if (landscape) {
    mc_frames->SetOrientationLandscape();
  } else {
    mc_frames->SetOrientationPortrait();
  }
  SpaceTabs();
}

void LayoutSettings::PlacePlay() {
  const ILayout* root = Layouts::mi_this;
  if (!root) return;
  if (m_landscape) {
    // At the bar's end: the right, or the left when the language reads right to left.
    const float x = -root->xLeft() - 0.3f;
    mh_transButPlay->SetLocalPosition({m_rightToLeft ? -x : x, 1 - 0.18f, -0.02f});
    mc_ysButPlay->SetSize({0.4f, 0.21f});
  } else {
    mh_transButPlay->SetLocalPosition({0, 1 - 1.76f, -0.02f});
    mc_ysButPlay->SetSize({0.6f, 0.18f});
  }
}

void LayoutSettings::SpaceTabs() {
  const ILayout* root = Layouts::mi_this;
  if (!root) return;
  // Each tab starts where the labels before it end, with a gap that grows with its index; right to
  // left they run from the right edge. Labels too long for the bar (beside the play button, wide) get
  // smaller together, down to the readable size.
  const float a = m_landscape ? 0.055f : 0.028f;
  const float b = m_landscape ? 0.08f : 0.03f;
  const float screen = root->screenFullSize().x;
  // The width left for labels and gaps: on a screen 3.56 wide, landscape leaves 3.56 - 0.6 - 0.16
  // = 2.8.
  const float room = (m_landscape ? screen - 0.6f : screen) - 2 * b;
  std::vector<ButtonSettingFrame*> shown;
  for (ButtonSettingFrame* tab : ml_buttonFrame)
    if (tab->gameObject().activeSelf()) shown.push_back(tab);
  const float size = m_landscape ? 0.09f : 0.065f;
  float total = 0;
  for (ButtonSettingFrame* tab : shown) {
    // The full size is restored before measuring, so a size shrunk for an earlier language or
    // orientation does not distort the width.
    tab->mh_textName->SetFontSize(size);
    total += tab->mh_textName->preferredWidth();
  }
  const float gaps = a * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
  if (total + gaps > room && total > 0) {
    // With labels 4.0 wide, one gap of 0.055 and room for 2.8, the size becomes 0.09 * 2.745 /
    // 4.0, about 0.062, unless the readable size is larger. The min on the next line stops that
    // lower limit from enlarging the labels.
    const float fitted = std::max(ReadableTextSize(), size * (room - gaps) / total);
    for (ButtonSettingFrame* tab : shown) tab->mh_textName->SetFontSize(std::min(size, fitted));
  }
  float x = 0;
  int i = 0;
  for (ButtonSettingFrame* tab : shown) {
    // The whole label: a label of two words is as wide as both.
    const float width = tab->mh_textName->preferredWidth();
    // With a first label 0.4 wide in landscape, the tabs start at 0.08 and 0.4 + 0.08 + 0.055 =
    // 0.535.
    const float start = x + b + a * static_cast<float>(i);
    engine::Vec3 p = tab->transform().localPosition();
    // Positions count from the left screen edge. From right to left the start is measured from the
    // other edge and the label's own width is taken off, since the label still begins at the tab's
    // origin: 3.56 - 0.08 - 0.4 = 3.08.
    tab->transform().SetLocalPosition({m_rightToLeft ? screen - start - width : start, p.y, p.z});
    tab->mh_boxCollider->SetSize({width + 0.06f, m_landscape ? 0.3f : 0.24f});
    // The label runs from the origin to width, so the collider is centred at half of it and
    // reaches 0.03 past both ends.
    tab->mh_boxCollider->SetOffset({width / 2, 0});
    tab->mh_spRenLine.SetSize({width, kTabLine});
    // Uses the font size as it is now, so the line under a shrunk label moves up with it.
    tab->mh_spRenLine.m_spRen->transform().SetLocalPosition({0, -tab->mh_textName->fontSize() * 0.75f, 0});
    x += width;
    ++i;
  }
}

}  // namespace Zelk::SDK::UI
