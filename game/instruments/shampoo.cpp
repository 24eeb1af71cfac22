/*
 * Turns the finger's path into foam. Down and drag both move the bottle first and then test the
 * point under it, because the test reads the bottle's position and not the finger's. A hit on a
 * strand hands its C_Hair to the bubble pool, and lifting the finger ends the pool's looping.
 */
#include "game/instruments/shampoo.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "game/characters/hair.h"
#include "game/instruments/instrument_client.h"
#include "game/shell/sound.h"

using engine::Vec3;

void C_Shampoo::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

C_BubleController* C_Shampoo::f_Pool() const {
  // A pool set on this object wins over the shared one; the result can be null, so callers check
  // it.
  if (C_BubleController* pool = c_bubleController.get()) return pool;
  return C_BubleController::mc_this.get();
}

engine::Transform& C_Shampoo::f_Bottle() {
  if (!mt_trans) mt_trans = &transform();
  return *mt_trans;
}

void C_Shampoo::f_Muve(Vec3 _pos) {
  f_Bottle().SetPosition({_pos.x, _pos.y, f_Bottle().position().z});
}

void C_Shampoo::f_DownInstrument(Vec3 _pos) {
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, kSound);
  InstrumentClient::f_SetWorkInstrument(true, E_Instrument::shampoo);
  f_Muve(_pos);
  f_Ray();
}

void C_Shampoo::f_DragInstrument(Vec3 _pos) {
  InstrumentClient::f_WorkInstrument();
  f_Muve(_pos);
  f_Ray();
}

bool C_Shampoo::f_Ray() {
  const Vec3 at = f_Bottle().position();
  // Nearest to the viewer first. Only strands and bubbles matter here: any other trigger at the bottle
  // (the client's own tap area, the water of the shower) neither blocks nor carries foam.
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
    // A bubble met before a strand ends the search, so a finger held still does not pile up foam.
    if (c->CompareTag("Bubble")) return false;
    if (!c->CompareTag("Hair")) continue;
    C_Hair* hair = c->GetComponent<C_Hair>();
    C_BubleController* pool = f_Pool();
    // Gives up here; strands further back are not tried.
    if (!hair || !pool) return false;
    pool->f_ActivBuble(hair->f_Shampoo(), {at.x, at.y});
    return true;
  }
  return false;
}

void C_Shampoo::f_UpInstrument() {
  InstrumentClient::f_SetWorkInstrument(false, E_Instrument::shampoo);
  if (C_BubleController* pool = f_Pool()) pool->f_SetLoopBubble(false);
  if (C_Sound* sound = C_Sound::mc_this.get()) {
    sound->f_StopInstrument();
    sound->f_Character(E_GameState::game, 1);
  }
}
