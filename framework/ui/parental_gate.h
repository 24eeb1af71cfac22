// The parental gate: two addition puzzles in a row that a grown-up solves by pressing the right digit,
// shown before the settings overlay (and before an own-ad click leaves the app). A new puzzle is posed
// at every showing and after the first right answer; nothing is stored. A child tapping at random
// passes at most about one opening in a hundred (one digit in ten, twice).
//
//   gate.mDL_onResult = [](bool passed) { ... };   // after the gate has lowered itself
//   gate.Show();
//
// Right digit: the answer swells into the result field and a short pause follows; after the first sum
// the second is posed, after the second the gate lowers, result true. Wrong digit: the sum shakes for
// half a second, then the gate lowers, result false. Back: "-99", the gate lowers, result false. Presses
// during any of these are dropped. The system back key is the back button: it is taken while the gate is up
// (nothing under it sees the press), and a press during the rise or a shake closes the gate once that ends.
// Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/routine.h"
#include "framework/ui/parental_gate_puzzle.h"
#include "framework/ui/settings/a_frame.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/z_image.h"

namespace engine {
class TextMesh;
}

namespace Zelk::SDK::UI {

class ButtonFrameParentControl final : public AButtonSetting {
 public:
  ZImageWithBox mc_ysRenBg;
  engine::TextMesh* mh_text = nullptr;
  int m_number = 0;

  static ButtonFrameParentControl& Build(engine::GameObject& obj);
  void SetNumber(int number);
};

class IFrameParentControl {
 public:
  virtual ~IFrameParentControl() = default;
  virtual void Show() = 0;
};

class FrameParentControl final : public AFrame, public IFrameParentControl {
 public:
  static inline FrameParentControl* mi_this = nullptr;
  static constexpr size_t kDigitButtons = 10;
  static constexpr float kShowSpeed = 1.33f;
  static constexpr float kHitSpeed = 1.44f;
  static constexpr float kHitPause = 0.61f;
  static constexpr float kMissTime = 0.5f;
  static constexpr float kMissPause = 0.377f;
  static constexpr float kDimAlpha = 0.55f;
  static constexpr int kBack = -99;
  static constexpr int kSumsToPass = 2;

  ZImageWithBox mc_ysBgFon;
  ZImage mc_ysFrameBg;
  engine::Transform* mh_transButBack = nullptr;
  ButtonSetting* mc_butBack = nullptr;
  engine::Transform* mh_transScale = nullptr;
  engine::Transform* mh_rise = nullptr;  // the part that rises; its local y runs from -1 to 1
  engine::AnimationCurve mac_scaleHit{{{0, 0}, {0.55f, 1.25f}, {1, 1}}};
  engine::Transform* mh_transNumbers = nullptr;
  engine::TextMesh* mh_textNumber_1 = nullptr;
  engine::TextMesh* mh_textNumber_2 = nullptr;
  engine::TextMesh* mh_textNumber_answer = nullptr;
  ZImage mm_exampleBGs;
  std::vector<ButtonFrameParentControl*> ml_butFrameParentControl;
  engine::TextMesh* mh_textTitle1 = nullptr;
  engine::TextMesh* mh_textTitle2 = nullptr;
  int m_rndAnswer = 0;
  int m_sumsSolved = 0;   // right answers in this opening
  bool m_missed = false;  // a wrong digit was pressed in this opening
  float m_angle = 0;
  bool m_backPending = false;  // the back key came while an animation ran
  // Called with the result once the gate has lowered itself.
  std::function<void(bool)> mDL_onResult;

  static FrameParentControl& Build(engine::GameObject& obj);
  ~FrameParentControl() override;

  void Init() override;
  void Show() override;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }
  // Poses a new puzzle (the sum, the addends, the digits on the buttons).
  void InitLocal();
  void OnAnswer(int number);
  // The digit button that carries the sum (what a grown-up reads off the screen).
  ButtonFrameParentControl* RightButton() const;
  ButtonFrameParentControl* WrongButton() const;

 protected:
  void Update() override;

 private:
  void Layout(bool landscape);
  // The title under the panel's top edge and the subtitle under it, both above the sum.
  void PlaceTitles();
  bool m_rightToLeft = false;  // the back button stands on the left
  void SetDim(float alpha);
  void SetRise(float y);
  bool Passed() const;
  engine::Routine IEShow();
  engine::Routine IEHit();
  engine::Routine IEMiss();
  engine::Routine IEHide();
};

}  // namespace Zelk::SDK::UI
