// One client's saved look: whether it has been worked on, her strands, her hair extension, her makeup
// colours, eyelash style and lens, and the items she wears per category. Saved whole as one JSON line
// (see look_file.h); the keys are the field names, in this order.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "game/characters/record_json.h"
#include "game/characters/s_clothes_and_dress_used.h"
#include "game/characters/s_hair_start_pos_info.h"
#include "game/characters/s_tail_info_used.h"

struct S_UsedCharacterInfo {
  // More strands than any client's start layout has (they number in the tens).
  static constexpr size_t kMaxStrands = 512;

  bool m_used = false;                        // worked on since the look was last reset
  std::vector<S_HairStartPosInfo> l_allHair;  // one per strand, in strand order
  S_TailInfoUsed s_tail;                      // the hair extension
  engine::Color m_colorLipstick = engine::Color::Clear();
  engine::Color m_colorBruchCheeks = engine::Color::Clear();
  int m_idYelashes = 0;  // eyelash style
  engine::Color m_colorBrow = engine::Color::Clear();
  engine::Color m_colorBrushEylids = engine::Color::Clear();
  engine::Color m_colorPupil = engine::Color::Clear();
  int m_idPupil = 0;  // lens (pupil shape)
  S_ClotherAndDressUsed s_stick;
  S_ClotherAndDressUsed s_glasses;
  S_ClotherAndDressUsed s_hats;
  S_ClotherAndDressUsed s_earrings;
  S_ClotherAndDressUsed s_jewelry;
  S_ClotherAndDressUsed s_dress;
  S_ClotherAndDressUsed s_pants;

  bool operator==(const S_UsedCharacterInfo&) const = default;
};

void to_json(RecordJson& j, const S_UsedCharacterInfo& v);
void from_json(const RecordJson& j, S_UsedCharacterInfo& v, RecordReader& r);
