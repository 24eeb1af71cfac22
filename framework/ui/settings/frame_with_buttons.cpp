/*
 * Builds a column of labelled buttons and keeps its texts, places and tab in step with the frame.
 * BuildButtons fills the column once; after that SetLanguage renames the buttons and Layout places
 * them, asking the virtual Slot where each visible one goes, so a derived page can change the
 * arrangement without repeating the loop.
 */
#include "framework/ui/settings/frame_with_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layouts.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {

void AFrameWithButtons::BuildButtons(const std::vector<std::pair<EButtonSettings, std::string>>& buttons,
                                     bool withIcons) {
  engine::GameObject& column = settings::Child(gameObject(), "Buttons");
  mh_transButtons = &column.transform();
  for (const auto& [kind, key] : buttons) {
    engine::GameObject& obj = settings::Child(column, "Button_" + key, {0, 0, -0.01f});
    ButtonSetting& b = ButtonSetting::Build(obj, kind, {kButtonW, kButtonH}, settings::kButtonBg, withIcons);
    if (Frames::mi_this) b.mac_buttonClick = &Frames::mi_this->acButtonClick();
    b.SetActiveLook(true);
    // mmh_buttons and m_keys are filled together and must stay the same length and order:
    // SetLanguage pairs them by index.
    mmh_buttons.push_back(&b);
    m_keys.push_back(key);
  }
}

void AFrameWithButtons::Show() {
  AFrame::Show();
  // A frame may have no tab; the overlay gives the profile page none.
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive(true);
}

void AFrameWithButtons::Hide() {
  AFrame::Hide();
  if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive(false);
}

void AFrameWithButtons::SetLanguage(int languageID) {
  for (size_t i = 0; i < mmh_buttons.size(); ++i) {
    mmh_buttons[i]->mh_text->SetLanguage(languageID);
    mmh_buttons[i]->mh_text->SetText(Locale(m_keys[i]));
    mmh_buttons[i]->FitLabel();
  }
}

engine::Vec2 AFrameWithButtons::Slot(size_t index, bool) const {
  // The first three buttons stand at 0.3, 0.02 and -0.26.
  return {0, 0.3f - static_cast<float>(index) * 0.28f};
}

void AFrameWithButtons::Layout(bool landscape) {
  m_landscape = landscape;
  if (!mh_transButtons) return;
  mh_transButtons->SetLocalPosition({0, landscape ? 0.0f : -0.2f, 0});
  mh_transButtons->SetLocalScale(landscape ? 1.0f : 0.7f);
  // A hidden button leaves no gap: the ones after it move up.
  size_t slot = 0;
  for (ButtonSetting* b : mmh_buttons) {
    // activeSelf, not the state in the hierarchy: a frame can be laid out while it is hidden
    // itself, and then every button would count as inactive.
    if (!b->gameObject().activeSelf()) continue;
    const engine::Vec2 at = Slot(slot++, landscape);
    b->transform().SetLocalPosition({at.x, at.y, -0.01f});
    b->SetSize({kButtonW, kButtonH});
  }
}

}  // namespace Zelk::SDK::UI
