/*
 * Drives a thumbnail through its sprites, slot number and small vertical offset. Filling it stores
 * the slot, sets the scale, lowers it, swaps both sprites and then shows the object. Raising runs
 * as a routine over the same local y that lowering resets, so the two share one position. A tap
 * hands the picture and slot to the album stage.
 */
#include "game/photo/album_frame.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/stage_album.h"

namespace {
const engine::SpritePtr kNone;
}

void C_FrameAlbom::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

void C_FrameAlbom::f_Init() {
  gameObject().SetActive(false);
}

void C_FrameAlbom::f_Activ(engine::SpritePtr _picture, engine::SpritePtr _frame, int _slot) {
  m_indexImage = _slot;
  if (!mt_trans) mt_trans = &transform();
  mt_trans->SetLocalScale({kScale, kScale, 1});
  f_Activ(false);
  if (ms_iconSprite) ms_iconSprite->SetSprite(std::move(_picture));
  f_ChangeFrame(std::move(_frame));
  gameObject().SetActive(true);
}

void C_FrameAlbom::f_Activ(bool _raised) {
  // Stopped before y is reset, or a raise still running would lift the thumbnail again on its next
  // frame.
  StopRoutine("IERaise");
  if (!mt_trans) return;
  engine::Vec3 p = mt_trans->localPosition();
  mt_trans->SetLocalPosition({p.x, 0, p.z});
  if (_raised && gameObject().activeInHierarchy()) StartRoutine("IERaise", IERaise());
}

engine::Routine C_FrameAlbom::IERaise() {
  engine::AnimationCurve rise = C_Curve::f_GetCurve(0, 0.07f, kRaise, 0.7f);
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    engine::Vec3 p = mt_trans->localPosition();
    mt_trans->SetLocalPosition({p.x, rise.Evaluate(t), p.z});
    co_await engine::NextFrame();
  }
}

void C_FrameAlbom::f_Clik() {
  C_MG_Albom::mc_this.Call(&C_MG_Albom::f_SetCentrImage, f_Picture(), m_indexImage);
}

void C_FrameAlbom::f_ChangeFrame(engine::SpritePtr _frame) {
  if (ms_farme) ms_farme->SetSprite(std::move(_frame));
}

const engine::SpritePtr& C_FrameAlbom::f_Picture() const {
  return ms_iconSprite ? ms_iconSprite->sprite() : kNone;
}
