#include "game/shell/voice_languages.h"

#include <algorithm>

namespace {

// The voice each framework language hears, by language code. Every language the speech engine speaks
// has its own set; the rest hear the nearest language a child there understands:
//   12 Faroese    -> Danish (taught from the first school years, and heard on Faroese television)
// The three Chinese codes share one Mandarin set: the spoken words are the same whichever characters
// the texts are written in.
constexpr std::array<std::string_view, 43> kVoiceOfLanguage = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",  // 0 Afrikaans .. 10 English
    "et", "da", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",  // 11 Estonian .. 21 Italian
    "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro", "ru", "sh", "sk",  // 22 Japanese .. 32 Slovak
    "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi"};       // 33 Slovenian .. 42 Hindi

}  // namespace

int VoiceSetFor(int languageId) {
  if (languageId < 0 || languageId >= static_cast<int>(kVoiceOfLanguage.size())) return 0;
  const auto it = std::find(kVoiceSets.begin(), kVoiceSets.end(), kVoiceOfLanguage[languageId]);
  return it == kVoiceSets.end() ? 0 : static_cast<int>(it - kVoiceSets.begin());
}
