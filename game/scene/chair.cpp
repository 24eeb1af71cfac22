/*
 * Moves the chair, and the picture hanging under it, to the place that belongs to a station
 * position. TargetX and PictureFor give the end values; f_Muve hands them to the IEMuve routine,
 * or sets them directly while the object is inactive. m_activ changes as soon as a move starts, so
 * it names the place being headed for.
 */
#include "game/scene/chair.h"

#include "engine/core/time.h"
#include "game/characters/character.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/curve.h"
#include "game/shell/screen_shape.h"

void C_Chair::Awake() {
  if (!mt_trans) mt_trans = &transform();
  engine::Ref<C_Chair> ref = this;
  // The Ref turns null once the chair is destroyed, so a later screen change does nothing. A
  // running slide is left alone because it writes the position every frame.
  C_ScreenFollower::f_Follow(*this, [ref](const S_ScreenShape&) {
    C_Chair* c = ref.get();
    if (!c || c->IsRoutineRunning("IEMuve")) return;
    engine::Transform& t = c->Trans();
    const engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({c->TargetX(c->m_activ), p.y, p.z});
  });
}

float C_Chair::f_LeftX() const {
  return f_ScreenShape().portrait ? m_leftXPortrait : kLeftX;
}

void C_Chair::f_Init() {
  StopRoutine("IEMuve");
  m_activ = 0;
  Trans().SetLocalPosition({0, kRestY, kDepth});
  if (mt_picture) {
    mt_picture->SetLocalPosition(m_pictureAt);
    mt_picture->SetLocalScale({1, 1, 1});
  }
}

void C_Chair::f_Muve(int _activ) {
  if (_activ == m_activ) return;
  if (C_Character* client = C_InstrumentController::f_UsedCharacter()) client->f_Muve(_activ);
  m_activ = _activ;
  StopRoutine("IEMuve");
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEMuve", IEMuve(_activ));
  } else {
    Trans().SetLocalPosition({TargetX(_activ), kRestY, kDepth});
    if (mt_picture) {
      const auto [at, scale] = PictureFor(_activ);
      mt_picture->SetLocalPosition(at);
      mt_picture->SetLocalScale({scale, scale, 1});
    }
  }
}

std::pair<engine::Vec3, float> C_Chair::PictureFor(int _activ) const {
  if (_activ != kMirror) return {m_pictureAt, 1.0f};
  // Scaled with her about the point she sits on (her place at the first stations).
  constexpr float kSeatedY = 0.5f, kSeatedScale = 0.8f;
  const float k = C_Character::kMirrorScale / kSeatedScale;
  // Keeps the seat point fixed to the client: it lies 0.5 - m_pictureAt.y above the picture's
  // origin, and k times that once scaled. With m_pictureAt.y at 0.28 and k at 0.5, the origin goes
  // 0.11 below kMirrorY.
  return {{m_pictureAt.x, C_Character::kMirrorY - (kSeatedY - m_pictureAt.y) * k, m_pictureAt.z}, k};
}

engine::Routine C_Chair::IEMuve(int _activ) {
  engine::Transform& t = Trans();
  // The curves start from where the chair is now, so a slide that replaces another goes on without
  // a jump. The target x is read once, here.
  const engine::AnimationCurve x = C_Curve::f_GetCurve(t.localPosition().x, TargetX(_activ));
  const engine::AnimationCurve y = C_Curve::f_GetCurve(t.localPosition().y, kRestY);
  // Named fields, not a structured binding: the lambda below uses them, which clang 14 (the fuzz build)
  // does not allow for bindings.
  const auto pictureAim = PictureFor(_activ);
  const engine::Vec3 pictureTo = pictureAim.first;
  const float scaleTo = pictureAim.second;
  const engine::Vec3 pictureFrom = mt_picture ? mt_picture->localPosition() : pictureTo;
  const engine::AnimationCurve py = C_Curve::f_GetCurve(pictureFrom.y, pictureTo.y);
  const engine::AnimationCurve ps =
      C_Curve::f_GetCurve(mt_picture ? mt_picture->localScale().x : scaleTo, scaleTo);
  const auto place = [&](float step) {
    t.SetLocalPosition({x.Evaluate(step), y.Evaluate(step), kDepth});
    if (!mt_picture) return;
    mt_picture->SetLocalPosition({pictureTo.x, py.Evaluate(step), pictureTo.z});
    mt_picture->SetLocalScale({ps.Evaluate(step), ps.Evaluate(step), 1});
  };
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    place(step);
    co_await engine::NextFrame();
  }
  // The last step can pass 1 (0.9 becomes 1.2 with frames of 0.1 s), so the exact end is set here.
  place(1);
}
