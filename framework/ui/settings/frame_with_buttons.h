// A frame with a column of buttons under its tab (settings, legal, profile, support): showing it makes
// its tab the active one, hiding it lets the tab be pressed again. The column sits at local y -0.2 with
// scale 0.7 in portrait and at 0 with scale 1 in landscape; its buttons are rounded, 0.89 x 0.2.
// Main thread only.
#pragma once
#include <vector>

#include "framework/ui/settings/a_frame.h"

namespace Zelk::SDK::UI {

class ButtonSetting;
class ButtonSettingFrame;

class AFrameWithButtons : public AFrame {
 public:
  static constexpr float kButtonW = 0.89f;
  static constexpr float kButtonH = 0.2f;

  engine::Transform* mh_transButtons = nullptr;
  ButtonSettingFrame* mc_buttonSettingFrame = nullptr;
  std::vector<ButtonSetting*> mmh_buttons;

  void Show() override;
  void Hide() override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }

 protected:
  // Makes the column and one button per (kind, label key).
  void BuildButtons(const std::vector<std::pair<EButtonSettings, std::string>>& buttons, bool withIcons);
  // Where each element of the column stands (in column units) in this orientation.
  virtual engine::Vec2 Slot(size_t index, bool landscape) const;
  virtual void Layout(bool landscape);
  bool m_landscape = true;

 private:
  std::vector<std::string> m_keys;
};

}  // namespace Zelk::SDK::UI
