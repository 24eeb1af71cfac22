// A choice frame of the start stage, shown after a client with a saved look is picked: the left frame
// (e_enum newCharacter) holds her standing figure and starts her again from her start look, the right one
// (lastCharacter) holds her salon figure in her saved look and continues it. A game button: it pops in
// and out through f_Activ and hands its action to C_UI when tapped.
//
//   frame.a_character = &figure;   // set by the start stage before the frame is shown
//   frame.f_SetUsed();             // a random background picture
//   frame.f_Activ(true);
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character_animation.h"
#include "game/shell/button.h"

class C_FrameResetCharacter : public C_Button {
 public:
  engine::Ref<A_CharacterAnimation> a_character;  // the figure in the frame
  engine::Ref<engine::SpriteRenderer> c_bg;       // the frame's background picture
  std::vector<engine::SpritePtr> ms_bgSprites;    // the pictures it draws from (scene data)

  // The background shows picture r, r drawn from 0 to 7 (within the pictures given).
  void f_SetUsed();

  // The button's pop in (0 → 1.1 → 1) ends with the figure cheering, its shrink away (1 → 0) with the
  // figure hidden; the collider and the object end up on exactly when shown.
  void f_DoneActiv() override;
  void f_DoneDiactiv() override;
  // Squash, the figure cheers, a voice line, a second's wait, then the frame's action.
  engine::Routine IEClik() override;
};
