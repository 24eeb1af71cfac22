/*
 * Assembles the overlay's buttons from a tap collider on the object and a child "Face" that
 * carries the visible parts and bounces, so the tap area stays still under the animation. Colours
 * come from the layout root, with fixed ones when there is none; without the shared sprites the
 * pictures stay unset. The reading direction is applied only while parts are being placed, so
 * after a change of language a button mirrors when SetSize or PlaceParts runs again.
 */
#include "framework/ui/settings/button_setting.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {
namespace {

constexpr float kLine = 0.005f;  // the tab's underline

engine::Color Active() {
  return Layouts::mi_this ? Layouts::mi_this->GetButtonColorActive() : engine::Color{0.149f, 0.49f, 0.91f, 1};
}
engine::Color Disabled() {
  return Layouts::mi_this ? Layouts::mi_this->GetButtonColorDisabled()
                          : engine::Color{0.627f, 0.682f, 0.878f, 1};
}
engine::SpritePtr Rounded() {
  return Layouts::mi_settingsSprites ? Layouts::mi_settingsSprites->rect_180_angle_34_pivol_center()
                                     : nullptr;
}

// A button of kind B on `obj`: its tap area, and a rounded background on the child that bounces.
template <class B>
B& RoundedButton(engine::GameObject& obj, int order, ZImageWithBox B::*background) {
  using namespace settings;
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  auto& b = obj.AddComponent<B>();
  engine::GameObject& face = Child(obj, "Face");
  b.mh_bounce = &face.transform();
  // The picture sits on the bouncing face but is paired with the box on the parent, so that one
  // SetSize on the pair serves both background and tap area.
  b.*background = ZImageWithBox(Image(face, order, colour::kButton).m_spRen, &box);
  (b.*background).SetSprite(Rounded());
  return b;
}

}  // namespace

ButtonSetting& ButtonSetting::Build(engine::GameObject& obj, EButtonSettings kind, engine::Vec2 size,
                                    int order, bool withIcon) {
  using namespace settings;
  auto& b = RoundedButton(obj, order, &ButtonSetting::mc_yIamgeWhithBox);
  b.me_button = kind;
  engine::GameObject& face = b.mh_bounce->gameObject();
  b.mh_text = &Label(Child(face, "Label"), order + 2);
  b.mh_text->SetBold(true);
  // Without an icon m_icon keeps a null m_spRen, which SetSize tests to decide whether the label
  // has to make room.
  if (withIcon) b.m_icon = Image(Child(face, "Icon"), order + 1, colour::kText);
  // Comes last because it places the label and icon made above. The label has no text yet, so
  // FitLabel has to run again once the text is set.
  b.SetSize(size);
  return b;
}

void ButtonSetting::SetSize(engine::Vec2 size) {
  m_size = size;
  mc_yIamgeWhithBox.SetSprite(Rounded());
  mc_yIamgeWhithBox.SetSize(size);
  const float iconSize = size.y * 0.62f;
  // The icon stands before the label: on the left, or on the right right to left.
  const float side = ReadingSide();
  if (m_icon.m_spRen) {
    m_icon.SetSize({iconSize, iconSize});
    m_icon.m_spRen->transform().SetLocalPosition({side * (-size.x / 2 + size.y * 0.55f), 0, 0});
  }
  if (mh_text) {
    // With an icon the label is centred in the room the icon leaves.
    const float shift = m_icon.m_spRen ? size.y * 0.4f : 0;
    mh_text->transform().SetLocalPosition({side * shift, 0, 0});
    mh_text->SetWrapWidth(size.x - 2 * shift - size.y * 0.4f);
  }
  FitLabel();
}

void ButtonSetting::FitLabel() {
  // Written as a negated comparison so that a size not yet given (0), a negative one and NaN all
  // stop here.
  if (!mh_text || !(m_size.y > 0)) return;
  // Back to the full size before fitting, or a label once shrunk for a long text would stay small
  // for a short one. A height of 0.2 starts at 0.072 and may fill 0.18 of the button, times its
  // world scale.
  mh_text->SetFontSize(m_size.y * 0.36f);
  const float scale =
      std::fabs(mc_yIamgeWhithBox.m_spRen ? mc_yIamgeWhithBox.m_spRen->transform().lossyScale().y : 1);
  DialogParts::FitHeight(*mh_text, m_size.y * 0.9f * scale);
}

void ButtonSetting::SetActiveLook(bool active) {
  const engine::Color c = active ? Active() : Disabled();
  if (mh_text) mh_text->SetColor(c);
  m_icon.SetColor(c);
}

ButtonSettingFrame& ButtonSettingFrame::Build(engine::GameObject& obj, EButtonSettings kind) {
  using namespace settings;
  auto& tab = obj.AddComponent<ButtonSettingFrame>();
  tab.me_button = kind;
  tab.mh_boxCollider = &obj.AddComponent<engine::BoxCollider2D>();
  engine::GameObject& face = Child(obj, "Face");
  tab.mh_bounce = &face.transform();
  tab.mh_textName = &Label(face, kButtonText, engine::HAlign::Left);
  tab.mh_textName->SetBold(true);
  tab.mh_spRenLine = Image(Child(face, "Line"), kButtonText);
  if (Layouts::mi_settingsSprites)
    tab.mh_spRenLine.SetSprite(Layouts::mi_settingsSprites->rect_180_angle_0_pivol_topLeft());
  tab.SetActive(false);
  return tab;
}

void ButtonSettingFrame::SetActive(bool active) {
  const engine::Color c = active ? Active() : Disabled();
  if (mh_textName) mh_textName->SetColor(c);
  mh_spRenLine.SetColor(c);
  mh_spRenLine.SetActive(active);
  if (mh_boxCollider) mh_boxCollider->SetEnabled(!active);
  if (mh_textName && mh_spRenLine.m_spRen) {
    // The underline is measured from the label as it is now, so SetActive has to be called again
    // after the text or font size changes. Label and line both start at x 0: the label is left
    // aligned and the line's sprite has its pivot at the top left.
    const float width =
        Layouts::mi_this ? Layouts::mi_this->GetTextMeshWidth(*mh_textName) : mh_textName->preferredWidth();
    mh_spRenLine.SetSize({width, kLine});
    mh_spRenLine.m_spRen->transform().SetLocalPosition({0, -mh_textName->fontSize() * 0.75f, 0});
  }
}

ButtonSettingsLanguage& ButtonSettingsLanguage::Build(engine::GameObject& obj, int languageID, int order) {
  using namespace settings;
  auto& b = RoundedButton(obj, order, &ButtonSettingsLanguage::mh_sprBG);
  b.m_languageID = languageID;
  engine::GameObject& face = b.mh_bounce->gameObject();
  b.mh_sprBG.SetSize({0.84f, 0.2f});
  b.mh_sprFlag = Image(Child(face, "Flag"), order + 1);
  b.mh_sprFlag.SetSprite(Locales::mi_this ? Locales::mi_this->GetLanguageFlag(languageID) : nullptr);
  b.mh_sprFlag.SetSize({0.15f, 0.1f});
  b.m_textName = &Label(Child(face, "Name"), order + 2);
  b.m_textName->SetFontSize(0.065f);
  b.m_textName->SetBold(true);
  // Follows the language the button offers, not the one in force, since the name is written in its
  // own language.
  b.m_textName->SetLanguage(languageID);
  b.m_textName->SetWrapWidth(0.56f);
  b.PlaceParts();
  return b;
}

void ButtonSettingsLanguage::PlaceParts() {
  // The flag before the name: on the left, or on the right right to left.
  const float side = ReadingSide();
  // On the 0.84 wide button the flag covers -0.375 to -0.225 and the name's 0.56 of wrap width
  // covers -0.21 to 0.35, so the two do not touch. Changing one of these numbers means checking
  // the others.
  mh_sprFlag.m_spRen->transform().SetLocalPosition({side * -0.3f, 0, 0});
  m_textName->transform().SetLocalPosition({side * 0.07f, 0, 0});
}

void ButtonSettingsLanguage::SetActiveLook(bool active) {
  // Every language can be picked: the others look like any button of the overlay (ink on white), the
  // one in force stands out in the bar's pink.
  if (m_textName) m_textName->SetColor(active ? settings::colour::kLight : settings::colour::kText);
  mh_sprBG.SetColor(active ? settings::colour::kBar : settings::colour::kButton);
}

}  // namespace Zelk::SDK::UI
