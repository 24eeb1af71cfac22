/*
 * Runs a fade as a small state machine in Update: m_step climbs from 0 while m_isOn is set,
 * OnBlack then resets shared parts of the game under full black and holds Update still until the
 * ad step answers, and the answer runs the stored callback and lets m_step fall back to 0.
 */
#include "game/shell/fader.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/zelk_interfaces.h"
#include "game/characters/character_controller.h"
#include "game/shell/sound.h"
#include "game/shell/ui.h"

void C_Fader::SetAlpha(float a) {
  if (m_spRen) m_spRen->SetColor({0, 0, 0, a});
}

void C_Fader::f_Init() {
  SetAlpha(0);
  gameObject().SetActive(false);
}

void C_Fader::f_Show(f_ActivWorkFader _onFaderShow) {
  mf_activWorkFader = std::move(_onFaderShow);
  m_step = 0;
  m_isOn = true;
  gameObject().SetActive(true);
}

void C_Fader::Update() {
  if (waitingForAd_) return;  // per-frame processing is off until the ad step has closed
  float dt = engine::Time::deltaTime();
  if (m_isOn) {
    if (m_step < 1) {
      m_step += dt;
      SetAlpha(m_step);
    } else {
      OnBlack();
    }
    return;
  }
  if (m_step > 0) {
    m_step -= dt;
    SetAlpha(m_step);
  } else {
    SetAlpha(0);
    gameObject().SetActive(false);
  }
}

void C_Fader::OnBlack() {
  C_Sound::mc_this.Call(&C_Sound::f_StopAll);
  SetAlpha(1);
  C_UI::mc_this.Call(&C_UI::f_InitButtons);
  C_CharcaterController::mc_this.Call(&C_CharcaterController::f_InitCharacter);
  // Set before the ad step because closed ignores an answer that comes while this is false, even
  // the direct call made without ads.
  waitingForAd_ = true;
  engine::Ref<C_Fader> self = this;
  auto closed = [self](Zelk::EAdUnitStatus) {
    C_Fader* f = self.get();
    if (!f || !f->waitingForAd_) return;  // a second answer, or the fader is gone
    f->waitingForAd_ = false;
    f_ActivWorkFader pending = std::move(f->mf_activWorkFader);
    f->mf_activWorkFader = nullptr;
    if (pending) pending();
    // Cleared after the callback, so the scene is changed before the black starts to lift.
    f->m_isOn = false;
  };
  auto before = [](bool showing) {
    C_Sound::mc_this.Call(showing ? &C_Sound::f_StopAll : &C_Sound::f_SetBG);
  };
  Zelk::IZelkAds* ads = Zelk::ZelkEntry::center ? Zelk::ZelkEntry::center->iAds() : nullptr;
  if (ads) {
    ads->InterstitialShow(before, closed);
  } else {
    closed(Zelk::EAdUnitStatus::_NOT_USED);
  }
}
