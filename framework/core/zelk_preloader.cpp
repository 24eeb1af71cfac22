#include "framework/core/zelk_preloader.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/core/zelk_center.h"
#include "framework/ui/fader.h"

namespace Zelk {

void ZelkPreloader::OnEnable() {
  ZelkCenter::InstallEntry();
  if (ZelkCenter::mi_this) gameObject().SetActive(false);
}

void ZelkPreloader::Start() {
  // The first attempt waits for the first frame: the scene that holds the preloader is built by then,
  // so loading the next one is a normal end-of-frame change.
  if (ZelkCenter::mi_this) {
    gameObject().SetActive(false);
    return;
  }
  ZelkStarting();
}

void ZelkPreloader::ZelkStarting() {
  ++m_attempts;
  engine::Ref<ZelkPreloader> self = this;
  ZelkCenter::Create([self](EZelkResult result) {
    if (ZelkPreloader* p = self.get()) {
      p->OnZelkInsta(result);
    } else if (result != EZelkResult::_ERROR) {
      LoadGameScene();  // the preloader is gone; the game still opens
    }
  });
}

void ZelkPreloader::OnZelkInsta(EZelkResult result) {
  if (result != EZelkResult::_ERROR) {
    LoadGameScene();
    return;
  }
  engine::LogError("FramePreloader: OnZelkInsta: _eZelkResult = _ERROR : attempt to enter the game");
  StartRoutine("ZelkStarting", IEReStart(m_timeReStart));
  m_timeReStart += 1;
}

engine::Routine ZelkPreloader::IEReStart(float seconds) {
  co_await engine::WaitRealSeconds(seconds);
  ZelkStarting();
}

void ZelkPreloader::LoadGameScene() {
  auto load = [] {
    if (engine::Engine* e = engine::Engine::Current()) e->scenes().Load(kGameScene);
  };
  // A busy fader would drop the request and its callback: the scene is then loaded without the fade.
  auto* fader = dynamic_cast<SDK::UI::Fader*>(ZelkEntry::fader);
  if (fader && fader->CheckFader()) {
    fader->StartingTo50(load);
  } else {
    load();
  }
}

}  // namespace Zelk
