// The comb (E_Instrument::combo): its picture follows the pointer and a stroke edge (the pointer's last
// points) catches the strands it sweeps. Strands under the edge are combed away from the comb, pulled
// shorter and flipped about (C_Hair::f_Combo); every strand caught in the current pass has its depth
// follow the comb (f_ComboPos). The pass ends when a drag finds the edge touching no strand, or when the
// finger lifts; then every strand's marks are cleared (C_HairsController::f_DoneCombo).
//
// The comb follows the finger that picked it up, like every instrument, and not the primary pointer: an
// earlier finger resting elsewhere on the screen must not drive it.
//
// The comb's object stays where it is built (its edge is given world points turned into its own space);
// only the picture `mt_picture` moves.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/characters/hair.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/stroke_edge.h"
#include "game/instruments/styling_work.h"

class C_Combo : public A_Instrument {
 public:
  engine::Ref<engine::EdgeCollider2D> e_dge;         // on the comb's own object
  std::vector<engine::Ref<C_Hair>> l_hairList;       // strands the edge touches now
  std::vector<engine::Ref<C_Hair>> l_hairListCombo;  // strands caught in this pass
  engine::Vec3 m_pos{0, 0, 0};                       // the followed finger's last point in the world
  engine::Ref<engine::Transform> mt_picture;         // the comb's picture, moved to the pointer

  // Takes the edge (a new one on this object when there is none) and switches it off.
  void f_Init();
  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // On: the edge gets the stroke's points. Off: both lists and the points are emptied.
  void f_ActivCollider(bool _activ);

  void OnTriggerEnter2D(engine::Collider2D& _other) override;
  // Bubbles the comb touches are washed off.
  void OnTriggerStay2D(engine::Collider2D& _other) override { StylingWork::f_WashBubble(_other); }
  void OnTriggerExit2D(engine::Collider2D& _other) override;

  const StrokeEdge& f_Stroke() const { return m_stroke; }

 private:
  void f_MovePicture();

  StrokeEdge m_stroke;
};
