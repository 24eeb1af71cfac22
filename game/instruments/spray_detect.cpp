/*
 * Sprays colour or a gradient on the strands that the circle trigger touches while the finger is
 * down. Down and drag move the spray through f_WorkSpray, which also refreshes its look and
 * particle colour. Painting itself happens in OnTriggerStay2D, driven by physics contacts and not
 * by the finger calls. Lifting the finger turns emission and circle off and then tells the hair
 * controller that the work is done.
 */
#include "game/instruments/spray_detect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/instrument_client.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/spray.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

namespace {
// In front of everything touchable, as the touch controller's own ray.
constexpr float kRayOrigin = -10;

engine::Color SprayColour() {
  const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
  return ctrl ? ctrl->mc_usedColorSpray : engine::Color::White();
}
}  // namespace

void C_SprayDetect::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

void C_SprayDetect::f_Emission(bool _on) {
  if (!mp_particle) return;
  mp_particle->settings().emission = _on;
  // f_WorkSpray comes through here on each drag, so a system already playing is not started again.
  if (_on && !mp_particle->isPlaying()) mp_particle->Play();
}

bool C_SprayDetect::f_CheckClik(engine::Vec2 _pos) {
  if (!A_Instrument::f_CheckClik(_pos)) return false;
  auto hit =
      engine::Physics3D::Raycast({_pos.x, _pos.y, kRayOrigin}, {0, 0, 1}, C_TouchController::kRayLength);
  // The tap is refused when the ray's hit carries the "Input" tag; a miss or another tag lets it
  // through. The answer is also kept in m_posClik, which this method leaves unchanged when the
  // base check has already refused.
  m_posClik = !(hit && hit->collider && hit->collider->CompareTag("Input"));
  return m_posClik;
}

void C_SprayDetect::f_ShowCan() {
  const engine::SpriteRenderer* can = c_spray ? c_spray->ms_spriteRenderer : nullptr;
  if (!ms_band || !can) return;
  // Picture and colour are both copied, so the band matches a plain can, which changes its colour,
  // as well as a gradient can, which changes its sprite.
  ms_band->SetSprite(can->sprite());
  ms_band->SetColor(can->color());
}

void C_SprayDetect::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  f_ShowCan();
  if (mp_particle) mp_particle->settings().startColor = engine::MinMaxColor(SprayColour());
  // Runs for choosing and for putting away alike: a chosen spray stays idle until the finger comes
  // down.
  f_Emission(false);
  if (mc_colliderCircle) mc_colliderCircle->SetEnabled(false);
}

void C_SprayDetect::f_DownInstrument(engine::Vec3 _pos) {
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, kSound);
  // Both sprays pose the client as the shampoo does.
  InstrumentClient::f_SetWorkInstrument(true, E_Instrument::shampoo);
  if (mc_colliderCircle) mc_colliderCircle->SetEnabled(true);
  f_WorkSpray(_pos);
}

void C_SprayDetect::f_WorkSpray(engine::Vec3 _pos) {
  f_Emission(true);
  f_ShowCan();
  if (!mt_trans) mt_trans = &transform();
  // The finger gives just x and y; the depth stays as it was.
  mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
  // A colour picked meanwhile shows at once.
  if (mp_particle) mp_particle->settings().startColor = engine::MinMaxColor(SprayColour());
}

void C_SprayDetect::f_DragInstrument(engine::Vec3 _pos) {
  InstrumentClient::f_WorkInstrument();
  f_WorkSpray(_pos);
}

void C_SprayDetect::OnTriggerStay2D(engine::Collider2D& _other) {
  // A contact that arrives while the circle is off must not paint.
  if (!mc_colliderCircle || !mc_colliderCircle->enabled()) return;
  if (_other.CompareTag("Hair")) {
    C_Hair* hair = _other.GetComponent<C_Hair>();
    if (!hair) return;
    if (m_gradient) {
      const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
      // The gradient number is handed on counted from 1, and 1 is also used when there is no
      // controller.
      hair->f_SetGradient(ctrl ? ctrl->mc_usedidGradient : 1);
    } else {
      hair->f_SetColor(SprayColour());
    }
  } else if (_other.CompareTag("Bubble")) {
    if (C_Buble* bubble = _other.GetComponent<C_Buble>()) bubble->f_Shower();
  }
}

void C_SprayDetect::f_UpInstrument() {
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
  // Names the same instrument as f_DownInstrument did, so the pose begun there is the one ended
  // here.
  InstrumentClient::f_SetWorkInstrument(false, E_Instrument::shampoo);
  f_Emission(false);
  if (mc_colliderCircle) mc_colliderCircle->SetEnabled(false);
  C_HairsController::mc_this.Call(&C_HairsController::f_DoneWorkInstrument);
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 2);
}
