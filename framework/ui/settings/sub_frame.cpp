/*
 * Builds, animates and feeds input to a page that slides up over a settings frame. BuildBase has
 * to run first, because LayoutBase, Show and both animations use the objects it makes; a page with
 * a drag area also needs BuildDragArea before PlaceDragArea. Show and Close start a routine under
 * kAnimation that drives Place with a time between 0 and 1, and Update ignores input while the
 * page is animating. After that Update leaves a press to AView or, on the drag area, keeps its own
 * press state until the finger lifts or drags.
 */
#include "framework/ui/settings/sub_frame.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/layouts.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/scroll.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {
namespace {

constexpr float kDragSlop = 0.025f;  // world units a press moves before it counts as a drag

const engine::AnimationCurve& PopUp() {
  // Stands in while there is no layout root: the page then moves at an even speed.
  static const engine::AnimationCurve line = engine::AnimationCurve::Line(0, 0, 1, 1);
  return Layouts::mi_this ? Layouts::mi_this->acShowPopUp() : line;
}

}  // namespace

void ASubFrame::BuildBase(int order) {
  using namespace settings;
  engine::GameObject& bg = Child(gameObject(), "Background", {0, 0, 0});
  mc_ysBgFon =
      ZImageWithBox(Image(bg, order, colour::kBackdrop).m_spRen, &bg.AddComponent<engine::BoxCollider2D>());
  mh_rise = &Child(gameObject(), "Page", {0, 0, -0.01f}).transform();
  engine::GameObject& back = Child(mh_rise->gameObject(), "Page_back", {0, 0, -0.05f});
  mh_transButBack = &back.transform();
  back.AddComponent<engine::BoxCollider2D>();
  auto& b = back.AddComponent<AButtonSetting>();
  b.me_button = EButtonSettings::_BACK;
  engine::GameObject& face = Child(back, "Face");
  b.mh_bounce = &face.transform();
  // Four orders above the backdrop: order 40 (kSubBackdrop) puts the face at 44, level with
  // kSubButtonText.
  mc_ysButBack = Image(face, order + 4);
  mc_butBack = &b;
}

engine::GameObject& ASubFrame::BuildDragArea(const char* name, engine::Color color, const char* contentName) {
  using namespace settings;
  engine::GameObject& area = Child(mh_rise->gameObject(), name, {0, 0, -0.01f});
  m_dragArea =
      ZImageWithBox(Image(area, kSubPanel, color).m_spRen, &area.AddComponent<engine::BoxCollider2D>());
  auto& mask = area.AddComponent<engine::SpriteMask>();
  const int layer = engine::SortingLayers::ValueOf(Layouts::kSortingLayer);
  // The range runs from 41, one below kSubButtonBg, to 44, kSubButtonText, so a button's
  // background, icon and text are cut at the window's edge while the backdrop at 40 stays outside
  // it.
  mask.SetCustomRange(layer, kSubButtonBg - 1, layer, kSubButtonText);
  m_dragTop = &Child(area, "Top").transform();
  m_dragBottom = &Child(area, "Bottom").transform();
  engine::GameObject& content = Child(m_dragTop->gameObject(), contentName);
  m_scroll = &area.AddComponent<Scroll>();
  m_scroll->mh_transFrameLegalDetails = m_dragBottom;
  m_scroll->mh_transScroll = &content.transform();
  return content;
}

void ASubFrame::PlaceDragArea(float top, float bottom, float width, engine::SpritePtr sprite, float maskInset,
                              float topPad, float bottomPad) {
  // With top 0.6 and bottom -0.8 the window is 1.4 high and centred at -0.1; the two markers below
  // are placed from that centre, at 0.7 and -0.7 before pads and scroll constants.
  const engine::Vec2 area{width, top - bottom};
  engine::Transform& a = m_dragArea.m_spRen->transform();
  a.SetLocalPosition({0, (top + bottom) / 2, -0.01f});
  m_dragArea.SetSprite(std::move(sprite));
  m_dragArea.SetSize(area);
  a.gameObject().GetComponent<engine::SpriteMask>()->SetRect(area - engine::Vec2(0, maskInset));
  // Content y kTopY (the scroll's rest) puts the content's top topPad under the window's top.
  m_dragTop->SetLocalPosition({0, area.y / 2 - topPad - Scroll::kTopY, 0});
  m_dragBottom->SetLocalPosition({0, -area.y / 2 + bottomPad - Scroll::kBottomMargin, 0});
}

void ASubFrame::LayoutBase(bool landscape) {
  const ILayout* root = Layouts::mi_this;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  if (!root || !sprites) return;
  mc_ysBgFon.SetSprite(sprites->rect_180_angle_0_pivol_center());
  mc_ysBgFon.SetSize(root->screenFullSize() + engine::Vec2(settings::kBleed, settings::kBleed));
  // The picture is 0.1 wide in landscape and 0.08 in portrait; the collider further down is 2.2
  // times that, 0.22 or 0.176.
  const float size = landscape ? 0.1f : 0.08f;
  const float inset = landscape ? 0.233f : 0.08f;
  mc_ysButBack.SetSprite(sprites->exit());
  mc_ysButBack.SetSize({size, size});
  // In the top corner where a line ends: the right, or the left right to left.
  mh_transButBack->SetLocalPosition(
      {ReadingSide() * (-root->xLeft() - inset), 1 - (landscape ? 0.233f : 0.12f), -0.05f});
  // A grown-up's finger needs more than the little cross.
  mh_transButBack->gameObject().GetComponent<engine::BoxCollider2D>()->SetSize({size * 2.2f, size * 2.2f});
}

void ASubFrame::Show() {
  AFrame::Show();
  m_pressed = m_dragging = false;
  mh_transButBack->gameObject().SetActive(false);
  Place(0, PopUp());
  StartRoutine(kAnimation, IEShow());
}

void ASubFrame::Close() {
  // A second tap during the descent is dropped here, so OnClosing and mDL_onHidden run once per
  // closing.
  if (m_isPause || animating()) return;
  OnClosing();
  mh_transButBack->gameObject().SetActive(false);
  StartRoutine(kAnimation, IEHide());
}

void ASubFrame::Place(float t, const engine::AnimationCurve& curve) {
  engine::Color c = settings::colour::kBackdrop;
  c.a = t;
  mc_ysBgFon.SetColor(c);
  const engine::Vec3 p = mh_rise->localPosition();
  // A curve value of 0 puts the page 2 units down, 0.5 puts it 1 down and 1 brings it to rest at
  // 0.
  mh_rise->SetLocalPosition({p.x, 2 * (curve.Evaluate(t) - 1), p.z});
}

engine::Routine ASubFrame::IEShow() {
  // Unscaled time keeps the page moving when the game's time is stopped. At the default 1.8 per
  // second the rise takes about 0.56 s.
  for (float t = 0; t < 1; t += m_showSpeed * engine::Time::unscaledDeltaTime()) {
    Place(t, PopUp());
    co_await engine::NextFrame();
  }
  // The loop ends without drawing time 1, and the pop-up curve need not end at exactly 1; the
  // straight line sets y to 0.
  Place(1, engine::AnimationCurve::Line(0, 0, 1, 1));
  mh_transButBack->gameObject().SetActive(true);
  OnShown();
}

engine::Routine ASubFrame::IEHide() {
  for (float t = 1; t > 0; t -= m_hideSpeed * engine::Time::unscaledDeltaTime()) {
    Place(t, PopUp());
    co_await engine::NextFrame();
  }
  Place(0, PopUp());
  // The page is hidden before the callback, so the frame underneath takes over only once this one
  // is out of the way.
  AFrame::Hide();
  if (mDL_onHidden) mDL_onHidden();
}

void ASubFrame::Update() {
  if (m_isPause || animating()) return;
  engine::Camera* cam = Layouts::mi_this ? Layouts::mi_this->camera() : engine::Camera::main();
  if (!cam || !engine::Physics2D::system()) return;
  const engine::Vec2 px = engine::Input::pointerPosition();
  const engine::Vec3 w = cam->ScreenToWorld({px.x, px.y, 0});
  if (m_pressed) {
    if (engine::Input::pointerHeld() && !engine::Input::pointerReleased()) {
      if (!m_dragging && std::fabs(w.y - m_pressY) > kDragSlop) {
        m_dragging = true;
        // Starts from the height of the press, not the current one, so the travel inside the slop
        // counts too.
        m_scroll->Down(m_pressY);
      }
      if (m_dragging) m_scroll->Moving(w.y);
      return;
    }
    // The press state is cleared before Click, and a drag never clicks, even if it ends over the
    // button it began on.
    m_pressed = false;
    const bool dragged = m_dragging;
    m_dragging = false;
    AButton* button = m_pressButton;
    m_pressButton = nullptr;
    if (!dragged && button) button->Click([this](AButton& b) { OnClick(b); });
    return;
  }
  if (!engine::Input::pointerPressed()) return;
  // Buttons lie over the drag area and would hide it from a single hit test, so every collider
  // under the point is searched for this page's Scroll.
  bool onScroll = false;
  if (m_scroll)
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({w.x, w.y}))
      if (c->gameObject().GetComponent<Scroll>() == m_scroll) onScroll = true;
  if (!onScroll) {
    AView::Update();
    return;
  }
  // On the drag area: a button is pressed on release, unless the finger dragged.
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({w.x, w.y});
  AButton* button = hit ? hit->gameObject().GetComponent<AButton>() : nullptr;
  // A button that belongs to another view is dropped, but the press can still turn into a drag.
  if (button && button->gameObject().GetComponentInParent<AView>() != this) button = nullptr;
  m_pressed = true;
  m_pressY = w.y;
  m_pressButton = button;
}

}  // namespace Zelk::SDK::UI
