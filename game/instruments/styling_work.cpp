/*
 * Brackets one stroke of a styling instrument with its side effects on the shared sound player,
 * client and hair controller, and offers helpers for the stroke edge and for bubbles. The struct
 * keeps no state between calls, so f_End knows the instrument only from its own argument.
 */
#include "game/instruments/styling_work.h"

#include "engine/core/game_object.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/instrument_client.h"
#include "game/shell/game_random.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"

void StylingWork::f_Begin(int _sound, E_Instrument _anim) {
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, _sound);
  if (_anim != E_Instrument::empty) InstrumentClient::f_SetWorkInstrument(true, _anim);
}

void StylingWork::f_Work() {
  InstrumentClient::f_WorkInstrument();
}

void StylingWork::f_End(E_Instrument _anim) {
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
  if (_anim != E_Instrument::empty) InstrumentClient::f_SetWorkInstrument(false, _anim);
  C_HairsController::mc_this.Call(&C_HairsController::f_DoneWorkInstrument);
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 1);
}

engine::Vec2 StylingWork::f_Nudge(engine::Vec2 _p) {
  // The two axes are drawn separately: a tap at (1, 2) lands between 0.95 and 1.05 in x and
  // between 1.95 and 2.05 in y.
  return {_p.x + GameRandom::Range(-0.05f, 0.05f), _p.y + GameRandom::Range(-0.05f, 0.05f)};
}

engine::EdgeCollider2D* StylingWork::f_TakeEdge(engine::Component& _host,
                                                engine::Ref<engine::EdgeCollider2D>& _edge) {
  // The caller's reference wins, then an edge already on the object, so a new one is added only
  // when both are missing.
  if (!_edge) _edge = _host.GetComponent<engine::EdgeCollider2D>();
  if (!_edge) _edge = &_host.gameObject().AddComponent<engine::EdgeCollider2D>();
  return _edge.get();
}

bool StylingWork::f_WashBubble(engine::Collider2D& _other) {
  if (!_other.CompareTag("Bubble")) return false;
  // The result follows the tag alone: a tagged object without a C_Buble still gives true.
  if (C_Buble* bubble = _other.GetComponent<C_Buble>()) bubble->f_Shower();
  return true;
}
