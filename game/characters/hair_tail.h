// One piece of a hair extension (a ponytail, a braid, a bun's tail): it behaves like a strand, but stiffly.
// It has no pivot of its own: its transform is both strand and pivot. Instruments only tilt it by a tenth
// of the angle a strand would take, never past m_maxRotate; scissors and the growing shampoo change its
// length slowly between m_minMaxScale.x and .y. Shampoo bubbles stick to it and are handed back to the
// bubble pool whenever the piece is reset.
//
//   piece   C_HairTail, SpriteRenderer (root at the top centre), BoxCollider2D (trigger), tag "Hair"
//
//   piece.f_Init();                 // hidden, natural length 1, straight, no bubbles
//   piece.f_Place(client);          // at its anchor for that client
//   piece.f_Towel(towelPos);        // tilts a little away from the towel, dried
//
// The pictures come from the extension's own tables (a_looks, set by whoever builds the piece).
#pragma once
#include <map>
#include <vector>

#include "game/characters/hair.h"

class C_HairTail : public C_Hair {
 public:
  std::vector<C_Buble*> c_bubble;               // bubbles sticking to the piece
  int m_idTail = 0;                             // the extension it belongs to (0-based)
  float m_maxRotate = 10;                       // the largest tilt in degrees, either way
  engine::Vec2 m_minMaxScale{0.6f, 1.4f};       // shortest and longest length (vertical scale)
  engine::Vec2 m_drawSize{0.3f, 0.6f};          // picture size at length 1, scene units
  engine::Vec3 m_anchor{0, 0, 0};               // where it hangs from, in the hair's space
  std::map<int, engine::Vec3> md_anchorClient;  // a client whose head needs another anchor

  void f_Init() override;
  void f_Shower(engine::Vec2 _pos) override;
  void f_Towel(engine::Vec3 _pos) override;
  void f_Combo(engine::Vec3 _pos) override;
  void f_ComboPos(engine::Vec2 _pos) override;
  S_ScissorInfo f_Scissors(engine::Vec3 _pos) override;
  void f_UsedHairdryer(engine::Vec3 _pos) override;
  void f_HairExtensions() override;
  void f_AddBubble(C_Buble* _bubble) override;

  // Hands every bubble still sitting on the piece back to the bubble pool.
  void f_Clear();
  // Moves the piece to its anchor for client `_idClient`.
  void f_Place(int _idClient);
  // The tilt an instrument at `_pos` gives: the strand's angle / 10, within +-m_maxRotate.
  float f_TiltFrom(engine::Vec3 _pos, bool _away) const;
  // The piece's tilt about the view axis in degrees, in (-180, 180].
  float f_Tilt() const;

 private:
  void f_SetTilt(engine::Vec3 _pos, bool _away);
};
