/*
 * Turns the pointer's state into one step a frame: a press places the effect and starts it, a hold
 * moves it, a release ends emission and parks it. C_Particle works apart from this and just
 * switches whole effect objects on and off.
 */
#include "game/shell/click_particle.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

void C_ClikParticle::Start() {
  // A transform set beforehand is kept; otherwise the component moves its own object.
  if (!mt_trans) mt_trans = &transform();
  Park();
  f_ActivParticle(false);
}

void C_ClikParticle::Park() {
  engine::Vec3 p = mt_trans->position();
  mt_trans->SetPosition({0, -2, p.z});
}

void C_ClikParticle::Update() {
  if (engine::Input::pointerPressed()) {
    f_SetPos();
    f_ActivParticle(true);
  } else if (engine::Input::pointerHeld()) {
    f_SetPos();
  } else if (engine::Input::pointerReleased()) {
    f_ActivParticle(false);
    Park();
  }
}

void C_ClikParticle::f_SetPos() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec2 s = engine::Input::pointerPosition();
  engine::Vec3 w = cam->ScreenToWorld({s.x, s.y, 0});
  mt_trans->SetPosition({w.x, w.y, mt_trans->position().z});
}

void C_ClikParticle::f_ActivParticle(bool activ) {
  if (activ) {
    for (int i : {0, 1}) {
      if (mp_particle[i]) mp_particle[i]->gameObject().SetActive(true);
    }
    for (int i : {2, 3}) {
      if (mp_particle[i]) mp_particle[i]->Play();
    }
  }
  // A release only turns emission off for systems 2 and 3; 0 and 1 stay active from the first
  // press on.
  for (int i : {2, 3}) {
    if (mp_particle[i]) mp_particle[i]->settings().emission = activ;
  }
}

void C_Particle::f_Init() {
  mc_this.RegisterIfEmpty(this);
  for (size_t i = 0; i < 2 && i < mg_particle.size(); ++i) {
    if (mg_particle[i]) mg_particle[i]->SetActive(false);
  }
}

void C_Particle::f_Salute() {
  for (size_t i = 1; i < 3 && i < mg_particle.size(); ++i) {
    if (mg_particle[i]) mg_particle[i]->SetActive(true);
  }
}
