// C_FrameColorSparay: The plain spray's palette with five memory slots. A colour picked on the palette goes
// into the spray when the finger lifts; while a slot is chosen every pick is also remembered in that slot
// (kept in the key-value store across runs). Tapping a filled slot loads its colour into the spray at once;
// tapping an empty one chooses it and shows the current spray colour in it.
//
// Until the palette has first been used, each showing fills slot 0 with the spray colour (the client's
// natural hair colour at first) and chooses it. A stored slot colour that does not parse reads as
// transparent black at (0, 0) and still counts as used.
#pragma once
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/pickers/frame_color.h"

class C_FrameColorSparay;
class C_Spray;

// A memory slot (and, derived, a gradient swatch).
class C_FrameColorButton : public C_Touch {
 public:
  C_FrameColor* c_frame = nullptr;
  std::array<engine::GameObject*, 2> mg_image{};  // 0 the empty look, 1 the filled look
  engine::SpriteRenderer* ms_sr = nullptr;        // the slot's colour
  int m_id = 0;
  engine::Vec2 m_pos{0, 0};  // the palette marker's place that goes with the colour
  bool m_used = false;

  void f_Init() override {}
  void f_Down(engine::Vec2 _pos) override;
  void f_SetColor(const engine::Color& _color, engine::Vec2 _pos);
  // Shows the filled look when used, else the empty one.
  void f_ActivImage();
};

class C_FrameColorSparay : public C_FrameColor {
 public:
  static constexpr int kSlots = 5;

  std::vector<C_FrameColorButton*> c_button;  // at most kSlots
  C_Spray* c_spray = nullptr;
  engine::Ref<engine::Transform> mt_targetButton;  // the ring on the chosen slot
  std::vector<engine::Color> mc_buttonColor;
  std::vector<bool> m_usedColor;
  std::vector<engine::Vec2> m_colorPos;
  int m_usedColorId = -1;
  bool m_firstWork = true;

  void f_Init() override;
  void f_DoneRay(const engine::Color& _color, bool _up) override;
  engine::Color f_SetColor(int _idColor, engine::Vec2 _pos) override;
  void f_CheckFirst() override;

 protected:
  void f_SetTarget(int _idColor);
  // Slots in use: the buttons present, never more than kSlots.
  int f_SlotCount() const;
};
