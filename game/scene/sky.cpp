/*
 * Recycles a fixed set of clouds by index: `m_speed[i]` belongs to `mt_cloud[i]`, so a null cloud
 * keeps its slot. f_Init has to size the speeds first, since Update stops at the shorter list.
 * NewCloud serves both the first scatter and each wrap.
 */
#include "game/scene/sky.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/scene/sun.h"
#include "game/shell/game_random.h"

C_Sky::C_Sky() {
  mc_this.RegisterIfEmpty(this);
}

C_Sky::~C_Sky() {
  mc_this.Unregister(this);
}

void C_Sky::NewCloud(size_t i, float x) {
  engine::Transform* t = mt_cloud[i];
  m_speed[i] = GameRandom::Range(kMinSpeed, kMaxSpeed);
  const float s = GameRandom::Range(kMinScale, kMaxScale);
  t->SetLocalScale({s, s, 1});
  t->SetLocalPosition({x, GameRandom::Range(m_pos.z, m_pos.w), t->localPosition().z});
}

void C_Sky::f_Init() {
  m_speed.assign(mt_cloud.size(), kMinSpeed);
  for (size_t i = 0; i < mt_cloud.size(); ++i) {
    if (!mt_cloud[i]) continue;
    // Each cloud gets its own depth (-0.1, -0.11, -0.12 and so on), so overlapping clouds don't
    // share a plane; NewCloud keeps this z.
    const float depth = -0.1f - 0.01f * static_cast<float>(i);
    mt_cloud[i]->SetLocalPosition({0, 0, depth});
    NewCloud(i, GameRandom::Range(m_pos.x, m_pos.y));
  }
  if (c_sun) c_sun->f_Init();
  gameObject().SetActive(false);
}

void C_Sky::f_ActivSky() {
  if (c_sun) c_sun->f_Activ();
  gameObject().SetActive(true);
}

void C_Sky::Update() {
  if (c_sun) c_sun->f_Work();
  const float dt = engine::Time::deltaTime();
  for (size_t i = 0; i < mt_cloud.size() && i < m_speed.size(); ++i) {
    engine::Transform* t = mt_cloud[i];
    if (!t) continue;
    engine::Vec3 p = t->localPosition();
    p.x -= m_speed[i] * dt;
    t->SetLocalPosition(p);
    if (p.x < m_pos.x) NewCloud(i, m_pos.y);
  }
}
