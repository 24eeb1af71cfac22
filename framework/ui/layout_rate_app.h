// The rate dialog: "Rate now!" with five tappable stars on a panel, over a dimmed screen. Made once,
// on first use, by the facade's RateApp, and kept.
//
//   if (!LayoutRateApp::Create()->Show(onAnswer)) { /* an earlier request is still open */ }
//
// While it is up the usage timer does not count and the game gets no taps. How it ends:
//   a star         the stars up to it light, and a moment later Hide(_YES) when it is at least the
//                  server's least star count for the store (TRate; 2 until the server says), else
//                  Hide(_NO). The dialog never opens the store itself: that stays on the grown-up path.
//   the close "x", the back key   Hide(_LAITER): asked again on a later request.
// Hide(response) answers the caller once, runs the usage timer again and reports the response to the
// server (its answer sets the next rate question, TRate). A tap on the panel itself steps the dialog's
// own title language (a check of the built-in titles).
//
// Main thread only.
#pragma once
#include <array>

#include "framework/core/zelk_interfaces.h"
#include "framework/ui/a_view.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/z_image.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace Zelk::SDK::UI {

class ButtonAdUnits;

class ILayoutRateApp {
 public:
  virtual ~ILayoutRateApp() = default;
  // False, changing nothing, while an earlier request is unanswered.
  virtual bool Show(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void Hide(EButtonResponse _eButtonResponse) = 0;
};

// One of the five stars; `m_count` is how many stars choosing it gives (1..5). Clicks at once.
class RateStar final : public AButton {
 public:
  int m_count = 1;
  void Click(OnClick _onClick) override;
};

class LayoutRateApp final : public ALayout, public ILayoutRateApp {
 public:
  static inline ILayoutRateApp* mi_this = nullptr;
  static constexpr const char* kName = "LayoutRateApp";
  static constexpr const char* kStarFolder = "Zelk/Services/Frames/Rate/Stars/";
  static constexpr int kStars = 5;
  // How long the chosen stars stay lit before the dialog closes.
  static constexpr float kChosenSeconds = 0.45f;

  // The dialog, made hidden on first use (through the layout root) and then kept. Null without a root.
  static LayoutRateApp* Create();
  // The answer a choice of `stars` gives, with the server's least star count for the store.
  static EButtonResponse ResponseForStars(int stars);

  ~LayoutRateApp() override;

  bool Show(DL_OnButtonResponce _onButtonResponce) override;
  void Hide(EButtonResponse _eButtonResponse) override;
  // Hides the overlay only.
  void Hide() override;
  void OnClick(AButton& _button) override;
  void SetOrientationPortrait() override { Layout(true); }
  void SetOrientationLandscape() override { Layout(false); }

  bool pending() const { return static_cast<bool>(mDL_onButtonResponce_RateApp); }
  bool isPortrait() const { return m_isPortrait; }
  int systemLanguage() const { return m_systemLanguage; }
  int titleFontSize() const { return m_titleFontSize; }
  engine::TextMesh* title() const { return mh_textTitle; }
  RateStar* star(int n) const { return mm_stars[static_cast<std::size_t>(n)]; }
  ButtonAdUnits* panelButton() const { return mh_butPanel; }
  ButtonAdUnits* closeButton() const { return mh_butClose; }

 protected:
  void Update() override;

 private:
  friend struct DialogParts;  // builds it: Create, then Init
  void Init();
  void Layout(bool portrait);
  void LightStars(int count);
  void Choose(int stars);

  ZImageWithBox mh_spRenBG;
  ZImage mh_spRenTitle;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::Transform* mh_transObjStars = nullptr;
  std::array<engine::SpriteRenderer*, kStars> mhl_spRenStars{};
  DL_OnButtonResponce mDL_onButtonResponce_RateApp;
  bool m_isPortrait = true;
  int m_systemLanguage = 10;

  ZImageWithBox m_fon;
  engine::Transform* mh_body = nullptr;
  engine::Transform* m_popBody = nullptr;
  PopUp m_pop;
  ButtonAdUnits* mh_butPanel = nullptr;
  ButtonAdUnits* mh_butClose = nullptr;
  ZImage m_closeImage;
  std::array<RateStar*, kStars> mm_stars{};
  std::array<engine::SpritePtr, kStars> m_starPictures{};
  int m_titleFontSize = 40;
  int m_chosen = 0;     // stars chosen and shown lit before closing; 0: none
  float m_closeIn = 0;  // seconds until then
};

}  // namespace Zelk::SDK::UI
