/*
 * Lowers the object's z angle each frame, wrapping it so -361 becomes -1.
 */
#include "game/gifts/shine_gift.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void С_ShineGift::Update() {
  engine::Vec3 e = transform().localEulerAngles();
  e.z -= m_speed * engine::Time::deltaTime();
  if (e.z < -360) e.z += 360;
  transform().SetLocalEulerAngles(e);
}
