/*
 * Each static reads the current engine's TimeState afresh and most narrow its doubles to float.
 * During a fixed step, deltaTime() and time() switch to the fixed values.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
const TimeState& Current() {
  // Static because callers receive a reference; with no engine they read zero times and a time
  // scale of 1.
  static TimeState idle;
  Engine* e = Engine::Current();
  return e ? e->time() : idle;
}
}  // namespace

float Time::deltaTime() {
  const TimeState& t = Current();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(Current().unscaledDeltaTime);
}
float Time::time() {
  const TimeState& t = Current();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() {
  return static_cast<float>(Current().unscaledTime);
}
float Time::fixedDeltaTime() {
  return static_cast<float>(Current().fixedDeltaTime);
}
float Time::timeScale() {
  return static_cast<float>(Current().timeScale);
}
void Time::SetTimeScale(float scale) {
  // A scale of -0.5 is stored as 0; without an engine nothing changes.
  if (Engine* e = Engine::Current()) e->time().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
  return Current().frameCount;
}
const TimeState& Time::state() {
  return Current();
}

}  // namespace engine
