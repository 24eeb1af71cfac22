// A colour frame: a panel with a palette picture over which the player drags a round marker; the colour
// under the marker's centre is read from the pixels of the palette's raster and reported (f_DoneRay).
// The kinds: makeup frames, the lens frame, the spray palette with its memory slots and the gradient
// swatches (which have no palette).
//
//   frame.f_Init();          // closed: frame and marker hidden
//   frame.f_Activ(true);     // opened by its button (or the spray group)
//   ... the touch controller feeds f_Down / f_Drag / f_Up with world points ...
//
// The tree: the frame's object (this component, the panel's box collider, tag "Input") holds the
// palette (its SpriteRenderer and a quad MeshCollider3D on a layer of m_mask, behind the panel's box)
// and the marker (mt_trans, ms_spriteRenderer), in front. A transparent or pure white pixel, or a
// marker off the palette, reports nothing.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/a_choice_panel.h"
#include "game/shell/touch.h"

class C_FrameColor : public C_Touch, public A_ChoicePanel {
 public:
  static constexpr float kRayLength = 20;

  engine::SpriteRenderer* ms_spriteRenderer = nullptr;  // the marker's picture, tinted with the pick
  uint32_t m_mask = 0;                                  // the palette's layers

  void f_Init() override;
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  void f_Activ(bool _activ) override;

  // The colour under the marker, if any: the marker takes it and f_DoneRay reports it.
  bool f_Ray(bool _up);
  virtual void f_DoneRay(const engine::Color& /*_color*/, bool /*_up*/) {}
  // A slot of the spray palette was chosen; returns the colour it stands for.
  virtual engine::Color f_SetColor(int /*_idColor*/, engine::Vec2 /*_pos*/) { return engine::Color::White(); }
  // Every showing of the frame.
  virtual void f_CheckFirst() {}
  // A gradient swatch was chosen.
  virtual void f_SetUsed(int /*_id*/) {}

  // The colour of the palette pixel at the marker: nullopt off the palette, for a transparent or a pure
  // white pixel, or when the palette has no readable picture.
  std::optional<engine::Color> f_PickAt(engine::Vec3 _world) const;

 protected:
  engine::Transform& Marker() { return mt_trans ? *mt_trans : transform(); }
  bool MarkerShown() const { return mt_trans && mt_trans->gameObject().activeSelf(); }
  // Marker pops in (0.2 s).
  engine::Routine IEActiv();
};
