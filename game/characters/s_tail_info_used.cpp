/*
 * Writes a saved extension as a JSON object and reads it back as a unit. Reading fills the fields
 * first, then checks the forms and the list lengths, and puts the old value back if anything was
 * reported on the way.
 */
#include "game/characters/s_tail_info_used.h"

#include "engine/core/log.h"
#include "game/characters/e_instrument.h"

void to_json(RecordJson& j, const S_TailInfoUsed& v) {
  j = RecordJson::object();
  j["m_idTail"] = v.m_idTail;
  j["m_idFormTail"] = ToJson(v.m_idFormTail);
  j["m_idGradientTail"] = ToJson(v.m_idGradientTail);
  j["m_colorTail"] = ToJson(v.m_colorTail);
  j["m_scaleTail"] = ToJson(v.m_scaleTail);
  j["m_rotateTail"] = ToJson(v.m_rotateTail);
}

void from_json(const RecordJson& j, S_TailInfoUsed& v, RecordReader& r) {
  const S_TailInfoUsed before = v;
  // The reader's fault list may already hold entries from other parts of the record, so the count
  // on entry is what tells this extension's faults apart.
  const size_t faults = r.faults().size();
  constexpr size_t kMax = S_TailInfoUsed::kMaxPieces;
  r.Read(j, "m_idTail", v.m_idTail);
  r.Read(j, "m_idFormTail", v.m_idFormTail, kMax);
  r.Read(j, "m_idGradientTail", v.m_idGradientTail, kMax);
  r.Read(j, "m_colorTail", v.m_colorTail, kMax);
  r.Read(j, "m_scaleTail", v.m_scaleTail, kMax);
  r.Read(j, "m_rotateTail", v.m_rotateTail, kMax);
  for (size_t i = 0; i < v.m_idFormTail.size(); ++i) {
    int form = v.m_idFormTail[i];
    if (form < 0 || form > kLastInstrument) {
      r.FailAt("m_idFormTail", engine::Cat("entry ", i, " is not an instrument number: ", form));
    }
  }
  // The form list sets the piece count: with 3 forms and 2 colours, m_colorTail is reported as
  // having 2 entries where 3 are needed.
  const size_t pieces = v.m_idFormTail.size();
  auto check = [&](const char* key, size_t size) {
    if (size != pieces) r.FailAt(key, engine::Cat(size, " entries where m_idFormTail has ", pieces));
  };
  check("m_idGradientTail", v.m_idGradientTail.size());
  check("m_colorTail", v.m_colorTail.size());
  check("m_scaleTail", v.m_scaleTail.size());
  check("m_rotateTail", v.m_rotateTail.size());
  // Pieces only make sense together: a damaged extension is not worn half.
  if (r.faults().size() != faults) v = before;
}
