#include "game/characters/frame_reset_character.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"
#include "game/shell/ui.h"

namespace {
void Cheer(const engine::Ref<A_CharacterAnimation>& figure) {
  if (figure) figure->f_SetAnimation(static_cast<E_Animation>(GameRandom::Range(1, 3)));
}
}  // namespace

void C_FrameResetCharacter::f_SetUsed() {
  if (!c_bg || ms_bgSprites.empty()) return;
  const int last = std::min(7, static_cast<int>(ms_bgSprites.size()) - 1);
  c_bg->SetSprite(ms_bgSprites[static_cast<size_t>(GameRandom::Range(0, last))]);
}

engine::Routine C_FrameResetCharacter::IEActiv(bool _activ) {
  if (C_Sound::mc_this) C_Sound::mc_this->f_Clik(0, false);
  engine::AnimationCurve s = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(1, 0);
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  if (_activ) {
    Cheer(a_character);
    mt_trans->SetLocalScale({1, 1, 1});
  } else if (a_character) {
    a_character->f_Init(false);
  }
  f_OffOnCollider(_activ);
  gameObject().SetActive(_activ);
}

engine::Routine C_FrameResetCharacter::IEClik() {
  co_await StartRoutine("Squash", Squash());
  Cheer(a_character);
  if (C_Sound::mc_this) C_Sound::mc_this->f_Character(E_GameState::start, 1);
  co_await engine::WaitSeconds(1);
  if (C_UI::mc_this) C_UI::mc_this->f_Clik(e_enum);
}
