/*
 * Keeps a ring of reusable foam bubbles and moves each one through free, placed and leaving. The
 * controller hands out entries in order through f_Work, which hangs the bubble on a strand and
 * starts its pulse. f_Shower and f_Hairbray take it back under the controller and start a leaving
 * routine, which ends in f_Init and so frees it. f_Init must run first, since it stores the home
 * transform and finds the collider that the later steps use.
 */
#include "game/instruments/bubbles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/characters/hair.h"
#include "game/shell/game_random.h"

using engine::Vec2;
using engine::Vec3;

// --- one bubble ---

void C_Buble::f_Show(bool _show) {
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetVisible(_show);
}

void C_Buble::f_Home() {
  if (mt_home) transform().SetParent(mt_home.get(), true);
}

void C_Buble::f_Init(engine::Transform& _parent) {
  m_used = false;
  mt_home = &_parent;
  mc_collider = GetComponent<engine::CircleCollider2D>();
  if (mc_collider) mc_collider->SetEnabled(false);
  transform().SetParent(&_parent, false);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  f_Show(false);
}

void C_Buble::f_Work(engine::Transform& _parent, Vec2 _pos) {
  // Read before the parent changes, so the bubble keeps its own depth and takes only x and y from
  // the caller.
  const float depth = transform().position().z;
  transform().SetParent(&_parent, true);
  transform().SetPosition({_pos.x, _pos.y, depth});
  // f_Init leaves the scale alone and a washed-off bubble ends close to 0, so a reused one gets
  // its full size back here.
  transform().SetLocalScale({1, 1, 1});
  f_Show(true);
  if (mc_collider) mc_collider->SetEnabled(true);
  m_used = true;
  if (C_Hair* hair = _parent.gameObject().GetComponentInChildren<C_Hair>(true)) hair->f_AddBubble(this);
  // A reused entry may still be leaving; its old routine would otherwise finish with f_Init and
  // hide the bubble just placed.
  StopAllRoutines();
  StartRoutine("IEWork", IEWork());
}

// Swings between 1 and kPulseLow, held at both ends so a long frame can't overshoot. The way down
// is 0.05 at 0.2 per second, a quarter of a second, and a whole pulse takes about half a second.
engine::Routine C_Buble::IEWork() {
  float s = 1;
  bool rising = false;
  for (;;) {
    const float dt = engine::Time::deltaTime();
    if (rising) {
      s += kPulseSpeed * dt;
      if (s >= 1) {
        s = 1;
        rising = false;  // the pulse starts over
      }
    } else {
      s -= kPulseSpeed * dt;
      if (s <= kPulseLow) {
        s = kPulseLow;
        rising = true;
      }
    }
    transform().SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
}

void C_Buble::f_Shower() {
  if (!m_used) return;
  f_Home();
  StopAllRoutines();
  StartRoutine("IEWorkClear", IEWorkClear());
}

engine::Routine C_Buble::IEWorkClear() {
  // Cleared when the leaving starts, not when it ends, so a further wash or blow is ignored and
  // f_PlacedCount drops at once.
  m_used = false;
  if (mc_collider) mc_collider->SetEnabled(false);
  // A bubble taken off a flipped strand comes home mirrored: its size is the magnitude.
  float s = std::abs(transform().localScale().x);
  for (;;) {
    s -= kClearSpeed * engine::Time::deltaTime();
    if (s <= 0) break;
    transform().SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
  if (mt_home) f_Init(*mt_home);
}

void C_Buble::f_Hairbray(Vec3 _pos) {
  if (!m_used) return;
  f_Home();
  Vec3 d = _pos - transform().position();
  const float len = glm::length(d);
  // A bubble right at the blowing point has no direction, and dividing by its length would give
  // NaN.
  d = len < 0.00001f ? Vec3(0) : d / len;
  // d points towards the blower, and this angle turns local up to the opposite side. With the
  // blower straight to the right, d is (1, 0), the angle is 90 degrees and up points left.
  const float angle = std::atan2(d.x, -d.y) * engine::kRadToDeg;
  transform().SetEulerAngles({0, 0, angle});
  StopAllRoutines();
  StartRoutine("IEHairbray", IEHairbray());
}

engine::Routine C_Buble::IEHairbray() {
  m_used = false;
  if (mc_collider) mc_collider->SetEnabled(false);
  float step = 0;
  for (;;) {
    const float dt = engine::Time::deltaTime();
    step += kBlowStep * dt;
    transform().Translate(transform().TransformDirection({0, 1, 0}) * (kBlowSpeed * dt));
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
  if (mt_home) f_Init(*mt_home);
}

// --- the pool ---

C_BubleController::~C_BubleController() {
  // Without this the service would keep a pointer to a destroyed controller.
  mc_this.Unregister(this);
}

void C_BubleController::f_Init() {
  mc_this.RegisterIfEmpty(this);
  for (C_Buble* b : c_buble)
    if (b) b->f_Init(transform());
  f_SetLoopBubble(true);
  // The foam is already playing at this point, so f_ActivBuble only has to switch emission on.
  if (mp_particle) mp_particle->settings().emission = false;
  m_countBuble = 0;
}

void C_BubleController::f_SetLoopBubble(bool _loop) {
  if (!mp_particle) return;
  mp_particle->settings().loop = _loop;
  // Called for every bubble placed, so a foam that is already playing must not be started again.
  if (_loop && !mp_particle->isPlaying()) mp_particle->Play();
}

void C_BubleController::f_ActivBuble(engine::Transform& _parent, Vec2 _pos) {
  if (c_buble.empty()) {
    engine::LogWarning("C_BubleController: no bubbles in the pool");
    return;
  }
  f_SetLoopBubble(true);
  // The counter is public, so it is forced into the pool before use: with ten entries, -1 becomes
  // 0 and 12 becomes 9.
  m_countBuble = std::clamp(m_countBuble, 0, static_cast<int>(c_buble.size()) - 1);
  const size_t i = static_cast<size_t>(m_countBuble);
  // The renderer list may be shorter than the pool; such an entry is still placed, but without a
  // new picture or sorting.
  engine::SpriteRenderer* sr = i < ms_bubleSpriteRenderer.size() ? ms_bubleSpriteRenderer[i] : nullptr;
  if (sr && !ms_bubleSprite.empty())
    sr->SetSprite(ms_bubleSprite[static_cast<size_t>(GameRandom::Range(0, int(ms_bubleSprite.size()) - 1))]);
  if (c_buble[i]) {
    c_buble[i]->f_Work(_parent, _pos);
    // Drawn just over the strand it sits on, so a bubble on the hair behind the head stays behind it.
    const C_Hair* hair = _parent.gameObject().GetComponentInChildren<C_Hair>(true);
    if (sr && hair && hair->ms_hair) {
      sr->SetSortingLayer(hair->ms_hair->sortingLayer());
      sr->SetSortingOrder(hair->ms_hair->sortingOrder() + 1);
    }
  }
  // Moves on even past a null entry. In a pool of three the entries go 0, 1, 2 and then 0 again;
  // the call that wraps leaves the emission setting as it was.
  ++m_countBuble;
  if (m_countBuble >= static_cast<int>(c_buble.size()))
    m_countBuble = 0;
  else if (mp_particle)
    mp_particle->settings().emission = true;
}

void C_BubleController::f_Hairbray(Vec3 _pos) {
  for (C_Buble* b : c_buble)
    if (b) b->f_Hairbray(_pos);
}

int C_BubleController::f_PlacedCount() const {
  return static_cast<int>(
      std::count_if(c_buble.begin(), c_buble.end(), [](C_Buble* b) { return b && b->m_used; }));
}
