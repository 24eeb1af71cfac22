// The framework's black cover over the whole screen, in front of everything the game draws. It fades
// in to black (StartingTo50), out to clear (StartingFrom50), or both (StartingTo100), at 1.34 of its
// alpha per second on unscaled time. Only one fade runs at a time: a request while one runs is ignored
// and its callback never called.
//
//   Fader& fader = coverObject.AddComponent<Fader>();
//   fader.Init();                        // Fader::mi_this; black, transparent, inactive
//   fader.StartingTo50([] { /* the screen is black */ });
//
// The cover follows the main camera, whichever scene it belongs to, just in front of it: its boxes take
// every tap, the game's and the overlays', while a fade runs. Main thread only.
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/zelk_interfaces.h"

namespace engine {
class BoxCollider2D;
class BoxCollider3D;
}  // namespace engine

namespace Zelk::SDK::UI {

class Fader final : public engine::Component, public IFader {
 public:
  static inline IFader* mi_this = nullptr;
  static constexpr float kSpeed = 1.34f;
  static constexpr const char* kSortingLayer = "Cover";
  static constexpr int kSortingLayerValue = 1000;
  static constexpr float kDepth = 1;         // in front of the main camera
  static constexpr float kThickness = 0.1f;  // of the 3D box, along the view

  // The cover's alpha over the fade's time 0..1 (reached exactly at the ends whatever the curve).
  engine::AnimationCurve mac_color = engine::AnimationCurve::Line(0, 0, 1, 1);

  ~Fader() override;
  // Makes the cover sprite, stores the fader in mi_this, and sets it back to zero.
  void Init();

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader) override;

  // True when no fade runs.
  bool CheckFader() const { return me_run == Run::None; }
  // Alpha 0, inactive, no run, not black.
  void SetBackZero();
  // The cover's picture and its size in world units (the screen's); the blocker under it takes the size.
  void Set(engine::SpritePtr sprite, engine::Vec2 size);
  void SetOrientation(engine::Vec2 size);
  bool isFaderBlack() const { return m_isFaderBlack; }
  float alpha() const { return m_alpha; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  enum class Run { None, To50, From50, To100 };
  bool Begin(Run run, OnFader onFader50, OnFader onFader100);
  void SetAlpha(float a);
  void FollowCamera();

  engine::SpriteRenderer* mh_sprite = nullptr;
  // Swallow taps while the cover is up: the 2D box the overlays' point probes, the 3D box the game's rays.
  engine::BoxCollider2D* mh_boxCollider = nullptr;
  engine::BoxCollider3D* mh_boxCollider3D = nullptr;
  Run me_run = Run::None;
  float m_time = 0;
  float m_alpha = 0;
  OnFader m_onFader50;
  OnFader m_onFader100;
  bool m_isFaderBlack = false;
};

}  // namespace Zelk::SDK::UI
