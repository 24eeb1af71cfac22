// The shampoo bottle: follows the finger and puts a foam bubble on the bare hair under it, at most one
// per frame (a bubble already under the bottle means none).
//
//   C_Shampoo& shampoo = BuildShampoo(scene, data, pool);   // washing_scene.h
//   shampoo.f_Activ(true);                                  // chosen: the bottle follows the finger
//
// Lifting the finger lets the foam run out. The shampoo does not save the hair: nothing a bubble does is
// part of the saved look.
#pragma once
#include "engine/core/ref.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/bubbles.h"

class C_Shampoo : public A_Instrument {
 public:
  static constexpr int kSound = 1;

  engine::Ref<engine::Transform> mt_trans;           // the bottle (this object's transform when not set)
  engine::Ref<C_BubleController> c_bubleController;  // the pool; C_BubleController::mc_this when not set

  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;

  // The point test at the bottle: a bubble on bare hair there. Returns whether one was placed.
  bool f_Ray();

 protected:
  void Awake() override;

 private:
  void f_Muve(engine::Vec3 _pos);
  engine::Transform& f_Bottle();
  C_BubleController* f_Pool() const;
};
