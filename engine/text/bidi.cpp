/*
 * Turns one paragraph into display order in two steps that share no state. ResolveLevels gives
 * each code point a direction in several passes over one array, where a later pass reads what the
 * earlier ones settled: letters, numbers and marks first, then separators and affixes, then the
 * neutrals left over. Only at the end do directions become levels 0, 1 or 2. VisualOrder takes the
 * levels of whatever items the caller has, such as runs of text, and returns their indices from
 * left to right.
 */
#include "engine/text/bidi.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// NumL and NumR keep a number apart from letters but remember its side: in a left-to-right
// paragraph NumL ends at level 0 and NumR at level 2.
enum class Dir : uint8_t { L, R, NumL, NumR, Neutral };

bool IsSeparatorBetweenNumbers(char32_t cp) {
  return cp == U',' || cp == U'.' || cp == U':' || cp == U'/' || cp == U'-' || cp == U'+' || cp == 0x066B ||
         cp == 0x066C;
}

bool IsNumberAffix(char32_t cp) {
  return cp == U'%' || cp == U'$' || cp == U'#' || cp == 0x00B0 || cp == 0x066A || cp == 0x20AC;
}

// The strong direction a resolved class gives its neutral neighbours (numbers count as the strong
// text they stand in).
Dir Strength(Dir d) {
  return d == Dir::NumL ? Dir::L : d == Dir::NumR ? Dir::R : d;
}

}  // namespace

ParagraphLevels ResolveLevels(std::u32string_view text, bool defaultRtl) {
  ParagraphLevels out;
  const size_t n = text.size();
  out.rtl = defaultRtl;
  // Digits and punctuation do not decide, so "12" before a Hebrew word still gives a right-to-left
  // paragraph.
  for (char32_t cp : text) {
    BidiClass c = BidiClassOf(cp);
    if (c == BidiClass::L || c == BidiClass::R) {
      out.rtl = c == BidiClass::R;
      break;
    }
  }
  const Dir base = out.rtl ? Dir::R : Dir::L;

  // Strong letters and numbers (numbers take the side of the last letter before them); marks copy
  // the character before.
  std::vector<Dir> dir(n, Dir::Neutral);
  // Starting from the paragraph's side gives a number that comes before any letter a direction.
  Dir lastStrong = base;
  for (size_t i = 0; i < n; ++i) {
    switch (BidiClassOf(text[i])) {
      case BidiClass::L:
        dir[i] = lastStrong = Dir::L;
        break;
      case BidiClass::R:
        dir[i] = lastStrong = Dir::R;
        break;
      case BidiClass::Number:
        dir[i] = lastStrong == Dir::R ? Dir::NumR : Dir::NumL;
        break;
      case BidiClass::Mark:
        // A mark after a neutral copies Neutral and is settled together with it below.
        dir[i] = i > 0 ? dir[i - 1] : Dir::Neutral;
        break;
      case BidiClass::Neutral:
        break;
    }
  }
  // "12:30", "3.5", "50%": separators between numbers and affixes next to them read as the number.
  for (size_t i = 0; i < n; ++i) {
    if (dir[i] != Dir::Neutral) continue;
    bool numBefore = i > 0 && (dir[i - 1] == Dir::NumL || dir[i - 1] == Dir::NumR);
    bool numAfter = i + 1 < n && (dir[i + 1] == Dir::NumL || dir[i + 1] == Dir::NumR);
    if ((numBefore && numAfter && IsSeparatorBetweenNumbers(text[i])) ||
        ((numBefore || numAfter) && IsNumberAffix(text[i]))) {
      // Written into the array being scanned, so in "5%%" the second sign already sees the first
      // as a number.
      dir[i] = numBefore ? dir[i - 1] : dir[i + 1];
    }
  }
  // Neutrals between two sides of one direction take it; otherwise the paragraph's.
  for (size_t i = 0; i < n;) {
    if (dir[i] != Dir::Neutral) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && dir[j] == Dir::Neutral) ++j;
    Dir before = i > 0 ? Strength(dir[i - 1]) : base;
    Dir after = j < n ? Strength(dir[j]) : base;
    // In a left-to-right paragraph a space between two Hebrew words becomes R, one between a Latin
    // and a Hebrew word L.
    Dir resolved = before == after ? before : base;
    std::fill(dir.begin() + i, dir.begin() + j, resolved);
    i = j;
  }

  out.levels.resize(n);
  for (size_t i = 0; i < n; ++i) {
    uint8_t level = 0;
    if (!out.rtl) {
      level = dir[i] == Dir::R ? 1 : dir[i] == Dir::NumR ? 2 : 0;
    } else {
      level = dir[i] == Dir::R ? 1 : 2;
    }
    out.levels[i] = level;
  }
  return out;
}

std::vector<int> VisualOrder(const std::vector<uint8_t>& levels) {
  std::vector<int> order(levels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (levels.empty()) return order;
  uint8_t highest = *std::max_element(levels.begin(), levels.end());
  // 255 means no odd level was seen; then nothing needs reversing.
  uint8_t lowestOdd = 255;
  for (uint8_t l : levels) {
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  }
  if (lowestOdd == 255) return order;
  // Levels 1, 2, 2, 1 start as 0, 1, 2, 3; level 2 swaps the middle pair to 0, 2, 1, 3, and level
  // 1 reverses the whole to 3, 1, 2, 0, so the inner pair reads forwards again.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < order.size();) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + i, order.begin() + j);
      i = j;
    }
  }
  return order;
}

}  // namespace engine
