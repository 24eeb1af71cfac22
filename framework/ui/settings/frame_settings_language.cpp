/*
 * Lists the offered languages as buttons in a masked window that can be dragged, and switches the
 * language in two stages. A press on an item changes the active language in Locales and the texts
 * of this list; the rest of the overlay follows when back hands the language to Layouts. Build
 * makes the items once from the table, MarkActive keeps the highlighted item in step with the
 * language, and SetOrientation places the items and moves the end marker that the scroll measures
 * by.
 */
#include "framework/ui/settings/frame_settings_language.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/scroll.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {

FrameSettingsLanguage& FrameSettingsLanguage::Build(engine::GameObject& obj) {
  using namespace settings;
  auto& f = obj.AddComponent<FrameSettingsLanguage>();
  f.BuildBase(kSubBackdrop);
  engine::GameObject& page = f.mh_rise->gameObject();
  f.mh_textTitle = &Label(Child(page, "Title", {0, 0, -0.02f}), kSubButtonText);
  f.mh_textTitle->SetBold(true);

  // The list scrolls in a masked window below the title.
  engine::GameObject& list = f.BuildDragArea("List", colour::kBackdrop, "Languages");
  f.mh_transListButtonsLanguages = &list.transform();

  int n = 0;
  if (Locales::mi_this) {
    for (const auto& [code, extra] : Locales::mi_this->languagesAvailable()) {
      engine::GameObject& item = Child(list, "Language_" + std::to_string(code), {0, 0, -0.01f});
      ButtonSettingsLanguage& b = ButtonSettingsLanguage::Build(item, code, kSubButtonBg);
      // All three drawn parts of an item need the mask setting; a part without it would stay
      // visible outside the window while the list is dragged.
      b.mh_sprBG.m_spRen->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
      b.mh_sprFlag.m_spRen->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
      b.m_textName->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
      f.ml_buttonSetingLanguageItems.push_back(&b);
      ++n;
    }
  }
  // An empty object that marks where the list ends. SetOrientation moves it below the last row,
  // and ResetPosition is given it as the end of the content.
  f.m_listEnd = &Child(list, "End").transform();
  return f;
}

void FrameSettingsLanguage::Init() {
  m_showSpeed = 1.8f;
  m_hideSpeed = 2.1f;
  MarkActive(Locales::mi_this ? Locales::mi_this->GetLanguage() : Locales::kEnglish);
  AFrame::Init();
}

void FrameSettingsLanguage::MarkActive(int languageID) {
  // Cleared first, so a language with no button in the list leaves no item active instead of a
  // stale one.
  mc_buttonSettingsLanguageActive = nullptr;
  for (ButtonSettingsLanguage* b : ml_buttonSetingLanguageItems) {
    const bool active = b->m_languageID == languageID;
    b->SetActiveLook(active);
    if (active) mc_buttonSettingsLanguageActive = b;
  }
}

void FrameSettingsLanguage::Show() {
  // An empty title means no language has been set on this frame yet, so the texts are filled
  // before the first showing.
  if (mh_textTitle->text().empty()) SetLanguage(Locales::mi_this ? Locales::mi_this->GetLanguage() : 10);
  ASubFrame::Show();
  m_scroll->ResetPosition(m_listEnd);
}

void FrameSettingsLanguage::OnClick(AButton& button) {
  if (&button == mc_butBack) {
    // A press while the list is still rising or falling is dropped, so Close is not started in the
    // middle of a movement.
    if (animating()) return;
    // The overlay gets the language even if it was not changed, and before the list starts to
    // close.
    if (Layouts::mi_this && Locales::mi_this) Layouts::mi_this->SetLanguage(Locales::mi_this->GetLanguage());
    Close();
    return;
  }
  auto* b = dynamic_cast<ButtonSettingsLanguage*>(&button);
  if (!b || b == mc_buttonSettingsLanguageActive || !Locales::mi_this) return;
  // SetLanguageActive answers with the language now in force. If that is not the one asked for,
  // the highlight and texts stay as they were.
  if (Locales::mi_this->SetLanguageActive(b->m_languageID) != b->m_languageID) return;
  MarkActive(b->m_languageID);
  SetLanguage(b->m_languageID);
}

void FrameSettingsLanguage::SetLanguage(int languageID) {
  mh_textTitle->SetLanguage(languageID);
  mh_textTitle->SetText(Locale("ButtonsLanguagelanChoose"));
  for (ButtonSettingsLanguage* b : ml_buttonSetingLanguageItems)
    b->m_textName->SetText(Locale("ButtonsLanguagelan" + std::to_string(b->m_languageID)));
}

void FrameSettingsLanguage::SetOrientation(bool landscape) {
  LayoutBase(landscape);
  const ILayout* root = Layouts::mi_this;
  // The screen size comes from the layout root; without it the title and items keep their places.
  if (!root) return;
  const engine::Vec2 screen = root->screenFullSize();
  const float titleY = 1 - (landscape ? 0.2f : 0.17f);
  mh_textTitle->SetFontSize(landscape ? 0.1f : 0.075f);
  mh_textTitle->transform().SetLocalPosition({0, titleY, -0.02f});
  // The window below the title, down to the screen's bottom edge.
  const float top = titleY - (landscape ? 0.12f : 0.1f);
  const float bottom = -1 + 0.04f;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  PlaceDragArea(top, bottom, screen.x - 0.1f, sprites ? sprites->rect_180_angle_0_pivol_center() : nullptr, 0,
                0, 0.12f);

  // Upright, the single column keeps its share of the screen's width (0.64 on a 16:9 phone), so the
  // names stay readable on a wider screen.
  const float scale = landscape ? 1.0f : std::min(1.0f, 0.64f * screen.x / (9.0f / 8));
  int n = 0;
  for (ButtonSettingsLanguage* b : ml_buttonSetingLanguageItems) {
    // The first column is where lines start: left, or right right to left.
    const float x = landscape ? ReadingSide() * (n % 2 == 0 ? -0.55f : 0.55f) : 0;
    // In landscape items 4 and 5 share row 2, at y -0.5; upright at scale 0.64 item 2 is at -0.32.
    // The next line lowers each by 0.14 times the scale, since items are placed by their centre:
    // half the height of 0.2 plus a margin of 0.04.
    const float y = landscape ? static_cast<float>(n / 2) * -0.25f : static_cast<float>(n) * -0.25f * scale;
    b->transform().SetLocalPosition({x, y - 0.14f * scale, -0.01f});
    b->transform().SetLocalScale(scale);
    if (sprites) b->mh_sprBG.SetSprite(sprites->rect_180_angle_34_pivol_center());
    b->mh_sprBG.SetSize({0.84f, 0.2f});
    b->PlaceParts();
    ++n;
  }
  // An odd item still needs a row of its own: five languages make three rows in landscape.
  const int rows = landscape ? (n + 1) / 2 : n;
  m_listEnd->SetLocalPosition({0, static_cast<float>(rows) * -0.25f * scale, 0});
  // The end marker and the window have just moved, so the scroll is reset against the new length.
  m_scroll->ResetPosition(m_listEnd);
}

}  // namespace Zelk::SDK::UI
