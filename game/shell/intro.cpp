/*
 * Plays the opening animation on two routines side by side. f_GetListRandom deals a slot to each
 * icon, IEMuve moves the icons along curves built from that deal, and IEWork runs the black cover
 * and ends by handing control to C_GameMananger. The icons settle in about the second the cover
 * takes to clear, and the whole lasts about 3 s.
 */
#include "game/shell/intro.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_random.h"

using engine::Vec3;

void C_Intro::SetCover(float a) {
  if (ms_sr) ms_sr->SetColor({0, 0, 0, a});
}

std::vector<int> C_Intro::f_GetListRandom() {
  // The shortest list sets the count, so an index below n fits all three: 6 icons with 5 starts
  // and 6 ends use 5.
  size_t n = std::min({mt_icons.size(), m_startPos.size(), m_donePos.size()});
  if (n != mt_icons.size() || n != m_startPos.size() || n != m_donePos.size()) {
    engine::LogWarning("C_Intro: ", mt_icons.size(), " icons but ", m_startPos.size(), " start and ",
                       m_donePos.size(), " final slots; using ", n);
  }
  std::vector<int> list;
  for (size_t i = 0; i < n; ++i) list.push_back(static_cast<int>(i));
  std::vector<int> result;
  while (!list.empty()) {
    // Draws without putting back: from 0, 1, 2 a k of 1 deals slot 1 and leaves 0, 2 for the next
    // draw.
    int k = GameRandom::Range(0, static_cast<int>(list.size()) - 1);
    result.push_back(list[k]);
    list.erase(list.begin() + k);
  }
  for (size_t i = 0; i < n; ++i) {
    engine::Transform* icon = mt_icons[i];
    if (!icon) continue;
    const Vec3& slot = m_startPos[result[i]];
    icon->SetLocalPosition({slot.x, slot.y, icon->localPosition().z});
    // A slot's z is an angle, not a depth; the icon keeps its own depth.
    icon->SetEulerAngles({0, 0, slot.z});
    icon->SetLocalScale({1.1f, 1.1f, 1});
  }
  return result;
}

void C_Intro::f_Init() {
  gameObject().SetActive(true);
  std::vector<int> result = f_GetListRandom();
  StartRoutine("IEWork", IEWork(std::move(result)));
}

engine::Routine C_Intro::IEWork(std::vector<int> result) {
  StartRoutine("IEMuve", IEMuve(result));
  for (float a = 1; a > 0;) {
    a -= engine::Time::deltaTime();
    SetCover(std::max(a, 0.0f));
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(1);
  for (float a = 0; a < 1;) {
    a += engine::Time::deltaTime();
    SetCover(std::min(a, 1.0f));
    co_await engine::NextFrame();
  }
  // Called while the cover is fully black, so the start stage opens behind it.
  C_GameMananger::mc_this.Call(&C_GameMananger::f_DoneIntro);
  gameObject().SetActive(false);
}

engine::Routine C_Intro::IEMuve(std::vector<int> result) {
  struct IconCurves {
    engine::AnimationCurve x, y, rot;
  };
  std::vector<IconCurves> curves;
  for (int k : result) {
    // Start and end come from the same slot k, so the shuffle changes which icon flies a route,
    // not the routes; curves[i] belongs to icon i.
    curves.push_back({C_Curve::f_GetCurve(m_startPos[k].x, m_donePos[k].x),
                      C_Curve::f_GetCurve(m_startPos[k].y, m_donePos[k].y),
                      C_Curve::f_GetCurve(m_startPos[k].z, m_donePos[k].z)});
  }
  engine::AnimationCurve scale = C_Curve::f_GetCurve(1.1f, 1);
  for (float t = 0; t < 1;) {
    t += 2 * engine::Time::deltaTime();
    for (size_t i = 0; i < curves.size(); ++i) {
      if (engine::Transform* icon = mt_icons[i]) {
        icon->SetLocalPosition({curves[i].x.Evaluate(t), curves[i].y.Evaluate(t), icon->localPosition().z});
      }
    }
    co_await engine::NextFrame();
  }
  // The turn and the shrink from 1.1 to 1 wait until the flight is over; each half takes about 0.5
  // s.
  for (float t = 0; t < 1;) {
    t += 2 * engine::Time::deltaTime();
    float s = scale.Evaluate(t);
    for (size_t i = 0; i < curves.size(); ++i) {
      if (engine::Transform* icon = mt_icons[i]) {
        icon->SetEulerAngles({0, 0, curves[i].rot.Evaluate(t)});
        icon->SetLocalScale({s, s, 1});
      }
    }
    co_await engine::NextFrame();
  }
}
