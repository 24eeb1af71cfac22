/*
 * Converts a list of worn items to and from JSON; entries past the 200th become one fault.
 */
#include "game/characters/s_clothes_and_dress_used.h"

void to_json(RecordJson& j, const S_ClotherAndDressUsed& v) {
  j = RecordJson::object();
  j["l_info"] = ToJson(v.l_info);
}

void from_json(const RecordJson& j, S_ClotherAndDressUsed& v, RecordReader& r) {
  r.Read(j, "l_info", v.l_info, S_ClotherAndDressUsed::kMaxItems);
}
