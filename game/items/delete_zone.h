// The bin at the right screen edge that takes a worn piece away. It shows while a piece is held and
// brightens while the held piece is over it; its collider carries the tag "Delete_zone", which the held
// piece looks for straight behind itself.
//
//   zone.f_Init();        // salon set-up: placed on the right edge, hidden
//   zone.f_SetWork(1);    // a piece is held: half alpha
//   zone.f_SetWork(2);    // the piece is over the bin: 0.75
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class C_DeleteZone : public engine::Component {
 public:
  static inline C_DeleteZone* _get = nullptr;
  static constexpr const char* kTag = "Delete_zone";

  engine::Ref<engine::SpriteRenderer> ms_bg;
  engine::Ref<engine::SpriteRenderer> ms_icon;
  float m_yLandscape = -0.42f, m_yPortrait = 0;  // scene y of the zone on a screen of each shape

  ~C_DeleteZone() override;

  // Registers the zone (first call), puts it on the right screen edge at the height for the screen's
  // shape (depth kept), hides it.
  void f_Init();
  // 0 hidden, 1 a piece is held, 2 (or any other) the held piece is over the zone. Showing a hidden zone
  // places it again, for a screen that has turned meanwhile.
  void f_SetWork(int _state);
  float alpha() const { return m_alpha; }

  // The zone's alpha for a state.
  static float AlphaFor(int _state) { return _state == 0 ? 0.0f : _state == 1 ? 0.5f : 0.75f; }

 private:
  void PlaceForScreen();
  float m_alpha = 0;
};
