// S_ClotherAndDressUsed: The worn items of one category in a client's look (glasses, hats, earrings,
// jewellery, dress, trousers or stickers).
#pragma once
#include <vector>

#include "game/characters/record_json.h"
#include "game/characters/s_clothing_and_dress.h"

struct S_ClotherAndDressUsed {
  // The most items one category of a look holds: a holder takes no more (a child fills a sticker sheet
  // long before), and a file with more keeps the first ones.
  static constexpr size_t kMaxItems = 200;

  std::vector<S_ClothingAndDress> l_info;

  bool operator==(const S_ClotherAndDressUsed&) const = default;
};

void to_json(RecordJson& j, const S_ClotherAndDressUsed& v);
void from_json(const RecordJson& j, S_ClotherAndDressUsed& v, RecordReader& r);
