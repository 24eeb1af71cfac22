/*
 * Shows a three-column grid of buttons that each trigger one framework operation by hand. Start
 * waits for the fade when there is one, Create starts the framework, and its callback builds the
 * grid unless the result is an error. On a press, Update finds the button under the pointer; the
 * button plays its press routine and then hands its name to OnClickUI, which calls the centre or
 * the ads. Callbacks that need the panel hold it through engine::Ref and check it first, since it
 * may be gone when they run. The rate, quit, settings and interstitial operations hide the grid
 * and rely on their callbacks to bring it back.
 */
#include "framework/ui/test_panel.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {
namespace {

using Name = UIZelk::EButtonName;

// Two ninths: nine rows of this height fill the 2 world units from y 1 down to -1.
constexpr float kHeightScale = 0.22222222f;
// Sorting orders of the grid on the default layer, under every framework overlay.
constexpr int kFaceOrder = 500;
constexpr int kTextOrder = 501;

const char* ResponseName(EButtonResponse r) {
  switch (r) {
    case EButtonResponse::_YES:
      return "_YES";
    case EButtonResponse::_NO:
      return "_NO";
    case EButtonResponse::_LAITER:
      return "_LAITER";
    case EButtonResponse::_ESC:
      return "_ESC";
  }
  // Reached only by a value outside the enumerators, for example one cast from a number.
  return "?";
}

const char* StatusName(EAdUnitStatus s) {
  switch (s) {
    case EAdUnitStatus::_NULL:
      return "_NULL";
    case EAdUnitStatus::_NOT_USED:
      return "_NOT_USED";
    case EAdUnitStatus::_LOADING:
      return "_LOADING";
    case EAdUnitStatus::_FAILED:
      return "_FAILED";
    case EAdUnitStatus::_WAIT_PERIOD:
      return "_WAIT_PERIOD";
    case EAdUnitStatus::_READY:
      return "_READY";
    case EAdUnitStatus::_SHOWED:
      return "_SHOWED";
    case EAdUnitStatus::_CLOSED:
      return "_CLOSED";
  }
  return "?";
}

// The screen's orientation in the framework's codes: 1 portrait, 3 landscape.
int ScreenOrientation() {
  // Without a device, or with any orientation but Portrait, the answer is 3, so callers meet only
  // 1 or 3 here, never 2 or 4.
  const engine::Device* device = FrameworkDevice();
  return device && device->Screen().orientation == engine::Orientation::Portrait ? 1 : 3;
}

IZelkAds* Ads() {
  return ZelkEntry::center ? ZelkEntry::center->iAds() : nullptr;
}

IZelkCenterExtra* Extra() {
  return ZelkEntry::centerExtra;
}

}  // namespace

// --- the grid ---

const char* UIZelk::Name(EButtonName name) {
  switch (name) {
    case Name::_:
      return "_";
    case Name::_RateApp:
      return "_RateApp";
    case Name::_RateAppGoto:
      return "_RateAppGoto";
    case Name::_OpenSite:
      return "_OpenSite";
    case Name::_MoreGames:
      return "_MoreGames";
    case Name::_ShareLink:
      return "_ShareLink";
    case Name::_ShareImage:
      return "_ShareImage";
    case Name::_Setting:
      return "_Setting";
    case Name::_ChangeOrientation:
      return "_ChangeOrientation";
    case Name::_BannerShow:
      return "_BannerShow";
    case Name::_BannerHide:
      return "_BannerHide";
    case Name::_BannerFonSet:
      return "_BannerFonSet";
    case Name::_BannerFonColor:
      return "_BannerFonColor";
    case Name::_BannerSetGravity:
      return "_BannerSetGravity";
    case Name::_InterShow:
      return "_InterShow";
    case Name::_RewardIsReady:
      return "_RewardIsReady";
    case Name::_RewardGetTime:
      return "_RewardGetTime";
    case Name::_RewardShow:
      return "_RewardShow";
    case Name::_RewardShowIgnory:
      return "_RewardShowIgnory";
    case Name::_AppQuitTry:
      return "_AppQuitTry";
    case Name::_AppQuit:
      return "_AppQuit";
  }
  return "_";
}

std::string UIZelk::Label(EButtonName name) {
  // Drops the leading underscore: "_RateApp" becomes "RateApp". The names all have at least that
  // one character, so substr(1) stays in range, and "_" gives an empty label.
  return std::string(Name(name)).substr(1);
}

UIZelk::~UIZelk() {
  // Clears the pointer only while it still names this panel; a newer panel that has taken it over
  // in its Start stays registered.
  if (mc_this == this) mc_this = nullptr;
}

void UIZelk::Start() {
  mc_this = this;
  // With no centre yet there is no fade to wait for, so the framework is started at once.
  // Otherwise Create runs from the fader's callback, or directly when there is no fader.
  if (!ZelkEntry::center) {
    Create();
    return;
  }
  engine::Ref<UIZelk> self = this;
  auto create = [self] {
    if (UIZelk* panel = self.get()) panel->Create();
  };
  if (ZelkEntry::fader) {
    ZelkEntry::fader->BlackToTransparent(create);
  } else {
    create();
  }
}

void UIZelk::Create() {
  engine::Ref<UIZelk> self = this;
  ZelkEntry::Create([self](EZelkResult result) {
    UIZelk* panel = self.get();
    if (!panel) return;
    if (result == EZelkResult::_ERROR) {
      engine::LogError("ZelkUI: the framework did not start; the panel switches itself off");
      // Buttons are not built in this case, and the whole panel object goes inactive.
      panel->gameObject().SetActive(false);
      return;
    }
    panel->BuildButtons();
    panel->SetLanguage(ZelkEntry::center ? ZelkEntry::center->GetLanguage() : 10);
  });
}

void UIZelk::BuildButtons() {
  // A second successful start must not build the grid twice.
  if (!ml_buttonUI.empty()) return;
  // A provisional place above the panel; Layout, at the end of this method, moves the buttons to
  // their cells once the screen has a usable size.
  const engine::Vec3 at = transform().position() + engine::Vec3(0, 10, 1);
  for (int col = -1; col <= 1; ++col) {
    for (int row = 0; row < m_rowCount; ++row) {
      // The list is read column by column. With nine rows, column 0 and row 2 give cell 9 × 1 + 2
      // = 11. A cell past the end of the list or marked `_` leaves a gap, and the buttons after it
      // keep their places.
      const std::size_t cell = static_cast<std::size_t>(m_rowCount * (col + 1) + row);
      if (cell >= ml_eButtonUI.size() || ml_eButtonUI[cell] == Name::_) continue;
      // Named after the operation, so a script (or a developer) finds each button.
      engine::GameObject& obj =
          scene().CreateObject("buttonUI" + std::string(Name(ml_eButtonUI[cell])), &transform());
      obj.transform().SetPosition(at);
      UIButton& button = UIButton::Build(obj);
      button.Init(col, row, ml_eButtonUI[cell]);
      ml_buttonUI.push_back(&button);
    }
  }
  Layout();
}

void UIZelk::Layout() {
  const engine::Device* device = FrameworkDevice();
  const float w = device ? static_cast<float>(device->Screen().width) : 16;
  const float h = device ? static_cast<float>(device->Screen().height) : 9;
  // A zero size would end in a division by zero. Returning before m_laidOutFor is set lets Update
  // try again on a later frame while the two still differ.
  if (!(w > 0) || !(h > 0)) return;
  // Labels are narrowed on square and tall screens: a 9:16 screen gives 1.78 × 1.1 = 1.96, so text
  // is drawn at about half its width. Wider screens give 1, which also selects the larger font
  // below.
  const float t = h >= w ? h / w * 1.1f : 1.0f;
  // A third of the visible width, which is 2 × w / h world units. At 16:9 that is 1.185, so the
  // columns stand at x -1.185, 0 and 1.185.
  const float widthScale = w / h * 2 / 3;
  m_laidOutFor = ScreenOrientation();
  for (UIButton* b : ml_buttonUI) {
    b->transform().SetLocalPosition(
        {b->m_col * widthScale, -b->m_row * kHeightScale - 0.5f * kHeightScale + 1, 0});
    b->transform().SetLocalScale({widthScale, kHeightScale, 1});
    // The label is a child of the button and would be stretched with it, so its scale undoes the
    // button's own and then applies the narrowing.
    b->mh_text->transform().SetLocalScale({1 / widthScale / t, 1 / kHeightScale, 1});
    b->mh_text->SetFontSize((t > 1 ? 28.0f : 44.0f) / 500);
  }
}

void UIZelk::SetLanguage(int id) {
  // Index 7 counts the buttons built, not the grid cells: a gap earlier in the list moves the
  // language number to another operation's button. The other buttons go back to their plain label.
  for (std::size_t i = 0; i < ml_buttonUI.size(); ++i)
    ml_buttonUI[i]->SetText(i == 7 ? std::to_string(id) : "");
}

void UIZelk::Relabel() {
  SetLanguage(ZelkEntry::center ? ZelkEntry::center->GetLanguage() : 10);
}

void UIZelk::SetShowUI(bool show) {
  // The grid's camera is the one the framework's overlays draw with, so the panel hides its buttons
  // rather than its camera: a dialog opened from here stays visible.
  m_isShowUI = show;
  for (UIButton* b : ml_buttonUI) b->gameObject().SetActive(show);
}

UIButton* UIZelk::ButtonAtPointer() const {
  engine::Camera* cam = mc_camera ? mc_camera : engine::Camera::main();
  if (!cam) return nullptr;
  const engine::Vec2 p = engine::Input::pointerPosition();
  const engine::Vec3 world = cam->ScreenToWorld({p.x, p.y, 0});
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
  // Only a collider whose own object carries a UIButton counts; when something else is hit in
  // front of the grid, the press is ignored.
  return hit ? hit->gameObject().GetComponent<UIButton>() : nullptr;
}

void UIZelk::Update() {
  if (m_isShowUI && engine::Input::pointerPressed()) {
    engine::Ref<UIZelk> self = this;
    if (UIButton* b = ButtonAtPointer())
      b->Click([self](EButtonName name) {
        if (UIZelk* panel = self.get()) panel->OnClickUI(name);
      });
  }
  const int screen = ScreenOrientation();
  // Until the framework has started and the grid exists, orientation changes are not passed on.
  if (ml_buttonUI.empty()) return;
  if (Layouts::me_screenOrientation != screen) {
    // The layout root follows the screen itself later in this frame, so this is relayed once.
    if (ZelkEntry::center) ZelkEntry::center->ChangeOrientation(screen);
  }
  // The grid follows the screen however the change came (the layout root may have seen it first).
  if (m_laidOutFor != screen) Layout();
}

EGravity UIZelk::NextGravity(EGravity g) {
  // One ring through all six places: TOP, TOP_RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TOP_LEFT
  // and back to TOP. A new enumerator needs a place in the ring, or it falls through to TOP.
  switch (g) {
    case EGravity::TOP:
      return EGravity::TOP_RIGHT;
    case EGravity::BOTTOM:
      return EGravity::BOTTOM_RIGHT;
    case EGravity::TOP_LEFT:
      return EGravity::TOP;
    case EGravity::TOP_RIGHT:
      return EGravity::BOTTOM_LEFT;
    case EGravity::BOTTOM_LEFT:
      return EGravity::BOTTOM;
    case EGravity::BOTTOM_RIGHT:
      return EGravity::TOP_LEFT;
  }
  return EGravity::TOP;
}

int UIZelk::NextOrientation(int o) {
  // Swaps within a pair, 1 with 3 and 2 with 4; any other code goes to 2.
  switch (o) {
    case 1:
      return 3;
    case 3:
      return 1;
    case 2:
      return 4;
    default:
      return 2;
  }
}

void UIZelk::OnClickUI(EButtonName name) {
  IZelkCenter* center = ZelkEntry::center;
  IZelkCenterExtra* extra = Extra();
  IZelkAds* ads = Ads();
  engine::Ref<UIZelk> self = this;
  auto showAgain = [self] {
    if (UIZelk* panel = self.get()) panel->SetShowUI(true);
  };
  switch (name) {
    case Name::_RateApp:
      if (!extra) return;
      // Hidden before the call, so that an answer delivered during the call still leaves the grid
      // shown.
      SetShowUI(false);
      if (!extra->RateApp([showAgain](EButtonResponse r) {
            engine::LogInfo("ZelkUI: OnClickUI: _RateApp = ", ResponseName(r));
            showAgain();
          }))
        engine::LogInfo("ZelkUI: OnClickUI: _RateApp: the rate dialog is already open");
      return;
    case Name::_RateAppGoto:
      if (extra) extra->RateAppGotoMarket();
      return;
    case Name::_OpenSite:
      if (extra) extra->OpenSite();
      return;
    case Name::_MoreGames:
      if (extra) extra->MoreGames();
      return;
    case Name::_AppQuit:
      if (center) center->AppQuit();
      return;
    case Name::_ShareLink:
      if (extra) extra->SharedLink("Title!", kTestLink);
      return;
    case Name::_ShareImage:
      if (extra) extra->SharedImage(std::string("Title!!! \n\n ") + kTestLink, "lang_en", "png");
      return;
    case Name::_Setting:
      if (!center) return;
      center->LoadScenaSetting(
          [self](bool status) {
            if (UIZelk* panel = self.get()) {
              // False arrives when the settings cover the game and true when it is back, so the
              // status doubles as the grid's visibility. The labels are renewed because the
              // language may have been changed in the settings.
              panel->SetShowUI(status);
              panel->Relabel();
            }
          },
          [] { engine::LogInfo("ZelkGUI: OnSettingFinish: the settings are closed"); });
      return;
    case Name::_ChangeOrientation:
      if (center) center->ChangeOrientation(NextOrientation(Layouts::me_screenOrientation));
      return;
    case Name::_BannerShow:
      if (ads) ads->BannerShow();
      return;
    case Name::_BannerHide:
      if (ads) ads->BannerHide();
      return;
    case Name::_BannerFonSet:
      // The flag flips even when there are no ads, so it records the clicks rather than what the
      // banner really shows.
      m_isBannerBackgraund = !m_isBannerBackgraund;
      if (ads) ads->BannerSetFon(m_isBannerBackgraund);
      return;
    case Name::_BannerFonColor: {
      static const engine::Color colours[] = {
          {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0.92156863f, 0.015686275f, 1}};
      static std::mt19937 random{std::random_device{}()};
      // The bounds 0 and 4 are both included and must match the five colours above. The generator
      // is seeded once, on the first click.
      if (ads) ads->BannerFonColor(colours[std::uniform_int_distribution<int>(0, 4)(random)]);
      return;
    }
    case Name::_BannerSetGravity:
      // Advanced before it is sent, so the first click already moves the banner on from the
      // starting value.
      m_bannerGravity = NextGravity(m_bannerGravity);
      if (ads) ads->BannerSetGravity(m_bannerGravity);
      return;
    case Name::_InterShow:
      // Must come before the hiding: without ads no closing callback would ever bring the grid
      // back.
      if (!ads) return;
      SetShowUI(false);
      ads->InterstitialShow(
          [](bool status) {
            engine::LogInfo("ZelkGUI: OnClick: InterstitialShow: Before: status = ",
                            status ? "True" : "False");
          },
          [showAgain](EAdUnitStatus status) {
            engine::LogInfo("ZelkGUI: OnClick: InterstitialShow: OnClosed: status = ", StatusName(status));
            showAgain();
          });
      return;
    case Name::_RewardIsReady:
      if (ads) ads->RewardIsReady();
      return;
    case Name::_RewardGetTime:
      if (ads) ads->RewardGetTimeToShowing();
      return;
    case Name::_RewardShow:
      // The grid stays visible here, unlike with the interstitial, and the result is only logged.
      if (ads)
        ads->RewardShow(
            [](bool finished, const std::string&, const std::string&) {
              engine::LogInfo("ZelkGUI: OnClick: OnRewardShow: _isFinish = ", finished ? "True" : "False");
            },
            "keyTest", "valueTest");
      return;
    case Name::_RewardShowIgnory:
      if (ads)
        ads->RewardShowIgnore(
            [](bool finished, const std::string&, const std::string&) {
              engine::LogInfo("ZelkGUI: OnClick: RewardShowIgnore: _isFinish = ",
                              finished ? "True" : "False");
            },
            "keyTest", "valueTest");
      return;
    case Name::_AppQuitTry:
      if (!extra) return;
      SetShowUI(false);
      extra->AppQuitTry([showAgain](EButtonResponse r) {
        engine::LogInfo("ZelkGUI: OnClick: _AppQuitTry: _eButtonResponse = ", ResponseName(r));
        // After _YES the grid stays hidden while the app quits; every other answer, _ESC included,
        // brings it back. The centre is read again because the answer may come long after the
        // click.
        if (r == EButtonResponse::_YES) {
          if (ZelkEntry::center) ZelkEntry::center->AppQuit();
        } else {
          showAgain();
        }
      });
      return;
    case Name::_:
      return;
  }
}

// --- one button ---

UIButton& UIButton::Build(engine::GameObject& obj) {
  // Sizes are in cell units, which Layout scales. At 16:9 the button measures 0.96 × 1.185 = 1.14
  // by 0.9 × 0.222 = 0.2, leaving a thin gap to its neighbours. The picture uses the same size, so
  // what is seen is what can be pressed.
  obj.AddComponent<engine::BoxCollider2D>().SetSize({0.96f, 0.9f});
  engine::GameObject& face = LayoutAdUnits::Child(obj, "Face");
  auto& picture = face.AddComponent<engine::SpriteRenderer>();
  picture.SetSortingOrder(kFaceOrder);
  picture.SetDrawMode(engine::SpriteDrawMode::Sliced);
  if (Layouts::mi_settingsSprites)
    picture.SetSprite(Layouts::mi_settingsSprites->rect_180_angle_0_pivol_center());
  picture.SetSize({0.96f, 0.9f});
  engine::GameObject& label = LayoutAdUnits::Child(obj, "Text");
  label.transform().SetLocalPosition({0, 0, -0.01f});
  auto& text = label.AddComponent<engine::TextMesh>();
  text.SetSortingOrder(kTextOrder);
  text.SetAlignment(engine::HAlign::Center);
  text.SetVerticalAnchor(engine::VAlign::Middle);
  text.SetColor(DialogParts::kInk);
  UIButton& button = obj.AddComponent<UIButton>();
  button.mh_text = &text;
  return button;
}

void UIButton::Init(int col, int row, UIZelk::EButtonName name) {
  m_col = col;
  m_row = row;
  // Has to be set before SetText at the end, which takes the label from it.
  me_buttonName = name;
  // Columns take turns of the palette's light tints, so the grid reads in columns.
  static const engine::Color faces[] = {{0.85f, 0.93f, 1, 1}, {0.94f, 0.9f, 1, 1}, {0.86f, 0.97f, 0.92f, 1}};
  if (auto* face = gameObject().GetComponentInChildren<engine::SpriteRenderer>())
    face->SetColor(faces[(col + 1) % 3]);
  SetText();
}

void UIButton::SetText(const std::string& text) {
  if (!mh_text) return;
  // An extra text goes in brackets: _Setting with "10" reads "Setting (10)", and without it just
  // "Setting".
  mh_text->SetText(UIZelk::Label(me_buttonName) + (text.empty() ? "" : " (" + text + ")"));
}

void UIButton::Click(UIZelk::DL_OnClickUI onClickUI) {
  // Taps during a running press are dropped, so the callback stored by the first one is not
  // replaced.
  if (busy()) return;
  mDL_onClickUI = std::move(onClickUI);
  StartRoutine("IEClick", IEClick());
}

void UIButton::OnDisable() {
  // Hiding the grid in the middle of a press would otherwise leave the button small, and the next
  // press would take the small size as its normal one. Dropping the callback means a press cut
  // short this way is not reported.
  if (m_pressed) transform().SetLocalScale(m_scale);
  m_pressed = false;
  mDL_onClickUI = nullptr;
}

engine::Routine UIButton::IEClick() {
  co_await engine::NextFrame();
  // Read at each press, since Layout changes the scale with the screen. A width of 1.185 shrinks
  // to 0.948 for 0.13 s and is then put back.
  m_scale = transform().localScale();
  m_pressed = true;
  transform().SetLocalScale({m_scale.x * 0.8f, m_scale.y * 0.8f, m_scale.z});
  co_await engine::WaitRealSeconds(0.13);
  transform().SetLocalScale(m_scale);
  m_pressed = false;
  // The callback is moved to a local first: it may hide the grid, which runs OnDisable on this
  // button and clears the member while the call is still going on. m_pressed is already false by
  // then, so OnDisable leaves the scale alone.
  UIZelk::DL_OnClickUI done = std::move(mDL_onClickUI);
  mDL_onClickUI = nullptr;
  if (done) done(me_buttonName);
}

}  // namespace Zelk::SDK::UI
