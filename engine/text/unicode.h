// The few Unicode facts the text layout needs, from code point ranges: UTF-8 decoding, the script of a
// character (to pick a font, since SDL_ttf has no fallback), its bidirectional class, and where a line
// may break. Coverage is what the game's languages use; anything unknown is Common.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script : uint8_t {
  Common,     // spaces, digits, punctuation, symbols: takes the script of its neighbours
  Inherited,  // combining marks, joiners: take the script of the character before
  Latin,
  Greek,
  Cyrillic,
  Armenian,
  Hebrew,
  Arabic,
  Devanagari,
  Thai,
  Georgian,
  Hangul,
  Kana,  // hiragana and katakana
  Han,   // ideographs and CJK punctuation
};

Script ScriptOf(char32_t cp);
const char* ScriptName(Script script);
// ISO 15924 tag for the shaper ("Latn", "Arab"...); "Zyyy" for Common and Inherited.
const char* ScriptTag(Script script);
bool IsRightToLeft(Script script);
// Scripts whose text may break between any two characters (no spaces between words).
bool BreaksAnywhere(Script script);

// Bidirectional class, reduced to what the simple paragraph algorithm uses.
enum class BidiClass : uint8_t { L, R, Number, Neutral, Mark };
BidiClass BidiClassOf(char32_t cp);

bool IsSpace(char32_t cp);  // spaces a line may break after (and drops at its end)
// True when `cp` belongs to the character cluster before it (combining marks, vowel signs, joiners),
// so no line may break in front of it.
bool ContinuesCluster(char32_t cp);
// False when a break between `before` and `after` would split a cluster (a virama or joiner before, a
// mark after, a Thai leading vowel before) or strand CJK punctuation at a line start or end.
bool CanBreakBetween(char32_t before, char32_t after);

// Decodes UTF-8; malformed bytes read as U+FFFD, so bad input never stops the text.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
