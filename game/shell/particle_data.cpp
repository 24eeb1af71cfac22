/*
 * Turns a JSON description into a configured ParticleSystem. AddParticleEffect adds the component
 * first, then copies field after field into its settings, with ReadFloat and ReadRange handling
 * the numeric ones. Each reader starts from the value already in the settings, so a description
 * needs to name only what differs from the defaults.
 */
#include "game/shell/particle_data.h"

#include "engine/core/log.h"
#include "engine/render/resources.h"

using nlohmann::json;

namespace {

bool Number(const json& v) {
  return v.is_number();
}

// A number, or a [min, max] pair.
bool ReadRange(const json& d, const char* key, engine::MinMaxFloat& out) {
  // The contains test has to come first, because operator[] on a const json object is undefined
  // for a missing key.
  if (!d.contains(key)) return false;
  const json& v = d[key];
  if (Number(v)) {
    out = engine::MinMaxFloat(v.get<float>());
    return true;
  }
  // A pair must hold exactly two numbers; otherwise out keeps its old value and a warning is
  // logged.
  if (v.is_array() && v.size() == 2 && Number(v[0]) && Number(v[1])) {
    out = engine::MinMaxFloat(v[0].get<float>(), v[1].get<float>());
    return true;
  }
  engine::LogWarning("particle data: '", key, "' should be a number or [min, max]");
  return false;
}

float ReadFloat(const json& d, const char* key, float fallback) {
  if (!d.contains(key)) return fallback;
  if (Number(d[key])) return d[key].get<float>();
  engine::LogWarning("particle data: '", key, "' should be a number");
  return fallback;
}

}  // namespace

engine::ParticleSystem& AddParticleEffect(engine::GameObject& go, const json& d, const char* layer) {
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  ps.SetSortingLayer(layer);
  // The component is already attached here, so the caller still gets a valid system, with its
  // layer set and default settings.
  if (!d.is_object()) {
    engine::LogWarning("particle data for '", go.name(), "' is not an object");
    return ps;
  }
  engine::ParticleSettings& s = ps.settings();
  if (d.contains("sprite") && d["sprite"].is_string())
    ps.SetSprite(engine::Resources::LoadSprite(d["sprite"].get<std::string>()));
  s.rateOverTime = ReadFloat(d, "rate", s.rateOverTime);
  s.duration = ReadFloat(d, "duration", s.duration);
  s.shapeArc = ReadFloat(d, "arc", s.shapeArc);
  s.shapeAngle = ReadFloat(d, "angle", s.shapeAngle);
  s.shapeRadius = ReadFloat(d, "radius", s.shapeRadius);
  // Whole-number settings are read as floats and cut, so 200.7 becomes 200.
  s.maxParticles = static_cast<int>(ReadFloat(d, "max", static_cast<float>(s.maxParticles)));
  ps.SetSortingOrder(static_cast<int>(ReadFloat(d, "order", 0)));
  ReadRange(d, "lifetime", s.startLifetime);
  ReadRange(d, "speed", s.startSpeed);
  ReadRange(d, "size", s.startSize);
  ReadRange(d, "spin", s.rotationSpeed);
  ReadRange(d, "rotation", s.startRotation);
  if (d.contains("loop") && d["loop"].is_boolean()) s.loop = d["loop"].get<bool>();
  if (d.contains("space") && d["space"].is_string()) {
    s.space = d["space"].get<std::string>() == "world" ? engine::SimulationSpace::World
                                                       : engine::SimulationSpace::Local;
  }
  if (d.contains("gravity") && d["gravity"].is_array() && d["gravity"].size() == 2 &&
      Number(d["gravity"][0]) && Number(d["gravity"][1])) {
    s.gravity = {d["gravity"][0].get<float>(), d["gravity"][1].get<float>()};
  }
  if (d.contains("colors") && d["colors"].is_array() && !d["colors"].empty()) {
    const json& c = d["colors"];
    auto hex = [](const json& v) {
      return engine::Color::FromHex(v.is_string() ? v.get<std::string>().c_str() : "");
    };
    // Two or more colours give a range between the first two, and further entries are ignored; one
    // colour is used as it is.
    s.startColor = c.size() > 1 ? engine::MinMaxColor(hex(c[0]), hex(c[1])) : engine::MinMaxColor(hex(c[0]));
  }
  if (d.contains("bursts") && d["bursts"].is_array()) {
    for (const json& b : d["bursts"]) {
      // A malformed burst is skipped without a log line and the others still count; in [0, 12] the
      // first number is stored as a float and the second as an int.
      if (b.is_array() && b.size() == 2 && Number(b[0]) && Number(b[1]))
        s.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
    }
  }
  if (d.value("fade", false)) {
    // Alpha falls slowly, then fast: a particle living 0.5 s is still at 0.9 after 0.3 s and
    // vanishes over the last 0.2 s.
    s.colorOverLifetime = engine::Gradient({{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}});
  }
  if (d.value("shrink", false)) s.sizeOverLifetime = engine::AnimationCurve({{0, 1}, {1, 0.2f}});
  return ps;
}
