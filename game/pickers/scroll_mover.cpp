#include "game/pickers/scroll_mover.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// A spring that has come this close to its border lands on it, so the strip comes to rest exactly.
constexpr float kSnapDistance = 1e-4f;
// Beyond a border a pulled strip still follows the finger at least this much.
constexpr float kMinElastic = 0.1f;

constexpr float kDefaultSpeed = 10;
constexpr float kDefaultDistanceBorder = 0.5f;

bool Positive(float v) {
  return std::isfinite(v) && v > 0;
}

}  // namespace

void C_ScrollMuve::f_Init() {
  if (!Positive(m_speed)) {
    engine::LogWarning("C_ScrollMuve on '", gameObject().name(), "': follow speed ", m_speed,
                       " is not a positive number; using ", kDefaultSpeed);
    m_speed = kDefaultSpeed;
  }
  if (!Positive(m_distanceBorder)) {
    engine::LogWarning("C_ScrollMuve on '", gameObject().name(), "': elastic distance ", m_distanceBorder,
                       " is not a positive number; using ", kDefaultDistanceBorder);
    m_distanceBorder = kDefaultDistanceBorder;
  }
  ac_elastick = engine::AnimationCurve::Line(0, 1, m_distanceBorder, 0);
  m_inertia = false;
  m_returnBorder = false;
}

void C_ScrollMuve::f_Down(Vec2 /*pos*/) {
  m_clikButton = true;
  m_inertia = false;
  m_returnBorder = false;
  // A press measures its own drag: a tap on a gliding strip stops it instead of relaunching the glide
  // of the previous drag on release.
  m_inertiaDistance = 0;
  Vec3 p = content().position();
  m_clikStart = {p.x, p.y};
}

void C_ScrollMuve::f_Drag(Vec2 /*pos*/) {
  f_ClikButton();
}

void C_ScrollMuve::f_Up(Vec2 /*pos*/) {
  if (m_inertiaDistance > 0) {
    m_currentSpeed = m_inertiaDistance;
    m_inertia = true;
  }
}

void C_ScrollMuve::f_SetBorder(float borderMax) {
  m_minMaxPos.x = borderMax;
}

float C_ScrollMuve::f_CurentTimeInertia() {
  if (m_currentSpeed < 0) {
    m_currentSpeed = 0;
    m_inertia = false;
  }
  m_currentSpeed -= 0.5f * engine::Time::deltaTime();
  return m_currentSpeed;
}

void C_ScrollMuve::f_DoneMuve() {
  float dt = engine::Time::deltaTime();
  engine::Transform& t = content();
  if (f_CheckBorder()) {
    Vec3 target = f_UpReturnBorder();
    Vec3 p = t.localPosition();
    Vec3 next = p + (target - p) * std::clamp(m_speed * dt, 0.0f, 1.0f);
    if (glm::distance(next, target) < kSnapDistance) {
      next = target;
      m_returnBorder = false;
    }
    t.SetLocalPosition(next);
  } else if (m_inertia) {
    float k = std::clamp(m_speed * f_CurentTimeInertia() * dt, 0.0f, 1.0f);
    Vec3 p = t.position();
    t.SetPosition(p + (m_inertiaMuve - p) * k);
    // A glide ends at the border it reaches instead of running past it.
    if (f_CheckBorder()) {
      t.SetLocalPosition(f_UpReturnBorder());
      m_returnBorder = false;
      m_inertia = false;
    }
  }
}

void C_ScrollMuve::f_ClikButton() {
  Vec3 p = content().position();
  if (glm::distance(Vec2(p.x, p.y), m_clikStart) > kClickDistance) m_clikButton = false;
}

Vec2 C_ScrollMuve::Borders() const {
  Vec2 b = m_minMaxPos;
  if (b.x > b.y) {
    float rest = m_axis == 0 ? b.y : b.x;
    b = {rest, rest};
  }
  return b;
}

bool C_ScrollMuve::BeyondBorder() const {
  float at = content().localPosition()[m_axis];
  Vec2 b = Borders();
  return at > b.y || at < b.x;
}

Vec3 C_ScrollMuve::ReturnTarget() {
  m_returnBorder = BeyondBorder();
  Vec3 p = content().localPosition();
  Vec2 b = Borders();
  // A row rests at its upper border unless it is below the lower one; a column the other way round.
  if (m_axis == 0) {
    p[m_axis] = p[m_axis] < b.x ? b.x : b.y;
  } else {
    p[m_axis] = p[m_axis] > b.y ? b.y : b.x;
  }
  return p;
}

void C_ScrollMuve::DragAlong(Vec2 pos) {
  engine::Transform& t = content();
  Vec3 current = t.position();
  Vec3 target = current;
  target[m_axis] = pos[m_axis] - m_clikOffset[m_axis];
  float k = std::clamp(f_Speed(target[m_axis]), 0.0f, 1.0f);
  t.SetPosition(current + (target - current) * k);
  f_SetInertia(current[m_axis], t.position()[m_axis]);
  f_ClikButton();
}

float C_ScrollMuve::SpeedAlong(float pos) {
  engine::Transform& t = content();
  float local = t.localPosition()[m_axis];
  float world = t.position()[m_axis];
  Vec2 b = Borders();
  m_currentSpeed = 1;
  // Only a finger that pulls the content further out meets the resistance.
  float beyond = -1;
  if (local > b.y && pos > world) beyond = local - b.y;
  if (local < b.x && pos < world) beyond = b.x - local;
  if (beyond >= 0) m_currentSpeed = std::max(f_ReturnElastick(beyond), kMinElastic);
  return m_speed * m_currentSpeed * engine::Time::deltaTime();
}

void C_ScrollMuve::SetInertiaAlong(float previosPos, float donePos) {
  m_inertiaMuve = content().position();
  if (previosPos != donePos) m_inertiaMuve[m_axis] += previosPos > donePos ? -kInertiaReach : kInertiaReach;
  m_inertiaDistance = std::abs(previosPos - donePos) * 10;
}

void C_ScrollMuve::UpAlong(Vec2 pos) {
  if (BeyondBorder()) {
    m_returnBorder = true;
  } else {
    C_ScrollMuve::f_Up(pos);
  }
}
