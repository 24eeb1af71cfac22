// The root of the framework's overlays, on a child of the facade object (which outlives every scene):
// the screen in world units, the orientation, the shared sprites and colours, the fader, the touch
// blockers, the full-screen dark backdrop, and the views that follow language and orientation changes.
//
//   Layouts& root = child.AddComponent<Layouts>();
//   root.Layouts_Init();                          // once; a second call changes nothing
//   ALayout* demo = root.CreateLayout("LayoutDemo", 3);  // built by name (LayoutRegistry), null if unknown
//   root.AddFrameSetOrientation(*demo);           // gets the language and the orientation now and later
//   root.ChangeOrientation(1);                    // portrait: sprites rebuilt, every view re-laid out
//
// Geometry: the overlay world is 2 units high; xLeft() is the screen's left edge seen from the main
// camera (negative), screenFullSize() = (-2 xLeft, 2). Overlays hang under an anchor that follows the
// main camera, kept through scene changes. They draw on the sorting layer kSortingLayer, in front of
// the game and behind the fader.
//
// The screen is watched every frame: a window turned from wide to tall (or back) is an orientation
// change (ChangeOrientation(1) or (3)); a new size of the same shape lays the current orientation out
// again, so the backdrop, the fader and the blockers always cover the whole screen.
//
// Orientation codes: 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right,
// 5 auto rotation. Main thread only.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/ui/a_view.h"
#include "framework/ui/fader.h"
#include "framework/ui/layout_interfaces.h"
#include "framework/ui/z_image.h"

namespace Zelk::SDK::UI {

class ColliderForMainCameraGames;

class Layouts final : public engine::Component,
                      public ILayout,
                      public ISettingsSprites,
                      public IZelkAdsTextures {
 public:
  static inline Layouts* mi_this = nullptr;
  static inline ISettingsSprites* mi_settingsSprites = nullptr;
  static inline IZelkAdsTextures* mi_zelkAdsTextures = nullptr;
  static inline int me_screenOrientation = 5;

  static constexpr const char* kSortingLayer = "Zelk";
  static constexpr int kSortingLayerValue = 900;
  static constexpr const char* kTextureFolder = "Zelk/UI/";
  static constexpr const char* kLayoutFolder = "Zelk/UI/Layouts/";
  static constexpr float kNineSliceBorder = 60;

  ~Layouts() override;
  // Once; a second call changes nothing.
  void Layouts_Init();

  // --- ILayout ---
  engine::Camera* camera() const override;
  float xLeft() const override { return m_xLeft; }
  engine::Vec2 screenFullSize() const override { return {m_screenFullSize_x, m_screenFullSize_y}; }
  const engine::AnimationCurve& acShowPopUp() const override { return mac_showPopUp; }
  const engine::AnimationCurve& acButtonClick() const override { return mac_buttonClick; }
  engine::Color GetButtonColorActive() const override { return {0.149f, 0.49f, 0.91f, 1}; }
  engine::Color GetButtonColorDisabled() const override { return {0.627f, 0.682f, 0.878f, 1}; }
  // A change between the portrait and the landscape group is applied; any other code is logged and
  // recorded, nothing is re-laid out.
  void ChangeOrientation(int _screenOrientation) override;
  void SetLanguage(int _languageID) override;
  float GetTextMeshWidth(const engine::TextMesh& _textMesh) const override;
  void SetFullDarkScreen(bool _isActive) override;

  // --- ISettingsSprites ---
  engine::SpritePtr switchBg() const override { return mr_switchBg.mr_spriteOR; }
  engine::SpritePtr switchPoint() const override { return mr_switchPoint.mr_spriteOR; }
  engine::SpritePtr music() const override { return mr_music.mr_spriteOR; }
  engine::SpritePtr sound() const override { return mr_sound.mr_spriteOR; }
  engine::SpritePtr exit() const override { return mr_exit.mr_spriteOR; }
  engine::SpritePtr rect_180_angle_0_pivol_center() const override {
    return mr_rect_180_angle_0_pivol_center.mr_spriteOR;
  }
  engine::SpritePtr rect_180_angle_0_pivol_topLeft() const override {
    return mr_rect_180_angle_0_pivol_topLeft.mr_spriteOR;
  }
  engine::SpritePtr rect_180_angle_0_pivol_topCenter() const override {
    return mr_rect_180_angle_0_pivol_topCenter.mr_spriteOR;
  }
  engine::SpritePtr rect_180_angle_0_pivol_bottonCenter() const override {
    return mr_rect_180_angle_0_pivol_bottonCenter.mr_spriteOR;
  }
  engine::SpritePtr rect_180_angle_34_pivol_center() const override {
    return mr_rect_180_angle_34_pivol_center.mr_spriteOR;
  }

  // --- IZelkAdsTextures ---
  engine::SpritePtr bannerInstall() const override { return mr_bannerInstall; }
  engine::SpritePtr zelkAds() const override { return mr_zelkAds; }
  engine::SpritePtr interClosed() const override { return mr_interClosed; }
  engine::SpritePtr interClosedIcon() const override { return mr_interClosedIcon; }
  engine::SpritePtr interStar() const override { return mr_interStar; }
  engine::SpritePtr interInstallPortrait() const override { return mr_interInstallPortrait; }

  // Registers a view: it gets the current language and, for orientations 1-4, its layout at once, and
  // every later change. A view destroyed later is skipped.
  void AddFrameSetOrientation(AView& view);
  // The registered views still alive, in registration order.
  std::vector<AView*> views() const;

  // Builds the overlay stored under kLayoutFolder + name (see LayoutRegistry) under the overlay anchor,
  // `positionZ` in front of the main camera along depth. Null (logged) for an unknown name.
  ALayout* CreateLayout(const std::string& name, float positionZ);
  // The overlay of that name, built on first use at its depth (LayoutDepth) and then kept; built again
  // only if it was destroyed. Null (logged) for an unknown name.
  ALayout* GetLayout(const std::string& name);
  // How far in front of the camera each overlay hangs: 4 for "LayoutSettings" and "LayoutBanner", 3 for
  // the dialogs and the full-screen ads ("LayoutAppQuit", "LayoutRateApp", "LayoutInterstitial",
  // "LayoutReward") and any other name.
  static float LayoutDepth(const std::string& name);
  // Parent of the overlays; follows the main camera.
  engine::Transform* overlayAnchor() const;

  Fader* fader() const { return mc_fader; }
  ColliderForMainCameraGames* colliders() const { return mc_colliderForMainCameraGames; }
  bool landscape() const { return m_isLandscape; }
  bool fullDarkScreen() const;

 protected:
  void LateUpdate() override {
    FollowCamera();
    FollowScreen();
  }

 private:
  void ComputeLeftEdge();
  void SetOrientationPortrait();
  void SetOrientationLandscape();
  void ApplyLayout(bool landscape);
  void LoadTextures();
  void FollowCamera();
  void FollowScreen();

  ColliderForMainCameraGames* mc_colliderForMainCameraGames = nullptr;
  float m_xLeft = -16.0f / 9;
  float m_screenFullSize_x = 32.0f / 9;
  float m_screenFullSize_y = 2;
  engine::AnimationCurve mac_showPopUp{{{0, 0}, {0.7f, 1.06f}, {1, 1}}};
  engine::AnimationCurve mac_buttonClick{{{0, 0}, {0.45f, 1}, {1, 0}}};
  ZImage mh_objBackgroundFullDark;
  Fader* mc_fader = nullptr;
  engine::GameObject* m_anchor = nullptr;
  std::vector<engine::Ref<AView>> ml_iViews;
  std::map<std::string, engine::Ref<ALayout>> m_layouts;  // made by GetLayout

  engine::SpritePtr mr_bannerInstall, mr_zelkAds, mr_interClosed, mr_interClosedIcon, mr_interStar,
      mr_interInstallPortrait;
  ZImageOR mr_switchBg, mr_switchPoint, mr_music, mr_sound, mr_exit, mr_rect_180_angle_0_pivol_center,
      mr_rect_180_angle_0_pivol_topLeft, mr_rect_180_angle_0_pivol_topCenter,
      mr_rect_180_angle_0_pivol_bottonCenter, mr_rect_180_angle_34_pivol_center;

  bool m_isLandscape = true;
};

}  // namespace Zelk::SDK::UI
