/*
 * Moves and tints a figure's pupils and switches its eyes between an open and a closed drawing.
 * OnEnable starts the blink loop. That loop shares the drawings with other callers of f_OpenEyes,
 * so eyes closed by a caller open again when the loop's next blink ends.
 */
#include "game/characters/character_eyes.h"

#include "game/shell/game_random.h"

void C_Pupil::f_SetColor(const engine::Color& _color) {
  if (ms_bg) ms_bg->SetColor(_color);
}

void C_Pupil::f_SetPupil(engine::SpritePtr _sprite) {
  // A null sprite keeps the current pupil, so a lens whose sprite was not found changes nothing.
  if (ms_pupil && _sprite) ms_pupil->SetSprite(std::move(_sprite));
}

void C_Pupil::f_WorkInstrument(engine::Vec2 _pos) {
  if (mt_trans) mt_trans->transform().SetLocalPosition({_pos.x, _pos.y, 0});
}

void C_CharacterHeadAndPupil::f_WorkInstrument(bool _work) {
  if (_work) return;
  f_OpenEyes(true);
  for (auto& pupil : c_pupil)
    if (pupil) pupil->f_WorkInstrument({0, 0});
}

void C_CharacterHeadAndPupil::f_OpenEyes(bool _open) {
  if (mg_eyesOpen) mg_eyesOpen->SetActive(_open);
  if (mg_eyesClose) mg_eyesClose->SetActive(!_open);
}

void C_CharacterHeadAndPupil::f_ChangeColor(const engine::Color& _color) {
  for (auto& pupil : c_pupil)
    if (pupil) pupil->f_SetColor(_color);
}

void C_CharacterHeadAndPupil::f_ChangePupil(const engine::SpritePtr& _sprite) {
  for (auto& pupil : c_pupil)
    if (pupil) pupil->f_SetPupil(_sprite);
}

void C_CharacterHeadAndPupil::OnEnable() {
  // A figure hidden mid-blink comes back with open eyes.
  f_OpenEyes(true);
  StartRoutine("IEBlink", IEBlink());
}

engine::Routine C_CharacterHeadAndPupil::IEBlink() {
  for (;;) {
    // The wait is drawn anew for each blink, with the default times 2 to 5 seconds open and 0.12
    // closed.
    co_await engine::WaitSeconds(GameRandom::Range(m_blinkMin, m_blinkMax));
    f_OpenEyes(false);
    co_await engine::WaitSeconds(m_blinkClosed);
    f_OpenEyes(true);
  }
}
