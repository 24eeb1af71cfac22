/*
 * Turns finger movement into stroke points that pull hair and wash bubbles. The down, drag and up
 * calls drive m_stroke, while the trigger callbacks fill l_hairList in between; f_WorkTowel brings
 * the two together. Lifting the finger empties the list and lets the hair controller finish the
 * stroke.
 */
#include "game/instruments/towel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/instrument_client.h"
#include "game/shell/sound.h"

using engine::Vec3;

void C_Towel::Awake() {
  if (!e_dge) e_dge = GetComponent<engine::EdgeCollider2D>();
  m_stroke.f_SetEdge(e_dge);
}

void C_Towel::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  // The edge is handed over again because BuildTowel assigns e_dge only after adding the
  // component.
  m_stroke.f_SetEdge(e_dge);
  m_stroke.End();
  f_Trail(false);
}

void C_Towel::f_Trail(bool _on) {
  if (!mp_trail) return;
  // Switching off clears only the emission flag and leaves the system playing, so the next stroke
  // need not restart it.
  mp_trail->settings().emission = _on;
  if (_on && !mp_trail->isPlaying()) mp_trail->Play();
}

void C_Towel::f_Muve(Vec3 _pos) {
  // Only x and y follow the finger; the picture keeps its own depth.
  if (mt_trans) mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
}

void C_Towel::f_DownInstrument(Vec3 _pos) {
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, kSound);
  InstrumentClient::f_SetWorkInstrument(true, E_Instrument::towel);
  f_Muve(_pos);
  m_stroke.Begin({_pos.x, _pos.y});
  f_Trail(true);
  f_WorkTowel(_pos);  // stops at once: the point is listed
}

void C_Towel::f_DragInstrument(Vec3 _pos) {
  InstrumentClient::f_WorkInstrument();
  f_Muve(_pos);
  f_WorkTowel(_pos);
}

void C_Towel::f_WorkTowel(Vec3 _pos) {
  // A point that Step does not accept as new pulls no strand.
  if (!m_stroke.Step({_pos.x, _pos.y})) return;
  for (const engine::Ref<C_Hair>& hair : l_hairList)
    if (C_Hair* h = hair.get()) h->f_Towel(_pos);
}

void C_Towel::OnTriggerEnter2D(engine::Collider2D& _other) {
  // A fast stroke may cross a bubble within one physics step: the first touch wipes it too.
  if (_other.CompareTag("Bubble")) return OnTriggerStay2D(_other);
  if (!_other.CompareTag("Hair")) return;
  C_Hair* hair = _other.GetComponent<C_Hair>();
  // The mark sits on the strand itself, so touching it again in the same stroke does not list it
  // twice.
  if (!hair || hair->m_used) return;
  l_hairList.emplace_back(hair);
  hair->m_used = true;
}

void C_Towel::OnTriggerStay2D(engine::Collider2D& _other) {
  if (!_other.CompareTag("Bubble")) return;
  if (C_Buble* bubble = _other.GetComponent<C_Buble>()) bubble->f_Shower();
}

void C_Towel::f_UpInstrument() {
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
  InstrumentClient::f_SetWorkInstrument(false, E_Instrument::towel);
  l_hairList.clear();
  m_stroke.End();
  f_Trail(false);
  if (C_HairsController* hairs = C_HairsController::mc_this.get()) {
    hairs->f_DoneTowel();
    hairs->f_DoneWorkInstrument();
  }
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 1);
}
