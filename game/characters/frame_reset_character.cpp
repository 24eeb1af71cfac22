/*
 * Gives the choice frame a random background and ties its button steps to the figure inside, which
 * cheers when the frame appears or is tapped and is hidden when it closes.
 */
#include "game/characters/frame_reset_character.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"
#include "game/shell/ui.h"

namespace {
// Draws 1 to 3, the values of Happy, Kissing and Wondering; without a figure nothing happens.
void Cheer(const engine::Ref<A_CharacterAnimation>& figure) {
  if (figure) figure->f_SetAnimation(static_cast<E_Animation>(GameRandom::Range(1, 3)));
}
}  // namespace

void C_FrameResetCharacter::f_SetUsed() {
  if (!c_bg || ms_bgSprites.empty()) return;
  const int last = std::min(7, static_cast<int>(ms_bgSprites.size()) - 1);
  c_bg->SetSprite(ms_bgSprites[static_cast<size_t>(GameRandom::Range(0, last))]);
}

void C_FrameResetCharacter::f_DoneActiv() {
  Cheer(a_character);
}

void C_FrameResetCharacter::f_DoneDiactiv() {
  if (a_character) a_character->f_Init(false);
}

engine::Routine C_FrameResetCharacter::IEClik() {
  co_await StartRoutine("Squash", Squash());
  Cheer(a_character);
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::start, 1);
  co_await engine::WaitSeconds(1);
  // Comes last, so the cheer and voice line get a second before the action.
  C_UI::mc_this.Call(&C_UI::f_Clik, e_enum);
}
