// A small bidirectional pass for one paragraph: embedding levels (0 left to right, 1 right to left,
// 2 left to right inside right to left) and the visual order of items carrying those levels. It covers
// what mixed labels need: Arabic or Hebrew with Latin words and numbers inside, and the reverse.
// There are no explicit embeddings or isolates.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Levels of every code point of `paragraph`. The paragraph is right to left when its first letter is
// Arabic or Hebrew, or, with no letters at all, when `defaultRtl`.
struct ParagraphLevels {
  bool rtl = false;
  std::vector<uint8_t> levels;
};
ParagraphLevels ResolveLevels(std::u32string_view paragraph, bool defaultRtl);

// Indices of items in left-to-right display order, given each item's level (items of one level
// sequence are reversed for every odd level and above).
std::vector<int> VisualOrder(const std::vector<uint8_t>& levels);

}  // namespace engine
