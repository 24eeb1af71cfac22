#include "framework/ads/duvorev.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/core/db_local.h"
#include "framework/core/thread_timer.h"

namespace Zelk::SDK::Ads {

std::unique_ptr<Duvorev>& Duvorev::Instance() {
  static std::unique_ptr<Duvorev> instance;
  return instance;
}

void Duvorev::Create(std::function<void()> onZelkDone) {
  if (mi_this) return;
  Instance() = std::make_unique<Duvorev>(std::move(onZelkDone));
  mi_this = Instance().get();
}

void Duvorev::Reset() {
  mi_this = nullptr;
  Instance().reset();
}

void Duvorev::OnInit(int adType, const std::string& json) {
  if (!json.empty()) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    m_isInitDone = !parsed.is_discarded() && parsed.is_object();
    if (!m_isInitDone)
      engine::LogWarning("Duvorev: the /init answer for ad type ", adType, " is not a JSON object (",
                         json.size(), " bytes); the default rules apply");
  }
  if (ThreadTimer::mc_this && dbLocal::mi_this)
    ThreadTimer::mc_this->SetSessionPeriod(dbLocal::mi_this->sessionPeriod());
  if (mDL_onZelkDone) {
    auto done = std::move(mDL_onZelkDone);
    mDL_onZelkDone = nullptr;
    done();
  }
}

}  // namespace Zelk::SDK::Ads
