// The salon's radio: a tap moves the music to the next track. Its look follows the music: while a track
// that counts as playing is on, music notes rise and the animator plays "Work"; on the quiet track the
// notes hide and it plays "Idle". A tap fires "Clik" (without an animator the radio squashes) at once
// and switches half a second later, with the radio's collider off in between.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/shell/touch.h"

class C_Radio : public C_Touch {
 public:
  static constexpr double kSwitchDelay = 0.5;

  engine::Ref<engine::Animator> ma_anim;        // may be empty
  engine::Ref<engine::GameObject> mg_particle;  // the notes; may be empty

  // Shows the look of the current track (C_Sound::f_GetWorkSound). Keeps the radio shown.
  void f_Init() override;
  void f_Down(engine::Vec2 _pos) override;

 private:
  void Show(bool _playing);
  engine::Routine IEClik();
  engine::Routine IESquash();  // the tap's squash when there is no animator
};
