// C_ChoiseCharacter: A pick button of the start stage's client scroll: a card with the small standing figure
// of its client. A tap squashes the card; a client with a saved look then opens the two choice frames at
// once, a fresh client first cheers (a random animation and a voice line) and then goes to the salon.
//
//   auto& pick = card.AddComponent<C_ChoiseCharacter>();   // card: tag "ScrollButton", BoxCollider3D
//   pick.m_idCharacter = 2;
//   pick.a_character = &standingFigure;   // placements: 0 on the card, 1 inside the left choice frame
//   pick.f_Init();                        // figure hidden, card at scale 1
//   pick.f_ActivCharacter(true, 0);       // figure shown on the card
//   pick.f_Activ();                       // the pop
#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/characters/character_animation.h"
#include "game/pickers/scroll_button.h"

class C_ChoiseCharacter : public C_ScrollButton {
 public:
  engine::Ref<engine::Transform> mt_trans;  // the card; its own transform when unset
  engine::Ref<A_CharacterAnimation> a_character;
  int m_idCharacter = 0;

  // The figure hidden in placement 0, the card at scale (1, 1, 1).
  void f_Init();
  // The figure to placement `_parentId`, then shown or hidden.
  void f_ActivCharacter(bool _activ, int _parentId);
  // The pop (squash, then a random cheer), only while the card's object is active.
  void f_Activ();
  // The scroll's tap: the press (IEClik).
  void f_Clik() override;
  // The gift window's pop in (`_activ`) or shrink away: figure shown, then the card scales.
  void f_ActivGift(bool _activ);

 protected:
  void Awake() override;

 private:
  // The card's squash: x 1 → 1.1 → 1, y 1 → 0.9 → 1 at three steps a second.
  engine::Routine Squash();
  engine::Routine IEClik();
  engine::Routine IEActiv();
  engine::Routine IEActivGift(bool _activ);
  void RandomCheer();
};
