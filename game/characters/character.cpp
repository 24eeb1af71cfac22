/*
 * Sets up a client figure on entry, moves it with two coroutines and passes colours, sprites and
 * animation choices to the face parts and the animation base class. f_SetActiv resets pose and
 * face while m_start is set, then starts IEActiv, which slides the figure in and finishes with a
 * call to the touch controller. f_Muve later runs IEMuve on the same transform from wherever the
 * figure stands. Between f_SetWorkInstrument(true) and the matching false call, f_WorkInstrument
 * turns the pupils towards the pointer. Face parts and links are tested before use, so a figure
 * lacking some of them skips those steps.
 */
#include "game/characters/character.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

using engine::Vec2;
using engine::Vec3;

namespace {

void AskVoiceLine() {
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 1);
}

}  // namespace

// References already set are kept; the lookups just fill gaps. The collider may still be null
// afterwards, which is why Update and f_OnOffCollider test it.
void C_Character::Awake() {
  A_CharacterAnimation::Awake();
  if (!mt_trans) mt_trans = &gameObject();
  if (!mc_collider) mc_collider = GetComponent<engine::BoxCollider2D>();
}

// Just the mask value is limited: an id of 5 gives the sprites mask 2, yet the base class receives
// 5 unchanged.
void C_Character::f_SetParent(int _id) {
  const auto mask = static_cast<engine::MaskInteraction>(std::clamp(_id, 0, 2));
  for (const SpriteRef& sr : ms_maskActivSR)
    if (sr) sr->SetMaskInteraction(mask);
  A_CharacterAnimation::f_SetParent(_id);
}

void C_Character::f_SetActiv(bool /*_returnShop*/, bool _newCharacter) {
  f_SetParent(0);
  f_Init(true);
  if (c_headAndPupil) c_headAndPupil->f_WorkInstrument(false);
  f_InitTrans();
  // Cleared directly, so the next f_SetWorkInstrument(true, ...) counts as a change and is not
  // dropped by its early return.
  m_workInstrument = false;
  // While this is set f_RandomWondering returns at once, so an eyelash change made by f_SetStart
  // below causes no voice line or animation. It has to be cleared again before returning, or later
  // eyelash changes would stay silent too.
  m_start = true;
  if (_newCharacter) {
    const S_CharacterFace& s = s_startFace;
    f_TintPart(E_FacePart::lips, s.m_colorLipstick);
    f_TintPart(E_FacePart::cheeks, s.m_colorBruchCheeks);
    f_TintPart(E_FacePart::brows, s.m_colorBrow);
    f_TintPart(E_FacePart::eylids, s.m_colorBrushEylids);
    f_TintPart(E_FacePart::pupils, s.m_colorPupil);
    if (c_yelashes) c_yelashes->f_Init();
    f_SetPupil(f_PupilSprite(0));
  } else {
    f_SetStart(m_idCharacter, false);
  }
  m_start = false;
  // A second entry during a walk-in ends the running one first, so two walk-ins don't write the
  // same transform.
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEActiv());
}

void C_Character::f_SetStart(int _idCharacter, bool /*_mask*/) {
  std::optional<S_CharacterFace> saved;
  if (ms_links.f_getSavedFace) saved = ms_links.f_getSavedFace(_idCharacter);
  if (!saved) {
    // Nothing saved for her: her start face is her saved face.
    saved = s_startFace;
  }
  f_SetStart(*saved);
}

// A saved colour equal to the start colour is tinted directly. A different one goes to the link,
// which then does the tinting, or is tinted here if the link is empty. With nothing saved both
// faces are the same, so the colours bypass the link.
void C_Character::f_SetStart(const S_CharacterFace& _saved) {
  auto restore = [&](E_FacePart part, const engine::Color& start, const engine::Color& saved) {
    if (engine::SameColor(saved, start) || !ms_links.f_setStartCharacter) {
      f_TintPart(part, engine::SameColor(saved, start) ? start : saved);
    } else {
      ms_links.f_setStartCharacter(part, saved, *this);
    }
  };
  const S_CharacterFace& s = s_startFace;
  restore(E_FacePart::lips, s.m_colorLipstick, _saved.m_colorLipstick);
  restore(E_FacePart::cheeks, s.m_colorBruchCheeks, _saved.m_colorBruchCheeks);
  if (c_yelashes) {
    // The part's own start style comes back through f_Init, without a reaction. Another id goes
    // through f_SetYelashes, which stays quiet just while m_start is set.
    if (_saved.m_idYelashes == c_yelashes->m_startId) {
      c_yelashes->f_Init();
    } else {
      f_SetYelashes(_saved.m_idYelashes);
    }
  }
  restore(E_FacePart::brows, s.m_colorBrow, _saved.m_colorBrow);
  restore(E_FacePart::eylids, s.m_colorBrushEylids, _saved.m_colorBrushEylids);
  restore(E_FacePart::pupils, s.m_colorPupil, _saved.m_colorPupil);
  f_SetPupil(f_PupilSprite(_saved.m_idPupil));
}

void C_Character::f_InitTrans() {
  engine::Transform& t = transform();
  t.SetLocalPosition({-2, 0.5f, 0});
  t.SetLocalScale({0.9f, 0.9f, 1});
}

void C_Character::f_RandomKissing() {
  if (!f_WorkKiss()) return;
  // The draw doubles as the E_Animation value; a draw of 0 plays its animation without a voice
  // line.
  const int a = GameRandom::Range(0, 5);
  f_SetAnimation(static_cast<E_Animation>(a));
  if (a > 0) AskVoiceLine();
}

void C_Character::f_RandomWondering(bool _dress) {
  if (m_start) return;
  AskVoiceLine();
  if (GameRandom::Range(0, 2) < 2) {
    f_SetAnimation(E_Animation::Kissing);
  } else if (_dress) {
    f_SetAnimation(E_Animation::Wearing);
    f_SetAnimation(E_Animation::Wondering);
  } else {
    f_SetAnimation(E_Animation::Wondering);
  }
}

void C_Character::f_SetWorkInstrument(bool _work, E_Instrument _instrument) {
  // A repeated state is ignored, instrument included: going from shampoo straight to towel without
  // a false call in between keeps WorkInstrument_1.
  if (_work == m_workInstrument) return;
  m_workInstrument = _work;
  if (!_work) {
    f_SetAnimation(E_Animation::Idle);
    if (c_headAndPupil) c_headAndPupil->f_WorkInstrument(false);
    return;
  }
  switch (_instrument) {
    case E_Instrument::shampoo:
    case E_Instrument::shampoo_grow:
    case E_Instrument::spray:
      f_SetAnimation(E_Animation::WorkInstrument_1);
      break;
    case E_Instrument::hairdryer:
    case E_Instrument::towel:
    case E_Instrument::combo:
    case E_Instrument::scissors:
    case E_Instrument::hair_iron_0:
    case E_Instrument::hair_iron_1:
    case E_Instrument::hair_iron_2:
      f_SetAnimation(E_Animation::WorkInstrument_0);
      break;
    default:  // the shower, irons 3 and 4, the gradient spray: eyes follow, no work animation
      break;
  }
}

void C_Character::f_WorkInstrument() {
  if (!m_workInstrument || !c_headAndPupil) return;
  C_Pupil* lead = c_headAndPupil->c_pupil[0].get();
  if (!lead || !lead->mt_trans) return;
  engine::Transform& t = lead->mt_trans->transform();
  const Vec3 finger = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  const Vec3 from = t.position();
  // Each call covers a fraction of the remaining distance: with a 0.02 s frame k is 0.004, so a
  // pointer 5 units away moves the lead pupil 0.02 world units. The clamp keeps a very long frame
  // from overshooting the pointer.
  const float k = std::clamp(0.2f * engine::Time::deltaTime(), 0.0f, 1.0f);
  t.SetPosition({from.x + (finger.x - from.x) * k, from.y + (finger.y - from.y) * k, from.z});

  // The step was made in world space; it is read back as a local position because the box and the
  // reach are measured in the head's frame.
  Vec2 local(t.localPosition());
  local.x = std::clamp(local.x, -m_pupilBox.x, m_pupilBox.x);
  local.y = std::clamp(local.y, -m_pupilBox.y, m_pupilBox.y);
  // Within the box, the pupil keeps to its reach so it never leaves the eye white.
  const float reach = std::max(m_pupilTravel, 0.0f);
  const float length = std::sqrt(local.x * local.x + local.y * local.y);
  // Scaling both axes keeps the direction of the gaze. With the default limits, (0.05, 0.01) is
  // boxed to (0.04, 0.01), has length 0.0412 and shrinks to about (0.0194, 0.0049). A reach of 0
  // centres the pupil.
  if (length > reach) local *= length > 0 ? reach / length : 0.0f;
  // A NaN passes through the clamps and the length test unchanged, so it is caught here and the
  // eyes return to the centre.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) local = {0, 0};
  // The lead pupil gets the limited offset as well, which replaces the unlimited step made above.
  for (auto& pupil : c_headAndPupil->c_pupil)
    if (pupil) pupil->f_WorkInstrument(local);
}

void C_Character::f_Muve(int _activ) {
  // Stopping comes before the active check, so a hidden figure also drops a move in progress and
  // keeps its current pose.
  StopRoutine("IEMuve");
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine("IEMuve", IEMuve(_activ));
}

// Disabling the collider also stops Update from closing the item scaler, since that needs an
// enabled one.
void C_Character::f_OnOffCollider(bool _activ) {
  if (mc_collider) mc_collider->SetEnabled(_activ);
}

// A missing part is skipped, and so is a number without a case, such as 2.
void C_Character::f_TintPart(E_FacePart _part, const engine::Color& _color) {
  switch (_part) {
    case E_FacePart::lips:
      if (c_lips) c_lips->f_ChangeLips(_color);
      break;
    case E_FacePart::cheeks:
      if (c_cheek) c_cheek->f_ChangeCheek(_color);
      break;
    case E_FacePart::brows:
      if (c_brow) c_brow->f_ChangeBrow(_color);
      break;
    case E_FacePart::eylids:
      if (c_eylids) c_eylids->f_ChangeEylids(_color);
      break;
    case E_FacePart::pupils:
      if (c_headAndPupil) c_headAndPupil->f_ChangeColor(_color);
      break;
  }
}

void C_Character::f_SetLipstick(const engine::Color& _color) {
  f_TintPart(E_FacePart::lips, _color);
}
void C_Character::f_SetCheek(const engine::Color& _color) {
  f_TintPart(E_FacePart::cheeks, _color);
}
void C_Character::f_SetBrow(const engine::Color& _color) {
  f_TintPart(E_FacePart::brows, _color);
}
void C_Character::f_SetEylids(const engine::Color& _color) {
  f_TintPart(E_FacePart::eylids, _color);
}
void C_Character::f_SetPupil(const engine::Color& _color) {
  f_TintPart(E_FacePart::pupils, _color);
}

// A null sprite, as f_PupilSprite returns for an unknown lens, leaves the current pupils as they
// are.
void C_Character::f_SetPupil(const engine::SpritePtr& _sprite) {
  if (c_headAndPupil && _sprite) c_headAndPupil->f_ChangePupil(_sprite);
}

void C_Character::f_SetYelashes(int _id) {
  if (c_yelashes) c_yelashes->f_ChangeYelashes(_id);
  f_RandomWondering(false);
}

engine::SpritePtr C_Character::f_PupilSprite(int _id) const {
  if (_id < 0 || _id >= static_cast<int>(ms_pupilSprite.size())) {
    engine::LogWarning("C_Character ", m_idCharacter, ": no pupil sprite for lens ", _id, " (",
                       ms_pupilSprite.size(), " lenses)");
    return nullptr;
  }
  return ms_pupilSprite[static_cast<size_t>(_id)];
}

void C_Character::Update() {
  if (!ms_links.f_closeItemsScaler || !mc_collider || !mc_collider->isActiveAndEnabled()) return;
  if (!engine::Input::pointerPressed() || C_TouchController::f_IsBlocked(engine::Input::pointerPosition()))
    return;
  const Vec3 world = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  const engine::Bounds2D box = mc_collider->bounds();
  // Edges count as inside, and depth is ignored.
  if (world.x >= box.min.x && world.x <= box.max.x && world.y >= box.min.y && world.y <= box.max.y)
    ms_links.f_closeItemsScaler();
}

engine::Routine C_Character::IEActiv() {
  engine::Transform& t = transform();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(-2, 0);
  const engine::AnimationCurve s = C_Curve::f_GetCharacterScale();
  for (float step = 0; step < 1;) {
    step += engine::Time::deltaTime();
    const Vec3 p = t.localPosition();
    t.SetLocalPosition({x.Evaluate(step), p.y, p.z});
    t.SetLocalScale({s.Evaluate(step), s.Evaluate(step), 1});
    co_await engine::NextFrame();
  }
  // The last step usually lands past 1, so x is set to exactly 0 here instead of relying on the
  // curve's end value.
  const Vec3 p = t.localPosition();
  t.SetLocalPosition({0, p.y, p.z});
  // Settles into the chair: shrinks to 0.8.
  for (float k = 0.9f - 0.5f * engine::Time::deltaTime(); k > 0.8f; k -= 0.5f * engine::Time::deltaTime()) {
    t.SetLocalScale({k, k, 1});
    co_await engine::NextFrame();
  }
  // Going from 0.9 to 0.8 at 0.5 per second takes about 0.2 s. A frame longer than that skips the
  // loop, and this line still gives the final size.
  t.SetLocalScale({0.8f, 0.8f, 1});
  f_RandomKissing();
  if (ms_links.f_ReactMuveBG) ms_links.f_ReactMuveBG(0);
  // A walk-in stopped early doesn't reach this call; the run that replaces it makes the call
  // instead.
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
}

engine::Routine C_Character::IEMuve(int _activ) {
  float targetY = 0.8f, targetScale = 0.8f;  // position 3, the photo
  if (_activ == 4) {
    targetY = kMirrorY;
    targetScale = kMirrorScale;
  } else if (_activ == 2) {
    // The dressing stations: a little lower and smaller, so the tallest hat on the tallest hair stays
    // on screen while her dress still shows above the table.
    targetY = kDressY;
    targetScale = kDressScale;
  } else if (_activ <= 0) {
    // Position 0 changes the height alone; the scale stays at the default 0.8.
    targetY = 0.5f;
  } else if (_activ == 1) {
    targetY = 0.35f;
    targetScale = 1;
  }
  engine::Transform& t = transform();
  // Both curves begin at the current pose, so a move replacing an unfinished one continues without
  // a jump. At 3 steps per second the move lasts about a third of a second.
  const engine::AnimationCurve y = C_Curve::f_GetCurve(t.localPosition().y, targetY);
  const engine::AnimationCurve s = C_Curve::f_GetCurve(t.localScale().y, targetScale);
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    t.SetLocalPosition({0, y.Evaluate(step), 0});
    t.SetLocalScale({s.Evaluate(step), s.Evaluate(step), 1});
    co_await engine::NextFrame();
  }
  if (_activ == 3) {
    // The wait is part of the routine, so another chair move within these 1.5 s cancels the random
    // animation too.
    co_await engine::WaitSeconds(1.5);
    f_SetAnimation(static_cast<E_Animation>(GameRandom::Range(10, 15)));
  }
  t.SetLocalPosition({0, targetY, 0});
  t.SetLocalScale({targetScale, targetScale, 1});
}
