// The bin at the right screen edge that takes a worn piece away. It shows while a piece is held, in place
// of the station tabs it stands over (they take no touch while a finger holds a piece), brightens while
// the held piece is over it and lifts its lid as the piece comes near; its collider carries the tag
// "Delete_zone", which the held piece looks for straight behind itself.
//
//   zone.f_Init();             // salon set-up: placed on the right edge, hidden
//   zone.f_SetWork(1);         // a piece is held: the tab behind at half alpha, the bin itself whole
//   zone.f_Near(heldAt);       // the lid opens as the piece comes within kNear of the bin
//   zone.f_SetWork(2);         // the piece is over the bin: 0.75
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class C_DeleteZone : public engine::Component {
 public:
  static inline C_DeleteZone* _get = nullptr;
  static constexpr const char* kTag = "Delete_zone";

  engine::Ref<engine::SpriteRenderer> ms_bg;
  engine::Ref<engine::SpriteRenderer> ms_icon;         // the bin's body
  engine::Ref<engine::SpriteRenderer> ms_lid;          // its lid, turned open about its hinge
  engine::Ref<engine::GameObject> mg_hideWhileShown;   // the station tabs under the bin
  static constexpr float kLidOpen = 55;                // degrees, the lid wide open
  static constexpr float kNear = 0.9f, kOver = 0.25f;  // the lid starts to open / is open at this distance
  float m_yLandscape = -0.42f, m_yPortrait = 0;        // scene y of the zone on a screen of each shape

  ~C_DeleteZone() override;

  // Registers the zone (first call), puts it on the right screen edge at the height for the screen's
  // shape (depth kept), hides it.
  void f_Init();
  // 0 hidden, 1 a piece is held, 2 (or any other) the held piece is over the zone. Showing a hidden zone
  // places it again, for a screen that has turned meanwhile.
  void f_SetWork(int _state);
  float alpha() const { return m_alpha; }
  // How far the lid is open for a held piece at `_held` (world): 0 shut, 1 wide open.
  void f_Near(engine::Vec2 _held);
  float open() const { return m_open; }

  // The zone's alpha for a state.
  static float AlphaFor(int _state) { return _state == 0 ? 0.0f : _state == 1 ? 0.5f : 0.75f; }

 private:
  void PlaceForScreen();
  void SetOpen(float _open);
  float m_alpha = 0;
  float m_open = 0;
};
