// A button on a scrolling strip. The strip hands it a tap (or, on strips whose buttons can be pulled
// out, a pull) through f_Clik; the pick buttons of the item scrolls, the client chooser and the album
// override it. Its object carries the tag "ScrollButton" and a box collider so the strip's ray finds it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Collider3D;
}

class C_ScrollButton : public engine::Component {
 public:
  static constexpr const char* kTag = "ScrollButton";

  // The button was tapped or pulled.
  virtual void f_Clik() {}
  virtual void f_SaveLocalPos() {}
};

// The scroll button under the world point `pos`: a ray from (pos.x, pos.y, -10) along +z, at most 20
// units, whose nearest hit is a collider tagged "ScrollButton" with a C_ScrollButton on its object.
// `strip` (the strip's own touch collider, may be null) is switched off for the cast so it does not hide
// the buttons, and on again afterwards.
C_ScrollButton* f_ScrollButtonUnder(engine::Vec2 pos, engine::Collider3D* strip);
