/*
 * Creates the sound player with its four child sources and fills its clip arrays from JSON.
 * LoadSoundCatalog hands each list to a reader that logs faults, returns false and still loads the
 * rest, so the result reports faults and does not mean that nothing was loaded. Run it before
 * C_Sound::f_Init, which counts the music tracks and copies one voice set.
 */
#include "game/shell/sound_catalog.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/shell/voice_languages.h"

using engine::LogWarning;
using nlohmann::json;

namespace {

// How many entries the game addresses in each list.
constexpr size_t kClicks = 20;
constexpr size_t kInstruments = 9;
// C_Sound::f_Init draws the first track from indices 0 to 2.
constexpr size_t kMusic = 3;
constexpr size_t kVoiceLines = 17;

// The language of each voice set position, as the sets are usually named.

// Reads a list of clip paths. False (with a log line each) for a bad entry, which stays an empty slot.
bool ReadClips(const json& list, const std::string& what, std::vector<AudioClipPtr>& out) {
  // The old clips go here, so callers must already know that the new list is an array.
  out.clear();
  bool ok = true;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    // The type test guards get_ref, which throws when the entry is not a string.
    if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) {
      out.push_back(engine::AudioClip::Load(entry.get_ref<const std::string&>()));
    } else {
      LogWarning("sound catalogue: ", what, "[", i, "] is not a clip path (", entry.dump(),
                 "); that slot stays empty");
      out.push_back(nullptr);
      ok = false;
    }
  }
  return ok;
}

// Extra entries are fine: five music tracks pass against three, and f_Radio steps through them
// all.
bool CheckCount(size_t count, size_t expected, const std::string& what) {
  if (count >= expected) return true;
  LogWarning("sound catalogue: ", what, " has ", count, " entries, the game uses ", expected);
  return false;
}

// The list under `key`, or null (logged) when it is missing or not a list.
const json* List(const json& catalog, const char* key) {
  auto it = catalog.find(key);
  if (it == catalog.end()) {
    LogWarning("sound catalogue: no '", key, "' list; those sounds stay as they were");
    return nullptr;
  }
  if (!it->is_array()) {
    LogWarning("sound catalogue: '", key, "' is not a list; those sounds stay as they were");
    return nullptr;
  }
  return &*it;
}

bool ReadClipList(const json& catalog, const char* key, size_t expected, std::vector<AudioClipPtr>& out) {
  const json* list = List(catalog, key);
  if (!list) return false;
  const bool entries = ReadClips(*list, key, out);
  // CheckCount stands first so that a short list is logged even when an entry was bad. Twenty
  // clicks with one bad slot pass the count but still return false.
  return CheckCount(out.size(), expected, key) && entries;
}

// Fills `set` in place. On an early return its clips stay empty, but the set keeps its position,
// so the language numbers of later sets do not shift.
bool ReadVoiceSet(const json& entry, size_t index, S_SoundCharacter& set) {
  const std::string where = "voices[" + std::to_string(index) + "]";
  if (!entry.is_object()) {
    LogWarning("sound catalogue: ", where, " is not a voice set; that language stays silent");
    return false;
  }
  bool ok = true;
  auto name = entry.find("name");
  if (name != entry.end() && name->is_string()) {
    set.ms_name = name->get<std::string>();
  } else {
    LogWarning("sound catalogue: ", where, " has no name");
    set.ms_name = where;
    ok = false;
  }
  // The index test comes first because a catalogue may hold more sets than kVoiceSets. Only a
  // known name in the wrong place counts as a fault, such as "ru" at position 0; an unknown label
  // passes. The clips are loaded where they stand in either case.
  if (index < kVoiceSets.size() && set.ms_name != kVoiceSets[index]) {
    for (std::string_view known : kVoiceSets) {
      if (set.ms_name == known) {
        LogWarning("sound catalogue: voice set '", set.ms_name, "' is at position ", index,
                   ", where the game expects '", kVoiceSets[index], "'");
        ok = false;
      }
    }
  }
  auto clips = entry.find("clips");
  if (clips == entry.end() || !clips->is_array()) {
    LogWarning("sound catalogue: ", where, " ('", set.ms_name, "') has no 'clips' list");
    return false;
  }
  const bool entries = ReadClips(*clips, where + ".clips", set.ma_clip);
  return CheckCount(set.ma_clip.size(), kVoiceLines, where + ".clips") && entries && ok;
}

}  // namespace

// Leaves the player without clips and unregistered; f_Init does the registering.
C_Sound& AddSoundPlayer(engine::GameObject& host) {
  auto source = [&](const char* name, bool loop) {
    auto& s = host.scene().CreateObject(name, &host.transform()).AddComponent<engine::AudioSource>();
    s.SetLoop(loop);
    return &s;
  };
  C_Sound& sound = host.AddComponent<C_Sound>();
  sound.ma_bg = source("Music", true);
  sound.ma_character = source("Voice", false);
  sound.ma_clik = source("Click", false);
  sound.ma_instrument = source("Instrument", true);
  return sound;
}

bool LoadSoundCatalog(C_Sound& sound, const json& catalog) {
  if (!catalog.is_object()) {
    LogWarning("sound catalogue: not a JSON object; no sounds loaded");
    return false;
  }
  bool ok = ReadClipList(catalog, "clicks", kClicks, sound.ma_clikClip);
  // The reader stands left of `&& ok`, so it runs even after an earlier fault. The other way
  // round, one bad click list would keep the instruments and music from loading.
  ok = ReadClipList(catalog, "instruments", kInstruments, sound.ma_instrumentClip) && ok;
  ok = ReadClipList(catalog, "music", kMusic, sound.ma_bgClip) && ok;
  const json* voices = List(catalog, "voices");
  if (!voices) return false;
  // All old voice sets are dropped at once, so a bad entry leaves an empty set and not the former
  // language. C_Sound::l_usedClip is a separate copy and changes only with f_SetClip.
  sound.ma_characterClip.assign(voices->size(), S_SoundCharacter{});
  for (size_t i = 0; i < voices->size(); ++i)
    ok = ReadVoiceSet((*voices)[i], i, sound.ma_characterClip[i]) && ok;
  return CheckCount(sound.ma_characterClip.size(), kVoiceSets.size(), "voices") && ok;
}
