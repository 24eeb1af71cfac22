// The settings overlay's buttons. Every kind carries what it does (me_button) and bounces when pressed
// (the AButton press: a press during the bounce is ignored, the callback runs once at its end).
//
//   ButtonSetting       a rounded button with a label (and an optional icon)
//   ButtonSettingFrame  a tab along the top bar: label and underline, active while its frame is in front
//   ButtonSettingsLanguage  one language of the language list: flag and the language's own name
//
// The switch is in button_setting_switch.h. Main thread only.
#pragma once
#include "framework/ui/a_view.h"
#include "framework/ui/settings/e_button_settings.h"
#include "framework/ui/z_image.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Zelk::SDK::UI {

class AButtonSetting : public AButton {
 public:
  // The part that bounces is AButton::mh_bounce (a child holding the picture and the label).
  EButtonSettings me_button = EButtonSettings::_NONE;
};

class ButtonSetting : public AButtonSetting {
 public:
  ZImageWithBox mc_yIamgeWhithBox;
  engine::TextMesh* mh_text = nullptr;
  ZImage m_icon;              // may be empty
  engine::Vec2 m_size{0, 0};  // the size last given

  // A button on `obj`: background and tap area of `size`, a label, an icon when `withIcon`.
  static ButtonSetting& Build(engine::GameObject& obj, EButtonSettings kind, engine::Vec2 size, int order,
                              bool withIcon = false);
  void SetSize(engine::Vec2 size);
  // The label at its size, or smaller (to the readable size) so that its lines stay on the button.
  void FitLabel();
  // Draws the button in the active or the disabled colour (its label; the background stays light).
  void SetActiveLook(bool active);
};

class ButtonSettingFrame : public AButtonSetting {
 public:
  engine::TextMesh* mh_textName = nullptr;
  ZImage mh_spRenLine;
  engine::BoxCollider2D* mh_boxCollider = nullptr;

  static ButtonSettingFrame& Build(engine::GameObject& obj, EButtonSettings kind);
  // Active: the tab of the frame in front (active colour, cannot be pressed); else disabled, pressable.
  void SetActive(bool active);
};

class ButtonSettingsLanguage : public AButtonSetting {
 public:
  ZImageWithBox mh_sprBG;
  ZImage mh_sprFlag;
  engine::TextMesh* m_textName = nullptr;
  int m_languageID = 10;

  static ButtonSettingsLanguage& Build(engine::GameObject& obj, int languageID, int order);
  void SetActiveLook(bool active);
  // Flag and name in the reading direction.
  void PlaceParts();
};

}  // namespace Zelk::SDK::UI
