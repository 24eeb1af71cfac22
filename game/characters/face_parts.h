// The face parts that makeup tints: lips, cheeks, brows, eyelids (eye shadow) and the eyelash styles.
// Each holds checked references to its sprites; a missing sprite is skipped.
//
//   c_lips.f_ChangeLips(Color::FromHex("#e0457b"));
//   c_yelashes.f_ChangeYelashes(2);    // style 2 shown, the others hidden, closed lashes recoloured
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

using SpriteRef = engine::Ref<engine::SpriteRenderer>;

// Tints every live sprite of the list.
void TintSprites(const std::vector<SpriteRef>& sprites, const engine::Color& color);

class C_Lips : public engine::Component {
 public:
  std::vector<SpriteRef> ms_lips;
  void f_ChangeLips(const engine::Color& _color) { TintSprites(ms_lips, _color); }
};

class C_Cheek : public engine::Component {
 public:
  SpriteRef ms_cheek;
  void f_ChangeCheek(const engine::Color& _color) { TintSprites({ms_cheek}, _color); }
};

class C_Brow : public engine::Component {
 public:
  SpriteRef ms_brow_0, ms_brow_1;
  void f_ChangeBrow(const engine::Color& _color) { TintSprites({ms_brow_0, ms_brow_1}, _color); }
};

class C_Eylids : public engine::Component {
 public:
  SpriteRef ms_eylids_0, ms_eylids_1;
  void f_ChangeEylids(const engine::Color& _color) { TintSprites({ms_eylids_0, ms_eylids_1}, _color); }
};

class C_Yelashes : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> mg_yelashes;  // one object per style; exactly one shown
  std::vector<SpriteRef> ms_yelashesClose;                   // the lashes drawn on closed eyes
  std::vector<engine::Color> mc_color;                       // per style: the closed lashes' colour
  int m_startId = 0;                                         // the client's own style

  // Hides every style, tints the closed lashes with mc_color[_id], shows style `_id`. An id without a
  // style is logged and changes nothing.
  void f_ChangeYelashes(int _id);
  void f_Init() { f_ChangeYelashes(m_startId); }
  // The style shown now (-1 before the first change).
  int m_idShown = -1;
};
