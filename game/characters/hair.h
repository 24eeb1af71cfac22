// One hair strand: a sprite hanging from a pivot. The pivot (the strand object's parent) carries the
// strand's direction, flip and depth; the strand's own vertical scale is its displayed length. The
// instruments call the f_ operations on the strands their trigger areas touch (tag "Hair").
//
//   pivot
//     strand   C_Hair, SpriteRenderer (root at the top centre), BoxCollider2D (trigger), tag "Hair"
//
//   hair.f_Activ(colour, record);    // lays the strand out (f_Init first; the controller calls it)
//   hair.f_Towel(towelPos);          // pulled toward the towel, dried
//
// Lengths are vertical scales: 0.3 is the shortest cut, 2 fully grown. The picture follows the form,
// the colouring (plain or a gradient), the length stage and the wet look; the controller's sprite
// tables give it (C_HairsController::f_GetHair). Every operation needs f_Init (or f_Activ) to have run.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/e_instrument.h"
#include "game/characters/s_hair_form_info.h"
#include "game/characters/s_hair_start_pos_info.h"
#include "game/characters/s_scissor_info.h"

class C_Buble;

// Where a strand's picture comes from: the hair controller, or an extension's own tables.
class A_HairLooks {
 public:
  virtual ~A_HairLooks() = default;
  virtual const S_HairLook* f_GetHair(E_Instrument _enum, int _idGradient) const = 0;
};

class C_Hair : public engine::Component {
 public:
  // Length limits of a strand (vertical scale).
  static constexpr float kMinLength = 0.3f;
  static constexpr float kMaxGrowLength = 2.0f;
  // Size of the strand picture at vertical scale 1, in scene units; the root is the top centre.
  static constexpr engine::Vec2 kDrawSize{0.28f, 0.6f};

  float m_xScale = 1;      // the pivot's horizontal scale; its sign is the flip
  float m_yScaleHair = 1;  // the natural length
  float m_zPosTarget = 0;  // the pivot's world depth at layout; depth changes are offsets from it
  float m_time = 0;        // the flip timer
  engine::Ref<engine::Transform> mt_trans;        // the strand (vertical scale = displayed length)
  engine::Ref<engine::Transform> mt_transParent;  // the pivot (rotation, flip, depth)
  engine::SpriteRenderer* ms_hair = nullptr;
  engine::BoxCollider2D* mc_collider = nullptr;
  engine::Color mc_usedColor = engine::Color::White();   // the plain colour
  E_Instrument e_hairPlase = E_Instrument::hair_iron_0;  // the form
  int m_idGardient = 0;                                  // 0: plain colour
  bool m_used = false;                                   // in the towel's or the comb's working list
  bool m_usedCombo = false;                              // caught by the comb in this pass
  const A_HairLooks* a_looks = nullptr;  // the sprite tables (set by whoever builds the strand)

  // Takes the transforms and the sprite, fits the trigger collider to the picture. Needs a parent (the
  // pivot) and a SpriteRenderer on the same object.
  virtual void f_Init();
  // Lays the strand out from a record with the plain colour `_color`.
  virtual void f_Activ(engine::Color _color, const S_HairStartPosInfo& _startInfo);
  // The transform the shampoo's bubbles attach to (the pivot).
  virtual engine::Transform& f_Shampoo();
  // Touched by the shower's water: hangs straight at its natural length and looks wet for 5 s.
  virtual void f_Shower(engine::Vec2 _pos);
  // Pulled toward the towel at `_pos` (world), shorter the nearer, and dried.
  virtual void f_Towel(engine::Vec3 _pos);
  virtual void f_DoneTowel();
  // Combed away from `_pos`, jittering its flip, pulled shorter.
  virtual void f_Combo(engine::Vec3 _pos);
  // Depth follows the comb that has passed.
  virtual void f_ComboPos(engine::Vec2 _pos);
  // Cut to 4.2 x the distance to the blades, never below 0.3.
  virtual S_ScissorInfo f_Scissors(engine::Vec3 _pos);
  // Blown toward the dryer, flip jitter, dried. The length stays.
  virtual void f_UsedHairdryer(engine::Vec3 _pos);
  // The growing shampoo: grows 0.5 per second until the displayed length reaches 2.
  virtual void f_HairExtensions();
  // An iron gives its form (`_enum` one of hair_iron_0 .. hair_iron_4).
  virtual void f_SetPlaice(E_Instrument _enum);
  // The gradient spray (0: back to the plain colour's picture on the next colour).
  virtual void f_SetGradient(int _id);
  // The colour spray.
  virtual void f_SetColor(engine::Color _color);
  // Strands do not collect bubbles (extension pieces do).
  virtual void f_AddBubble(C_Buble* _bubble);

  // The wet look is showing (the shower's routine runs).
  bool f_Wet() const { return m_wet; }
  // The strand's displayed length (its vertical scale).
  float f_Length() const;

 protected:
  // Takes (or adds) the sprite drawn `_size` large from its root and the trigger fitted to it; tags "Hair".
  void f_FitPicture(engine::Vec2 _size);
  // Stops the wet look and gives the strand its dry colour.
  void f_Dry();
  void f_StopWet();
  // Starts the five-second wet look (nothing on a hidden strand).
  void f_StartWet();
  engine::Routine IEShower();
  // What a cut reports: the colour of the snippets and whether it cut.
  S_ScissorInfo f_CutInfo(bool _work) const;
  // The angle in degrees about the view axis that turns +y away from `_pos` (or toward it), seen from
  // `_from`; 0 when the two points meet.
  static float f_DirectionAngle(engine::Vec3 _from, engine::Vec3 _pos, bool _away);
  // The pivot turned so its +y points away from `_pos` (away) or toward it.
  void f_SetDirection(engine::Vec3 _pos, bool _away);
  void f_SetScaleX();
  void f_PullLength(engine::Vec3 _pos);
  void f_SetLength(float _length);
  void f_SetPivotDepth(float _depth);
  // Picks the picture for the form, colouring, length stage and wet look.
  void f_RefreshSprite();

  const S_HairLook* m_look = nullptr;  // the pictures of the form and colouring in use
  bool m_wet = false;
};
