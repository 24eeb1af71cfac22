// The language list over the settings page: one button per offered language (its flag and its own
// name, in the map's order), the active one drawn active. A press on another language makes it active
// when the table can; back gives the whole overlay root the active language and lowers the list.
// The list is dragged when it is longer than the screen.
//
// Landscape: two columns (x ±0.55, y = (n div 2) × -0.25 - 0.61) at scale 1; portrait: one column
// (y = n × -0.25 - 0.68) at scale 0.64; measured from the page's top. Main thread only.
#pragma once
#include <vector>

#include "framework/ui/settings/sub_frame.h"

namespace Zelk::SDK::UI {

class ButtonSettingsLanguage;

class FrameSettingsLanguage final : public ASubFrame {
 public:
  engine::Transform* mh_transListButtonsLanguages = nullptr;
  std::vector<ButtonSettingsLanguage*> ml_buttonSetingLanguageItems;
  ButtonSettingsLanguage* mc_buttonSettingsLanguageActive = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;

  static FrameSettingsLanguage& Build(engine::GameObject& obj);
  void Init() override;
  void Show() override;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void SetOrientation(bool landscape);

 private:
  void MarkActive(int languageID);
  engine::Transform* m_listEnd = nullptr;
};

}  // namespace Zelk::SDK::UI
