// The game's own screen fader: fades to black in 1 s, offers the framework an interstitial, calls the
// pending callback when the ad step has closed, and fades back in 1 s.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/render/sprite_renderer.h"

class C_Fader : public engine::Component {
 public:
  using f_ActivWorkFader = std::function<void()>;
  static inline engine::Service<C_Fader> mc_this{"C_Fader"};

  C_Fader() { mc_this.RegisterIfEmpty(this); }
  ~C_Fader() override { mc_this.Unregister(this); }

  f_ActivWorkFader mf_activWorkFader;
  engine::SpriteRenderer* m_spRen = nullptr;
  bool m_isOn = false;
  float m_step = 0;

  // Transparent and hidden.
  void f_Init();
  // Stores the callback and starts fading to black.
  void f_Show(f_ActivWorkFader _onFaderShow);
  // True while the fader waits for the framework's interstitial to close.
  bool waitingForAd() const { return waitingForAd_; }

 protected:
  void Update() override;

 private:
  void SetAlpha(float a);
  void OnBlack();

  bool waitingForAd_ = false;
};
