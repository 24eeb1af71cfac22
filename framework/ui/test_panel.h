// The framework's developer panel: a grid of labelled buttons on its own camera, each calling one
// operation of the facade or of the ads facade and logging the answer. It exercises the framework
// without a game and is reached only from a developer flag of the program (salon --test-panel), never
// from the game's own screens.
//
//   scene.CreateObject("UIZelk", &camera.transform()).AddComponent<UIZelk>().mc_camera = &camera;
//   // Start: the facade is created through ZelkEntry (or, when it exists, the framework fader cleared
//   // first), then the
//   // 20 buttons are built from the grid content and laid out over the whole screen.
//
// A press shrinks the button for a moment and then acts; a press while one is pending is ignored.
// Rotating the screen relays the new orientation to the facade once and lays the grid out again.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/core/zelk_interfaces.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class TextMesh;
}  // namespace engine

namespace Zelk::SDK::UI {

class UIButton;

class UIZelk final : public engine::Component {
 public:
  enum class EButtonName {
    _ = 0,
    _RateApp = 1,
    _RateAppGoto = 2,
    _OpenSite = 3,
    _MoreGames = 4,
    _ShareLink = 5,
    _ShareImage = 6,
    _Setting = 7,
    _ChangeOrientation = 8,
    _BannerShow = 9,
    _BannerHide = 10,
    _BannerFonSet = 11,
    _BannerFonColor = 12,
    _BannerSetGravity = 13,
    _InterShow = 14,
    _RewardIsReady = 16,
    _RewardGetTime = 17,
    _RewardShow = 18,
    _RewardShowIgnory = 19,
    _AppQuitTry = 20,
    _AppQuit = 21,
  };
  using DL_OnClickUI = std::function<void(EButtonName)>;

  static inline UIZelk* mc_this = nullptr;
  static constexpr const char* kButtonTemplate = "Zelk/UI/buttonUI";
  // Only passed to the share operations, which do nothing on this platform.
  static constexpr const char* kTestLink = "https://127.0.0.1/invite/test-panel";

  // The name as a button shows it: without its first character ("_RateApp" shows "RateApp").
  static std::string Label(EButtonName name);
  static const char* Name(EButtonName name);

  ~UIZelk() override;

  std::vector<UIButton*> ml_buttonUI;
  std::vector<EButtonName> ml_eButtonUI = {EButtonName::_RateApp,
                                           EButtonName::_RateAppGoto,
                                           EButtonName::_OpenSite,
                                           EButtonName::_MoreGames,
                                           EButtonName::_ShareLink,
                                           EButtonName::_ShareImage,
                                           EButtonName::_ChangeOrientation,
                                           EButtonName::_Setting,
                                           EButtonName::_BannerShow,
                                           EButtonName::_BannerHide,
                                           EButtonName::_BannerFonSet,
                                           EButtonName::_BannerFonColor,
                                           EButtonName::_BannerSetGravity,
                                           EButtonName::_InterShow,
                                           EButtonName::_,
                                           EButtonName::_RewardIsReady,
                                           EButtonName::_RewardGetTime,
                                           EButtonName::_RewardShow,
                                           EButtonName::_RewardShowIgnory,
                                           EButtonName::_AppQuitTry,
                                           EButtonName::_AppQuit,
                                           EButtonName::_};
  engine::Camera* mc_camera = nullptr;
  int m_rowCount = 9;
  int m_colCount = 3;
  EGravity m_bannerGravity = EGravity::BOTTOM;
  bool m_isShowUI = true;
  bool m_isBannerBackgraund = false;

  // Labels the buttons with the language code (shown on the _Setting button).
  void SetLanguage(int id);
  void SetShowUI(bool show);
  void OnClickUI(EButtonName name);
  // The next banner position after `gravity` in the panel's round.
  static EGravity NextGravity(EGravity gravity);
  // Layout root orientation → the one the _ChangeOrientation button asks for.
  static int NextOrientation(int orientation);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Create();
  void BuildButtons();
  void Layout();
  UIButton* ButtonAtPointer() const;
  void Relabel();

  int m_laidOutFor = 0;  // the screen orientation the grid was last laid out for
};

// One cell of the grid (the template "Zelk/UI/buttonUI").
class UIButton final : public engine::Component {
 public:
  // Builds the template's content on `obj`: a box to tap, a rounded face and a label.
  static UIButton& Build(engine::GameObject& obj);

  engine::TextMesh* mh_text = nullptr;
  int m_col = 0;
  int m_row = 0;
  UIZelk::EButtonName me_buttonName = UIZelk::EButtonName::_;

  void Init(int col, int row, UIZelk::EButtonName name);
  // The name, followed by " (text)" when a text is given.
  void SetText(const std::string& text = {});
  // Ignored while a press is pending; else one frame later a short squeeze, then `onClickUI(name)`.
  void Click(UIZelk::DL_OnClickUI onClickUI);
  bool busy() const { return static_cast<bool>(mDL_onClickUI); }

 protected:
  // A press cut off by hiding the grid is dropped, and the button gets its size back.
  void OnDisable() override;

 private:
  engine::Routine IEClick();
  UIZelk::DL_OnClickUI mDL_onClickUI;
  engine::Vec3 m_scale{1, 1, 1};
  bool m_pressed = false;
};

}  // namespace Zelk::SDK::UI
