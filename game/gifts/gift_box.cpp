/*
 * Animates the gift box through three routines that follow one another: IEActiv grows it, IEWait
 * pulses it until a tap, IEWork opens it. They all write the box's scale, so StopAll runs before a
 * new sequence starts. opened_ and the collider together limit each gift to one opening.
 */
#include "game/gifts/gift_box.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"

namespace {
void Click(int id) {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, id, true);
}
}  // namespace

void C_GiftBox::StopAll() {
  StopRoutine("IEActiv");
  StopRoutine("IEWait");
  StopRoutine("IEWork");
}

void C_GiftBox::f_Init() {
  StopAll();
  for (engine::GameObject* p : mg_particle)
    if (p) p->SetActive(false);
  // The lid may still be out of the box after an opening: back in, so it hides with the box.
  if (mt_transTop) mt_transTop->SetParent(mt_trans.get(), false);
  opened_ = false;
  C_Touch::f_Init();
}

void C_GiftBox::f_SetUsed(engine::SpritePtr _top, engine::SpritePtr _bottom, f_ActivImage _onOpen) {
  mf_activImage = std::move(_onOpen);
  // A null sprite leaves the picture of the previous gift in place.
  if (ms_top && _top) ms_top->SetSprite(std::move(_top));
  if (ms_bottom && _bottom) ms_bottom->SetSprite(std::move(_bottom));
  // An earlier opening moves the box down and takes the lid out of it, so both are put back to
  // their starting pose for each gift.
  mt_trans->SetLocalPosition({0, -0.3f, 0});
  mt_trans->SetLocalScale({0, 0, 1});
  if (mt_transTop) {
    mt_transTop->SetParent(mt_trans.get(), false);
    mt_transTop->SetLocalPosition({0, 0.43f, -0.2f});
    mt_transTop->SetLocalEulerAngles({0, 0, 0});
    mt_transTop->SetLocalScale({1, 1, 1});
  }
  opened_ = false;
  gameObject().SetActive(true);
  StopAll();
  StartRoutine("IEActiv", IEActiv());
}

engine::Routine C_GiftBox::IEActiv() {
  Click(18);
  // Taps are shut out until the box has its full size; the collider comes back just before the
  // pulse starts.
  f_OffOnCollider(false);
  const engine::AnimationCurve s = C_Curve::f_GetActivScale();
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  if (mt_transTop) mt_transTop->SetLocalScale({1, 1, 1});
  f_OffOnCollider(true);
  StartRoutine("IEWait", IEWait());
}

engine::Routine C_GiftBox::IEWait() {
  const engine::AnimationCurve s = C_Curve::f_GetCurve(1, 1.1f, 1, 0.5f);
  // One pulse lasts about a second. A step past 1 is still shown once, then the count restarts at
  // 0: 0.98 + 0.03 gives 1.01, and the next frame begins from 0. The loop has no end of its own;
  // StopAll ends it.
  for (float t = 0;; t = t >= 1 ? 0 : t) {
    t += engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
}

void C_GiftBox::f_Down(engine::Vec2) {
  if (opened_) return;
  opened_ = true;
  Click(3);
  StopAll();
  f_OffOnCollider(false);
  StartRoutine("IEWork", IEWork());
}

engine::Routine C_GiftBox::IEWork() {
  // The tap can interrupt the pulse at any size, so the scale is set back to 1 before the lid
  // leaves the box.
  mt_trans->SetLocalScale({1, 1, 1});
  engine::Vec3 lidFrom{0, 0, 0};
  if (mt_transTop) {
    // The lid becomes a sibling of the box, so the box's own drop no longer carries it. Its start
    // point is read afterwards because it is now measured in the new parent's space.
    mt_transTop->SetParent(mt_trans->parent(), true);
    lidFrom = mt_transTop->localPosition();
  }
  // Called before the animation, so the pictures set off while the lid is still flying.
  if (mf_activImage) mf_activImage();
  for (engine::GameObject* p : mg_particle)
    if (p) p->SetActive(true);
  Click(19);
  const engine::Vec3 boxFrom = mt_trans->localPosition();
  for (float t = 0; t < 1;) {
    t += 2 * engine::Time::deltaTime();
    // Capped at 1 so that the last step lands exactly on the end pose. From y -0.3 the box is at
    // -0.4 for k = 0.5 and at -0.5 for k = 1, while the lid turns to -67.5 and then -135 degrees.
    const float k = t < 1 ? t : 1;
    mt_trans->SetLocalPosition({0, boxFrom.y + (-0.5f - boxFrom.y) * k, 0});
    if (mt_transTop) {
      mt_transTop->SetLocalPosition(
          {lidFrom.x + (2 - lidFrom.x) * k, lidFrom.y + (-0.1f - lidFrom.y) * k, lidFrom.z});
      mt_transTop->SetLocalEulerAngles({0, 0, -135 * k});
    }
    co_await engine::NextFrame();
  }
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::start, 3);
}
