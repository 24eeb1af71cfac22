/*
 * Shows the chosen colour or gradient on the two cans and plays a change as a shake, a click and a
 * puff. The controller holds the choice, and each can compares it with what it shows now.
 * f_SetNewColor therefore has to be called after the controller's value has changed, or the
 * routine finds nothing to do.
 */
#include "game/instruments/spray.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/sound.h"

namespace {
engine::Color SprayColour() {
  const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
  return ctrl ? ctrl->mc_usedColorSpray : engine::Color::White();
}
int SprayGradient() {
  const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get();
  return ctrl ? ctrl->mc_usedidGradient : 1;
}
}  // namespace

void C_Spray::f_Init() {
  if (mp_particle) {
    mp_particle->Stop(true);
    mp_particle->gameObject().SetActive(false);
  }
  // Taking the colour without the animation makes the can match the controller, so a following
  // IEAnimationWork with the same colour ends at once.
  f_SetColor();
  c_scroll = nullptr;
  c_frameColor = nullptr;
  A_ButtonInstrument::f_Init();
}

void C_Spray::f_SetColor() {
  const engine::Color c = SprayColour();
  if (ms_spriteRenderer) ms_spriteRenderer->SetColor(c);
  if (mp_particle) mp_particle->settings().startColor = engine::MinMaxColor(c);
}

void C_Spray::f_SetNewColor() {
  StopRoutine("IEAnimationWork");
  // A hidden can (another station is shown) takes the colour at once and shows it when it rises.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine("IEAnimationWork", IEAnimationWork());
}

void C_Spray::f_Puff() {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, m_idSound, false);
  if (mp_particle) {
    mp_particle->gameObject().SetActive(true);
    // Drops what is left of an earlier puff, so old and new colours do not mix.
    mp_particle->Clear();
    mp_particle->Play();
  }
}

engine::Routine C_Spray::IEAnimationWork() {
  if (!ms_spriteRenderer || engine::SameColor(ms_spriteRenderer->color(), SprayColour())) co_return;
  // Set before the first wait: a run stopped later has already changed the can.
  f_SetColor();
  if (ma_anim) ma_anim->SetTrigger("Work");
  co_await engine::WaitSeconds(0.1);
  f_Puff();
  co_await engine::WaitSeconds(0.3);
}

void C_SprayGradient::f_SetNewColor() {
  C_Spray::f_SetNewColor();
}

void C_SprayGradient::f_SetColor() {
  // Gradients count from 1, pictures from 0: gradient 3 shows ms_sprite[2]. Gradient 0 gives -1
  // and leaves the picture as it is.
  const int index = SprayGradient() - 1;
  if (ms_spriteRenderer && index >= 0 && static_cast<size_t>(index) < ms_sprite.size()) {
    ms_spriteRenderer->SetSprite(ms_sprite[static_cast<size_t>(index)]);
    // What the can shows is what it holds: its first rise after the salon opens has nothing to show off.
    m_idGradient = index;
  }
  // The puff is the plain spray's colour.
  if (mp_particle) mp_particle->settings().startColor = engine::MinMaxColor(SprayColour());
}

engine::Routine C_SprayGradient::IEAnimationWork() {
  if (SprayGradient() == m_idGradient + 1) co_return;
  // Stored even when no picture exists for this number, so the same choice does not shake the can
  // again.
  m_idGradient = SprayGradient() - 1;
  f_SetColor();
  if (ma_anim) ma_anim->SetTrigger("Work");
  co_await engine::WaitSeconds(0.1);
  f_Puff();
  co_await engine::WaitSeconds(0.3);
}
