// The wall clock of the salon: three hands that show the device's local time, turned about the viewing
// axis (clockwise is negative): the hour hand −30° per whole hour (0 to 23), the minute and second
// hands −6° per unit. So 15:20:45 stands the hands at −450°, −120° and −270°.
//
// The time comes from `mc_clock` when set (tests), else from the running engine's device, else from the
// system clock.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"

class C_Time : public engine::Component {
 public:
  static constexpr float m_hours = 30;
  static constexpr float m_minutes = 6;
  static constexpr float m_seconds = 6;

  std::array<engine::Transform*, 3> mt_arrowTime{};  // hours, minutes, seconds; entries may be empty
  const engine::WallClock* mc_clock = nullptr;       // must outlive the clock while set

  // The local time the clock shows now.
  engine::LocalDateTime f_Now() const;
  // Turns the hands to `_time`.
  void f_SetTime(const engine::LocalDateTime& _time);

 protected:
  void Update() override { f_SetTime(f_Now()); }
};
