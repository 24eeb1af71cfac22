// The quit dialog: "do you really want to leave?" over a dimmed screen, with a quit and a continue
// button. Its texts are built in and follow the device's system language (not the framework's language
// setting). Made once, on first use, by the facade's AppQuitTry, and kept.
//
//   LayoutAppQuit::Create()->Show([](EButtonResponse r) { if (r == EButtonResponse::_YES) quit(); });
//   // quit: hidden, then _YES; continue (or the back key): hidden, then _LAITER
//
// While it is up the full-screen touch blocker keeps taps from the game. The callback is kept after it
// answers; a later Show replaces it. Main thread only.
#pragma once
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

class ILayoutAppQuit {
 public:
  virtual ~ILayoutAppQuit() = default;
  virtual void Show(DL_OnButtonResponce _onButtonResponce) = 0;
};

class LayoutAppQuit final : public ALayout, public ILayoutAppQuit {
 public:
  static inline ILayoutAppQuit* mi_this = nullptr;
  static constexpr const char* kName = "LayoutAppQuit";
  // Font sizes are points of a 500-point unit: 500 is one scene unit high.
  static constexpr float kPointsPerUnit = 500;
  // A button's pill reaches this much of its font size past the text on each side (less when the gap
  // between the buttons is narrow).
  static constexpr float kPillPad = 0.3f;

  // The dialog, made hidden on first use (through the layout root) and then kept. Null without a root.
  static LayoutAppQuit* Create();

  ~LayoutAppQuit() override;

  void Show(DL_OnButtonResponce _onButtonResponce) override;
  void Hide() override;
  void OnClick(AButton& _button) override;
  // The system language decides; the framework's language is not used.
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }
  // The question at `fontSize` points, made smaller when its widest word needs more than the panel has.
  void SetSizetitle2(int fontSize);

  bool showing() const;
  int questionFontSize() const { return m_questionFontSize; }
  engine::TextMesh* title() const { return mh_textTitle1; }
  engine::TextMesh* question() const { return mh_textTitle2; }
  engine::TextMesh* quitText() const { return mh_textButAppQuit; }
  engine::TextMesh* continueText() const { return mh_textButContinue; }
  ButtonAdUnits* quitButton() const { return mh_boxButAppQuit; }
  ButtonAdUnits* continueButton() const { return mh_boxButContinue; }
  engine::Vec2 panelSize() const { return mh_spRenBg.size(); }

 protected:
  void Update() override;

 private:
  friend struct DialogParts;  // builds it: Create, then Init
  void Init();
  void Layout(bool landscape);
  static float PillHeight(const engine::TextMesh& text, float height);
  // Returns the pill's start (its other end). `side` is -1 right to left: the place is mirrored.
  float PlaceButton(ButtonAdUnits& button, engine::TextMesh& text, ZImage& pill, float end, float y,
                    float height, float pad, float side);
  void Answer(EButtonResponse response);

  DL_OnButtonResponce mDL_onButtonResponce;
  ZImageWithBox mh_fon;
  ZImage mh_spRenBg;
  engine::TextMesh* mh_textTitle1 = nullptr;
  engine::TextMesh* mh_textTitle2 = nullptr;
  engine::TextMesh* mh_textButAppQuit = nullptr;
  ButtonAdUnits* mh_boxButAppQuit = nullptr;
  engine::TextMesh* mh_textButContinue = nullptr;
  ButtonAdUnits* mh_boxButContinue = nullptr;
  ZImage m_pillAppQuit, m_pillContinue;
  engine::Transform* m_body = nullptr;
  PopUp m_pop;
  int m_questionFontSize = 40;
  bool m_landscape = false;
  bool m_rightToLeft = false;  // the system language reads right to left: the layout is mirrored
};

}  // namespace Zelk::SDK::UI
