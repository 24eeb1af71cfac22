// C_ItemsMuve: A placed piece of a movable item (glasses, hat, earring, jewellery, sticker): it knows its
// owner, which holds its record, and carries the box collider the touch controller finds it by. Its owner
// makes it (f_AddClassMuve) and rewrites its record when it changes (f_ChangeItemsInfo).
//
//   auto& piece = child.AddComponent<C_ItemsMuve>();
//   piece.f_InitItems(owner, /*glass*/ true);   // collider on, sprite opaque, a new pair of glasses in front
//
// A press picks the piece up (every other piece goes untouchable, the bin shows, the panel targets it),
// a drag carries it in front of everything, and the release either drops it in the bin, which takes it
// and its record away, or leaves it there and rewrites its record. A piece let go where it would be
// hidden (under the table or the banner, off the screen) glides back into view and is kept there.
#pragma once
#include <array>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/touch.h"

class A_ClothingAndDecor;

class C_ItemsMuve : public C_Touch {
 public:
  // Takes the owner, the sprite and the collider; collider on; the layer from the local depth (0 ≤ z < 1
  // back, z ≤ -1 front); a new pair of glasses (`_glass`) goes to the front layer. Returns itself.
  C_ItemsMuve& f_InitItems(A_ClothingAndDecor& _owner, bool _glass);
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // Whether a collider tagged `_tag` lies straight behind the piece, within kRayReach.
  bool f_Ray(const char* _tag) const;
  // Collider on or off, sized to the sprite (at least 0.2 wide) in the piece's own units.
  void f_OffOnCollider(bool _activ) override;
  // Front and back in turn: the local depth becomes m_z - 2 (front) or m_z (back), and the sprite draws
  // over (front) or among (back) its holder's other pieces. Not stored.
  void f_SetLayer();
  // Opaque white (normal) or half transparent.
  void f_SetColor(bool _normal);
  // The owner rewrites this piece's record from where it now is.
  void f_ChangeItemsInfo();

  A_ClothingAndDecor* owner() const { return a_usedClother.get(); }
  int layer() const { return m_idLayer; }
  static constexpr float kDragDepth = -5;  // scene depth of a held piece: in front of everything
  // Pieces are drawn under every control of the salon (its buttons, tabs, strips, frames and the side
  // panel), so their touch boxes stand behind all of those: a piece hangs at depth -5 (back) to -7
  // (front) on her head, the controls at 0 and nearer; its box sits this far behind the piece.
  static constexpr float kTouchBehind = 7.5f;
  static constexpr float kRayReach = 40;
  static constexpr int kHeldOrder = 300;  // on the UI layer while held: over the panel and the bin
  static constexpr float kInView = 0.1f;  // a dropped piece's centre stays this far inside the room

 private:
  engine::Ref<engine::SpriteRenderer> ms_sr;
  engine::Ref<A_ClothingAndDecor> a_usedClother;
  float m_z = 0;
  float m_zClik = 0;  // local depth at the press, restored at the release
  std::array<int, 2> m_layer{-2, 0};
  int m_idLayer = 0;
  engine::Vec2 m_offsetDrag{0, 0};       // piece minus finger at the press
  int m_baseOrder = 0;                   // the holder's sorting order; the front layer draws one above
  int m_heldLayer = 0, m_heldOrder = 0;  // where the sprite drew before it was picked up

  // Puts the piece's centre inside the room where pieces are seen; the glide's ends (dropped, kept) in
  // her own units (she sways as it glides), none when it was in view.
  std::optional<std::array<engine::Vec2, 2>> KeepInView();
  engine::Routine IEBackInView(engine::Vec2 _from, engine::Vec2 _to);
};
