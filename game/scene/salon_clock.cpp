/*
 * Reads the local time from the first source present and turns it into three hand angles. Only
 * whole units count, so the hour hand stands at -450° from 15:00 to 15:59.
 */
#include "game/scene/salon_clock.h"

#include "engine/core/engine.h"
#include "engine/platform/device_system.h"

engine::LocalDateTime C_Time::f_Now() const {
  if (mc_clock) {
    const std::int64_t ms = mc_clock->UnixMillis();
    // The offset is asked for this very moment, in seconds, because it can change over the year.
    return engine::BreakDownTime(ms, mc_clock->UtcOffsetSeconds(ms / 1000));
  }
  if (engine::Engine* e = engine::Engine::Current()) {
    if (auto* device = e->GetSystem<engine::DeviceSystem>()) return device->device().LocalTime();
  }
  static const engine::SystemWallClock system;
  const std::int64_t ms = system.UnixMillis();
  return engine::BreakDownTime(ms, system.UtcOffsetSeconds(ms / 1000));
}

void C_Time::f_SetTime(const engine::LocalDateTime& _time) {
  const float angles[3] = {-m_hours * static_cast<float>(_time.hour),
                           -m_minutes * static_cast<float>(_time.minute),
                           -m_seconds * static_cast<float>(_time.second)};
  for (size_t i = 0; i < mt_arrowTime.size(); ++i) {
    if (mt_arrowTime[i]) mt_arrowTime[i]->SetLocalEulerAngles({0, 0, angles[i]});
  }
}
