// The settings page: the music and sound switches (set from the facade's state on every showing, each
// press stored at once), the language button (active only when more than one language is offered; it
// opens the language list, and the page takes no taps until the list closes), more games, the web
// site and rate-the-app (the facade's MoreGames, OpenSite, RateAppGotoMarket). Main thread only.
#pragma once
#include "framework/ui/settings/frame_with_buttons.h"
#include "framework/ui/z_image.h"

namespace Zelk::SDK::UI {

class ButtonSettingSwitch;
class FrameSettingsLanguage;

class IFrameSettings {
 public:
  virtual ~IFrameSettings() = default;
  virtual void OnHideFrameLanguage() = 0;
};

class FrameSettings final : public AFrameWithButtons, public IFrameSettings {
 public:
  static inline FrameSettings* mi_this = nullptr;

  FrameSettingsLanguage* mc_frameSettingsLanguage = nullptr;
  ButtonSettingSwitch* mc_butMusic = nullptr;
  ButtonSettingSwitch* mc_butSound = nullptr;
  ZImage mh_butLanguageFlag;

  static FrameSettings& Build(engine::GameObject& obj);
  ~FrameSettings() override;

  void Init() override;
  void Show() override;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void OnHideFrameLanguage() override;
  // More than one language is offered.
  static bool LanguageChoice();
  ButtonSetting* button(EButtonSettings kind) const;

 protected:
  engine::Vec2 Slot(size_t index, bool landscape) const override;
  void Layout(bool landscape) override;

 private:
  void PlaceLanguageFlag();
};

}  // namespace Zelk::SDK::UI
