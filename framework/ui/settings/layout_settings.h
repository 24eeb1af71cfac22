// The settings overlay: the framework's grown-up area. A full-screen page with tabs along the top bar,
// a "play" button that closes it, and frames swapped inside (Frames): always the parental gate first,
// then the settings (music, sound, language, more games, site, rate) and the legal pages.
//
//   LayoutSettings* s = LayoutSettings::Create();   // once: built through CreateLayout("LayoutSettings", 4)
//   s->Show([](bool status) { /* false: the game is covered; true: it is back */ }, [] { /* closed */ });
//
// Opening: the banner and its background are hidden, the full-screen blocker goes on, the screen fades
// to black; at black onZelkSettingClosed(false), the overlay appears, the fade clears and the gate is
// shown. A right answer opens the settings frame; back on the gate closes. Closing fades to black,
// hides the overlay, calls onZelkSettingClosed(true), clears, shows the banner again, lifts the blocker
// and calls onZelkFinish(). The tabs and the play button answer only once the gate was passed.
// Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "framework/core/zelk_interfaces.h"
#include "framework/ui/a_view.h"
#include "framework/ui/settings/e_button_settings.h"
#include "framework/ui/z_image.h"

namespace Zelk::SDK::UI {

class Frames;
class ButtonSetting;
class ButtonSettingFrame;

class ILayoutSettings {
 public:
  virtual ~ILayoutSettings() = default;
  virtual void Show(DL_OnZelkSettingClosed _onZelkSettingClosed, DL_OnZelkDone _onZelkFinish) = 0;
  virtual void SetTitleTexts(const std::string& _title1, const std::string& _title2) = 0;
};

class LayoutSettings final : public ALayout, public ILayoutSettings {
 public:
  static inline LayoutSettings* mi_this = nullptr;
  static constexpr const char* kName = "LayoutSettings";

  Frames* mc_frames = nullptr;
  engine::Transform* mh_transLeft = nullptr;
  engine::Transform* mh_transRight = nullptr;
  ZImage mc_ysBgFon, mc_ysTopBg;
  engine::Transform* mh_transLineCenter = nullptr;
  ZImage mc_ysLineCenter;
  engine::Transform* mh_transButPlay = nullptr;
  ButtonSetting* mc_ysButPlay = nullptr;
  ButtonSettingFrame* mc_buttonFrameActive = nullptr;
  std::vector<ButtonSettingFrame*> ml_buttonFrame;  // settings, legal, support

  // The single overlay, built, registered with the layout root and hidden on the first call. Null
  // (logged) without a layout root.
  static LayoutSettings* Create();
  // The object's content (the CreateLayout builder).
  static LayoutSettings& Build(engine::GameObject& obj);

  ~LayoutSettings() override;
  void Init();
  using ALayout::Show;
  void Show(DL_OnZelkSettingClosed _onZelkSettingClosed, DL_OnZelkDone _onZelkFinish) override;
  void SetTitleTexts(const std::string&, const std::string&) override {}
  // Closes the overlay (fade, callbacks); nothing when it is not open.
  void Hide() override;
  void OnResultParentControl(bool _isStatus);
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }

  // Open from Show until the closing callbacks have run.
  bool open() const { return m_open; }
  bool unlocked() const { return m_unlocked; }
  bool landscape() const { return m_landscape; }
  // The tab that brings `frame` to the front, or null.
  ButtonSettingFrame* TabOf(EButtonSettings frame) const;

 private:
  void Layout(bool landscape);
  void SpaceTabs();
  void PlacePlay();
  void OpenAtBlack();
  void CloseAtBlack();
  void Closed();

  DL_OnZelkSettingClosed mDl_onZelkSettingClosed;
  DL_OnZelkDone mDL_onZelkFinish;
  bool m_open = false;
  bool m_closing = false;
  bool m_unlocked = false;
  bool m_landscape = true;
  bool m_rightToLeft = false;  // the language reads right to left: tabs from the right, play on the left
};

}  // namespace Zelk::SDK::UI
