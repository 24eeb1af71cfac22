// One hair extension: its pieces and its own pictures per iron form and colouring. It is the pieces'
// picture source (A_HairLooks), so an iron or a spray on a piece draws from these tables.
//
//   S_Tail& tail = part.c_tail[id];
//   tail.f_SetUsed(startColour, E_Instrument::hair_iron_0);   // shown in the client's own hair colour
//   S_TailInfoUsed saved = tail.f_GetInfo(id);                // what her file keeps
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/characters/e_instrument.h"
#include "game/characters/hair.h"
#include "game/characters/hair_gradient_svg.h"
#include "game/characters/s_hair_form_info.h"
#include "game/characters/s_tail_info_used.h"

class C_HairTail;

// One form's picture files: the plain dry and wet SVG texts (nullopt: missing) and the name they go by.
struct S_TailPictures {
  std::string m_name;
  std::optional<std::string> m_dry;
  std::optional<std::string> m_wet;
};

struct S_Tail : A_HairLooks {
  std::vector<C_HairTail*> c_tail;  // the pieces, in piece order
  // hair_iron_0 .. hair_iron_4, each with one look per colouring (plain, then every gradient). A look is
  // drawn the first time it is asked for, so start-up reads the files but draws nothing; the lists never
  // grow, so a look stays where it is.
  mutable std::array<S_HairFormInfo, kHairIronCount> s_tailFormInfo;
  std::array<S_TailPictures, kHairIronCount> ml_pictures;
  std::vector<S_HairGradient> ml_gradients;

  // Takes the pictures and gradients and makes room for every look.
  void f_SetPictures(std::array<S_TailPictures, kHairIronCount> _pictures,
                     std::vector<S_HairGradient> _gradients);

  // Hides and resets every piece.
  void f_Init();
  // Shows the extension as saved in `_info` (whose lists hold one entry per piece) for client `_idClient`.
  void f_SetStart(const S_TailInfoUsed& _info, int _idClient);
  // Shows the extension in `_color` and form `_enumPlase` for client `_idClient`.
  void f_SetUsed(engine::Color _color, E_Instrument _enumPlase, int _idClient);
  // The dryer blows on every piece.
  void f_Hairdryer(engine::Vec3 _pos);
  // Whether the extension is shown (its first piece is).
  bool f_CheckActiv() const;
  // The saved form of the extension at index `_id`.
  S_TailInfoUsed f_GetInfo(int _id) const;

  // The pictures of form `_enum` in colouring `_idGradient`; the plain ones for an unknown gradient, null
  // for a form that is not an iron's.
  const S_HairLook* f_GetHair(E_Instrument _enum, int _idGradient) const override;
};
