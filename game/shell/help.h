// The first-play hints of the salon, shown by a drawn finger: first a finger tapping on the instrument
// panel (pick an instrument), then, once one is picked, a finger that taps and drags across the hair
// (work with it). The stage reached is stored under "Help": 0 the tap hint is due, 1 the drag hint,
// 2 and more no hint. A drag hint left open in an earlier run is not shown again; any press during the
// drag hint, a station change or another pick ends the hints for good.
//
//   help.f_Init();        // once, at the salon's first set-up: reads "Help"
//   help.f_InitHelp();    // at every set-up: hidden
//   help.f_ActivHelp();   // the salon has opened: the tap hint after 2 s (stage 0 only)
//   help.f_StopHelp();    // an instrument was picked
//   help.f_BreakHelp();   // the background moved
#pragma once
#include <array>
#include <functional>
#include <optional>

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class C_Help : public engine::Component {
 public:
  static inline C_Help* _get = nullptr;
  static constexpr const char* mk_help = "Help";

  C_Help();
  ~C_Help() override;

  engine::Ref<engine::Transform> mt_finger;
  engine::Ref<engine::SpriteRenderer> ms_spriteRen;  // the finger's picture
  std::array<engine::SpritePtr, 2> ms_sprite;        // 0 raised, 1 pressing
  engine::Ref<engine::GameObject> mg_particle;       // the sparkle of a press
  engine::Ref<engine::Transform> mt_startPos;        // where the tap hint shows
  engine::AnimationCurve ac_muveX, ac_muveY;         // the drag hint's path over 0..1
  int m_idHelp = 0;
  // Where the drag hint sweeps (start, end), asked each time it becomes due: across the client's hair.
  // Without an answer it sweeps the built-in band.
  std::function<std::optional<std::array<engine::Vec2, 2>>()> mDL_dragPath;

  void f_Init();
  void f_InitHelp();
  void f_ActivHelp();
  void f_ActivHelp(engine::Vec2 _posStar, engine::Vec2 _posDone);
  void f_StopHelp();
  void f_BreakHelp();

 protected:
  void Update() override;

 private:
  void Store();
  void StopHints();
  void FingerAt(float _x, float _y);
  engine::Routine WaitHelp();
  engine::Routine IEClik(bool _repit);
  engine::Routine IEMuve();
};
