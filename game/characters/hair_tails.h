// What the hair controller needs of the hair extensions: the extension part implements it and hands it
// to C_HairsController::a_tails. Without one the client simply wears no extension.
#pragma once
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/e_instrument.h"
#include "game/characters/s_hair_form_info.h"
#include "game/characters/s_tail_info_used.h"

class A_HairTails {
 public:
  virtual ~A_HairTails() = default;
  // Hides and resets every extension (at every hair layout).
  virtual void f_InitAll() = 0;
  // Shows the saved extension of a client with a saved look on client `_idClient` (nothing for
  // m_idTail <= 0; a record that does not fit the extension is logged and shows nothing).
  virtual void f_SetStartTail(const S_TailInfoUsed& _info, int _idClient) = 0;
  // The dryer blows on every extension.
  virtual void f_Hairdryer(engine::Vec3 _pos) = 0;
  // The record of the first extension shown, or {m_idTail = 0} when none is.
  virtual S_TailInfoUsed f_GetShownInfo() const = 0;
  // How many extensions there are (indices 0 .. this - 1).
  virtual int f_Count() const = 0;
  // Whether extension `_idTail` is shown.
  virtual bool f_CheckActiv(int _idTail) const = 0;
  // Shows extension `_idTail` on client `_idClient` in `_color` and form `_form`.
  virtual void f_SetUsed(int _idTail, engine::Color _color, E_Instrument _form, int _idClient) = 0;
  // The pictures of extension `_idTail` in form `_enum` and colouring `_idGradient` (null when unknown).
  virtual const S_HairLook* f_GetTail(int _idTail, E_Instrument _enum, int _idGradient) const = 0;
  // Whether the pieces draw only inside a sprite mask (the choice frames).
  virtual void f_SetMask(engine::MaskInteraction _mask) = 0;
};
