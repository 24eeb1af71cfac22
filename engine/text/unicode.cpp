/*
 * Classifies code points for text layout and converts between UTF-8 and UTF-32. Script and cluster
 * lookups are binary searches over sorted range tables, and the bidi class and line-break rules
 * are built on those lookups, so a table edit changes several answers at once. The functions keep
 * no state and look at one code point or one neighbouring pair; combining the answers over a whole
 * text is left to the caller. Bad input is replaced by U+FFFD rather than reported.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Both ends are inclusive, so a single code point has lo equal to hi.
struct Range {
  char32_t lo, hi;
  Script script;
};

// Sorted, non-overlapping. Gaps are Common.
constexpr Range kScripts[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},      {0x0300, 0x036F, Script::Inherited},
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0530, 0x058F, Script::Armenian},   {0x0590, 0x05FF, Script::Hebrew},
    {0x0600, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0x08A0, 0x08FF, Script::Arabic},     {0x0900, 0x097F, Script::Devanagari},
    {0x0E00, 0x0E7F, Script::Thai},       {0x10A0, 0x10FF, Script::Georgian},
    {0x1100, 0x11FF, Script::Hangul},     {0x1AB0, 0x1AFF, Script::Inherited},
    {0x1C80, 0x1C8F, Script::Cyrillic},   {0x1C90, 0x1CBF, Script::Georgian},
    {0x1DC0, 0x1DFF, Script::Inherited},  {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x200C, 0x200D, Script::Inherited},
    {0x20D0, 0x20FF, Script::Inherited},  {0x2C60, 0x2C7F, Script::Latin},
    {0x2D00, 0x2D2F, Script::Georgian},   {0x2DE0, 0x2DFF, Script::Cyrillic},
    {0x2E80, 0x2FDF, Script::Han},        {0x3000, 0x303F, Script::Han},
    {0x3040, 0x3098, Script::Kana},       {0x3099, 0x309A, Script::Inherited},
    {0x309B, 0x30FF, Script::Kana},       {0x3130, 0x318F, Script::Hangul},
    {0x3190, 0x31EF, Script::Han},        {0x31F0, 0x31FF, Script::Kana},
    {0x3200, 0x4DBF, Script::Han},        {0x4E00, 0x9FFF, Script::Han},
    {0xA640, 0xA69F, Script::Cyrillic},   {0xA720, 0xA7FF, Script::Latin},
    {0xA8E0, 0xA8FF, Script::Devanagari}, {0xA960, 0xA97F, Script::Hangul},
    {0xAB30, 0xAB6F, Script::Latin},      {0xAC00, 0xD7FF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},        {0xFB00, 0xFB06, Script::Latin},
    {0xFB13, 0xFB17, Script::Armenian},   {0xFB1D, 0xFB4F, Script::Hebrew},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE00, 0xFE0F, Script::Inherited},
    {0xFE20, 0xFE2F, Script::Inherited},  {0xFE30, 0xFE4F, Script::Han},
    {0xFE70, 0xFEFF, Script::Arabic},     {0xFF01, 0xFF65, Script::Han},
    {0xFF66, 0xFF9F, Script::Kana},       {0xFFA0, 0xFFDC, Script::Hangul},
    {0xFFE0, 0xFFEE, Script::Han},        {0x20000, 0x3134F, Script::Han},
};

// Same inclusive bounds as Range, for tables that need only a yes or no.
struct CodeRange {
  char32_t lo, hi;
};

// Marks and signs that attach to the character before them (the scripts above that use them).
constexpr CodeRange kClusterMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
    {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// upper_bound finds the first range that starts after cp, so the range before it is the one
// candidate. This holds only while the table is sorted and free of overlaps. Example: for U+05BE
// the candidate is 0591..05BD, whose end is too low, so the answer is false.
bool InRanges(char32_t cp, const CodeRange* begin, const CodeRange* end) {
  const CodeRange* it =
      std::upper_bound(begin, end, cp, [](char32_t c, const CodeRange& r) { return c < r.lo; });
  return it != begin && cp <= std::prev(it)->hi;
}

// CJK punctuation that may not start a line (closing marks, small kana, the prolonged sound mark).
bool NoLineStart(char32_t cp) {
  // Searched from front to back, so unlike the range tables this list needs no particular order.
  static constexpr char32_t kList[] = {U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',
                                       0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015,
                                       0x3017, 0x3019, 0x301B, 0x301E, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049,
                                       0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
                                       0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30FB, 0x30FC, 0xFF01,
                                       0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D};
  return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

// Opening marks that may not end a line.
bool NoLineEnd(char32_t cp) {
  static constexpr char32_t kList[] = {U'(',   U'[',   U'{',   0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
                                       0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B};
  return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

}  // namespace

// Code points below the first range, such as a space, and those in a gap are both Common. Example:
// U+00D7 finds the candidate 00C0..00D6, lies past its end, and so is Common although Latin
// letters surround it.
Script ScriptOf(char32_t cp) {
  const Range* end = std::end(kScripts);
  const Range* it =
      std::upper_bound(std::begin(kScripts), end, cp, [](char32_t c, const Range& r) { return c < r.lo; });
  if (it == std::begin(kScripts)) return Script::Common;
  --it;
  return cp <= it->hi ? it->script : Script::Common;
}

const char* ScriptName(Script script) {
  switch (script) {
    case Script::Common:
      return "Common";
    case Script::Inherited:
      return "Inherited";
    case Script::Latin:
      return "Latin";
    case Script::Greek:
      return "Greek";
    case Script::Cyrillic:
      return "Cyrillic";
    case Script::Armenian:
      return "Armenian";
    case Script::Hebrew:
      return "Hebrew";
    case Script::Arabic:
      return "Arabic";
    case Script::Devanagari:
      return "Devanagari";
    case Script::Thai:
      return "Thai";
    case Script::Georgian:
      return "Georgian";
    case Script::Hangul:
      return "Hangul";
    case Script::Kana:
      return "Kana";
    case Script::Han:
      return "Han";
  }
  // Reached only by a value that is none of the enumerators. Without a default case, compilers can
  // warn when a new script is not handled.
  return "?";
}

// Returns four-letter ISO 15924 tags. Common and Inherited have no script of their own to shape
// with and share the tag for undetermined script.
const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Latin:
      return "Latn";
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Armenian:
      return "Armn";
    case Script::Hebrew:
      return "Hebr";
    case Script::Arabic:
      return "Arab";
    case Script::Devanagari:
      return "Deva";
    case Script::Thai:
      return "Thai";
    case Script::Georgian:
      return "Geor";
    case Script::Hangul:
      return "Hang";
    case Script::Kana:
      return "Kana";
    case Script::Han:
      return "Hani";
    case Script::Common:
    case Script::Inherited:
      break;
  }
  return "Zyyy";
}

bool IsRightToLeft(Script script) {
  return script == Script::Arabic || script == Script::Hebrew;
}

// Hangul is not included, so Korean text is not treated like Han and kana here. CJK punctuation
// and fullwidth forms are, because the table files them under Han; CanBreakBetween then holds back
// the marks that must stay with a neighbour.
bool BreaksAnywhere(Script script) {
  return script == Script::Han || script == Script::Kana;
}

// The order of the tests matters. Arabic digits such as U+0660 lie inside the Arabic range and
// would come out as R if the script were asked first. Marks come next for the same reason: U+064B
// would be R and U+0301 Neutral.
BidiClass BidiClassOf(char32_t cp) {
  if ((cp >= U'0' && cp <= U'9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9))
    return BidiClass::Number;
  if (ContinuesCluster(cp)) return BidiClass::Mark;
  Script s = ScriptOf(cp);
  if (IsRightToLeft(s)) return BidiClass::R;
  if (s == Script::Common || s == Script::Inherited) return BidiClass::Neutral;
  return BidiClass::L;
}

// U+3000 is the ideographic space, which the script table counts as Han, and U+200B is the
// zero-width space. The no-break space U+00A0 and the newline are not spaces here.
bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x200B;
}

bool ContinuesCluster(char32_t cp) {
  return InRanges(cp, std::begin(kClusterMarks), std::end(kClusterMarks));
}

// Gives only the reasons against a break; it knows nothing of scripts or spaces. For 'a' and 'b'
// it returns true, so a caller must first decide that a break inside the text is wanted at all.
// Example: between U+6F22 and the full stop U+3002 it returns false, which keeps the stop off the
// start of a line.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (ContinuesCluster(after)) return false;
  // The test above prevents a break before these signs, this one a break after them. Both are
  // needed to keep consonant, virama and consonant together.
  if (before == 0x094D || before == 0x200D) return false;  // virama, joiner: a conjunct follows
  if (before >= 0x0E40 && before <= 0x0E44) return false;  // Thai vowel written before its consonant
  if (NoLineStart(after) || NoLineEnd(before)) return false;
  return true;
}

// Decoding never fails: a malformed sequence gives U+FFFD and decoding resumes at the next byte.
// Each step consumes at least one byte and writes one code point, so the reserved size is enough.
// Example: C3 A9 has one extra byte, 03 shifted left by 6 plus 29 gives U+00E9.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    // The lead byte's high bits tell how many bytes follow. A stray continuation byte or a lead of
    // F8 and above gives -1, which is tested first so that it never enters the unsigned sum. The
    // second test catches a sequence cut off by the end of the text.
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: the mask is 1F, 0F or 07 for one, two or three
    // extra bytes.
    char32_t cp = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Example: C0 80 decodes to 0, below the two-byte minimum of 80, so it is refused; the 80 left
    // over then gives a second U+FFFD.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skips the lead byte alone, so good text after it is not swallowed: E2 41 42 becomes
      // U+FFFD, 'A', 'B'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Appends one to four bytes to what `out` already holds. Surrogates and values past the Unicode
// limit become U+FFFD, so the output stays valid UTF-8. Example: U+20AC takes the three-byte
// branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The reserved size is a lower bound, exact for ASCII; other text grows the string. Valid UTF-8
// survives decoding and encoding unchanged, but each U+FFFD put in for a bad byte takes three
// bytes, so byte offsets into the source may no longer match.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

}  // namespace engine
