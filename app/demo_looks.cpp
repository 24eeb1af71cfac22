/*
 * Reads a list of earlier looks from the demo script and applies them to clients of the roster one
 * at a time. ParseDemoLooks checks only the form of each entry, while GiveEarlierVisit checks the
 * client number, since it has the roster to compare with. The roster's operations work on its
 * current client, so GiveEarlierVisit switches that client for the duration of the call and then
 * puts it back.
 */
#include "app/demo_looks.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/characters/character_controller.h"

namespace {

// A missing key is normal and gives the fallback silently; a value that is not text is logged as
// well.
engine::Color HexOr(const nlohmann::json& j, const char* key, engine::Color fallback) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) {
    engine::LogWarning("demo script: '", key, "' of an earlier visit is not a colour text");
    return fallback;
  }
  return engine::Color::FromHex(j[key].get<std::string>().c_str());
}

}  // namespace

std::vector<DemoLook> ParseDemoLooks(const nlohmann::json& script) {
  std::vector<DemoLook> out;
  if (!script.is_object() || !script.contains("earlier_visits")) return out;
  const nlohmann::json& visits = script["earlier_visits"];
  if (!visits.is_array()) {
    engine::LogWarning("demo script: \"earlier_visits\" is not a list");
    return out;
  }
  for (const auto& j : visits) {
    if (!j.is_object() || !j.contains("client") || !j["client"].is_number_integer()) {
      engine::LogWarning("demo script: an earlier visit names no client; left out");
      continue;
    }
    DemoLook look;
    look.client = j["client"].get<int>();
    look.hair = HexOr(j, "hair", look.hair);
    look.lipstick = HexOr(j, "lipstick", look.lipstick);
    if (j.contains("length") && j["length"].is_number())
      look.length = std::clamp(j["length"].get<float>(), 0.3f, 2.0f);
    out.push_back(look);
  }
  return out;
}

void GiveEarlierVisit(C_CharcaterController& roster, const DemoLook& look) {
  if (look.client < 0 || static_cast<size_t>(look.client) >= roster.s_usedCharacterInfo.size()) {
    engine::LogWarning("demo: client ", look.client, " of an earlier visit is not in the roster");
    return;
  }
  if (!roster.f_NewCaracterReturn(look.client)) return;  // her own look stays
  // Both early returns lie above this line, so they leave the client in use untouched. Any return
  // added below must restore it first.
  const int inUse = roster.m_idCharacter;
  roster.m_idCharacter = look.client;
  roster.f_SetNewCharacterInfo();
  std::vector<S_HairStartPosInfo> hair = roster.f_GetPosInfo();
  for (S_HairStartPosInfo& strand : hair) {
    strand.mc_color = look.hair;
    // No strand gets shorter than 0.3: a start size of 0.5 with a length of 0.5 gives 0.25, which
    // is raised to 0.3.
    strand.m_startSize = std::max(0.3f, strand.m_startSize * look.length);
  }
  const S_TailInfoUsed tail = roster.f_GetTail();
  roster.f_SettItem(E_ScrollChoiseCategory::lipstick, look.lipstick);
  roster.f_DoneWorkInstrument(hair, tail);
  roster.m_idCharacter = inUse;
}
