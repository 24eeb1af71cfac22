// The side panel that adjusts the worn piece last pressed: a scale slider on the right edge, a turn
// slider lying along the top, and a front/back switch. It fades in for a piece and fades out when it
// is put away or left alone for five seconds; every finished slide is stored in her file.
//
//   scaler.f_Init();                  // hidden, tracks transparent (salon set-up and leave)
//   scaler.f_Activ(true, &piece);     // fades in (or, when already shown, only retargets)
//   scaler.f_Work(1.2f, 0);           // the piece at scale 1.2
//   scaler.f_DoneWork();              // her record rewritten
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/physics/raycast.h"
#include "engine/render/sprite_renderer.h"

class C_ItemsMuve;
class C_ItemsScalerButton;

class C_ItemsScaler : public engine::Component {
 public:
  static inline engine::Service<C_ItemsScaler> mc_this{"C_ItemsScaler"};
  static constexpr float kTimeout = 5.0f;    // seconds without a slide or a switch before it hides
  static constexpr float kShowSpeed = 4.0f;  // track fade-in per second
  static constexpr float kHideSpeed = 6.0f;  // track fade-out per second
  enum Work { kScale = 0, kRotate = 1, kLayer = 2 };

  std::array<engine::Ref<C_ItemsScalerButton>, 3> c_button;    // scale, turn, front/back
  std::array<engine::Ref<engine::SpriteRenderer>, 2> ms_line;  // the two slider tracks
  // The panel's own colliders (its tracks): a press on one that misses the knobs puts the panel away.
  std::array<engine::Ref<engine::BoxCollider3D>, 2> mc_lines;
  float m_timeWait = 0;

  // Where the panel sits on a screen of each shape (scene data).
  struct S_Layout {
    float edgeInset = 0.1f;           // the scale track's distance from the right screen edge
    float rotateY = 0.84f;            // scene y of the turn track
    engine::Vec2 layerAt{0, -0.64f};  // the front/back knob's spot, from the scale track
  };
  S_Layout m_landscape, m_portrait;
  engine::Ref<engine::GameObject> mg_layerSpot;

  ~C_ItemsScaler() override;

  // Registers the panel (first call) and lays it out for the screen (the scale track by its right
  // edge); stops the
  // fade, hides the panel and its knobs and clears the tracks.
  void f_Init();
  // Targets `_items` and fades the panel in (true) or out (false) when that changes anything.
  void f_Activ(bool _activ, C_ItemsMuve* _items);
  // 0 scale (value, value, 1), 1 turn about the view axis to `_value` degrees, 2 front/back.
  void f_Work(float _value, int _idWork);
  // The target's owner rewrites its record.
  void f_DoneWork();

  C_ItemsMuve* target() const { return c_items.get(); }
  // Shown and not fading out.
  bool shown() const { return gameObject().activeSelf() && !m_hiding; }

 protected:
  void Update() override;

 private:
  engine::Routine IEActiv(bool _activ);
  // Knobs where the target's values sit: popping in (`_show`) or moved at once.
  void PlaceButtons(bool _show);
  void SetLineAlpha(float _alpha);
  // The tracks and the front/back spot placed for the screen's shape and right edge.
  void PlaceForScreen();
  bool PressedOnLine() const;

  engine::Ref<C_ItemsMuve> c_items;
  bool m_hiding = false;
};
