// The client's voice sets and the set each framework language hears.
//
//   kVoiceSets[VoiceSetFor(27)] == "pl"   // Polish hears the Polish set
//   kVoiceSets[VoiceSetFor(12)] == "da"   // Faroese has no voice of its own: Danish, learnt at school there
//
// kVoiceSets is the order of the voice sets in the sound catalogue, which tools/assets/make_catalog.py
// writes in the order of assets/data/voice_lines.json; the first five keep their long-standing numbers
// (0 English, 1 Russian, 2 Spanish, 3 German, 4 Ukrainian).
#pragma once
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 40> kVoiceSets = {
    "en", "ru", "es", "de", "uk", "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da",
    "nl", "et", "fi", "fr", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",
    "nb", "pl", "pt", "ro", "sh", "sk", "sl", "sv", "th", "tr", "vi", "hi"};

// The voice set (an index into kVoiceSets) for a framework language code (0 Afrikaans ... 42 Hindi);
// English for a code outside the list.
int VoiceSetFor(int languageId);
