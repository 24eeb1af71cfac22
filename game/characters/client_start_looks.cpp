/*
 * Turns the client data into one start look per list entry. The text is parsed to JSON, the list
 * of strand forms is read first, then each entry is read into plain records and converted to a
 * look. Reading and converting an entry share one RecordReader, so a fault in either step rejects
 * that entry alone. Faults in the file as a whole, such as a missing form list, give an empty
 * result instead.
 */
#include "game/characters/client_start_looks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "game/characters/e_instrument.h"

namespace {

// The parts of a client's entry that make her start look; the rest (parts, eyes, draw order) is the
// figure's.
struct ClientStrand {
  float angle = 0;
  float length = 0;
  std::string form;
  int flip = 1;
  float depth = 0;
};

struct ClientColours {
  std::string lips, cheeks, brows, eyelids, iris;
};

struct ClientEntry {
  // Matches no list index, as those start at 0, so an id left unset shows up as a mismatch.
  int id = -1;
  std::string hair_colour;
  ClientColours start_colours;
  int lash_style = 0;
  std::vector<ClientStrand> strands;
};

void from_json(const RecordJson& j, ClientStrand& v, RecordReader& r) {
  r.Read(j, "angle", v.angle);
  r.Read(j, "length", v.length);
  r.Read(j, "form", v.form);
  r.Read(j, "flip", v.flip);
  r.Read(j, "depth", v.depth);
}

void from_json(const RecordJson& j, ClientColours& v, RecordReader& r) {
  r.Read(j, "lips", v.lips);
  r.Read(j, "cheeks", v.cheeks);
  r.Read(j, "brows", v.brows);
  r.Read(j, "eyelids", v.eyelids);
  r.Read(j, "iris", v.iris);
}

// The nested start_colours and strands records have their fields listed in the two overloads
// above.
void from_json(const RecordJson& j, ClientEntry& v, RecordReader& r) {
  r.Read(j, "id", v.id);
  r.Read(j, "hair_colour", v.hair_colour);
  r.Read(j, "start_colours", v.start_colours);
  r.Read(j, "lash_style", v.lash_style);
  r.Read(j, "strands", v.strands);
}

// "#rrggbb" or "#rrggbbaa"; anything else is a fault at `key`.
engine::Color HexColour(const std::string& text, const char* key, RecordReader& r) {
  // The length test must come first: it keeps text[0] and begin() + 1 valid for an empty string.
  // The lambda takes unsigned char because isxdigit is undefined for negative values.
  bool sound = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (!sound) {
    r.FailAt(key, engine::Cat("expected a colour \"#rrggbb\", got \"", text, "\""));
    // Only a filler: the fault recorded in r makes ClientStartLooks drop the whole look.
    return engine::Color::Clear();
  }
  return engine::Color::FromHex(text.c_str());
}

// Expects an entry that was read without fault. New faults go into r, so the caller must check r
// again before using the result.
S_UsedCharacterInfo StartLook(const ClientEntry& c, const std::vector<std::string>& forms, RecordReader& r) {
  S_UsedCharacterInfo look;
  look.s_tail.m_idTail = -1;
  const engine::Color hair = HexColour(c.hair_colour, "hair_colour", r);
  look.m_colorLipstick = HexColour(c.start_colours.lips, "start_colours.lips", r);
  look.m_colorBruchCheeks = HexColour(c.start_colours.cheeks, "start_colours.cheeks", r);
  look.m_colorBrow = HexColour(c.start_colours.brows, "start_colours.brows", r);
  look.m_colorBrushEylids = HexColour(c.start_colours.eyelids, "start_colours.eyelids", r);
  look.m_colorPupil = HexColour(c.start_colours.iris, "start_colours.iris", r);
  look.m_idYelashes = c.lash_style;
  for (size_t i = 0; i < c.strands.size(); ++i) {
    const ClientStrand& s = c.strands[i];
    auto form = std::find(forms.begin(), forms.end(), s.form);
    // The end test guards the distance after it, and the count limit keeps the sum below within
    // the hair iron values. If a name is listed twice, its first position counts.
    if (form == forms.end() || form - forms.begin() >= kHairIronCount) {
      r.FailAt("strands", engine::Cat("entry ", i, " has the form \"", s.form, "\", which no iron gives"));
      // One bad strand rejects the whole client, so the remaining strands need no conversion.
      break;
    }
    S_HairStartPosInfo strand;
    // The position in forms is the offset from hair_iron_0: with forms "a", "b", "c", a strand of
    // form "c" has index 2 and becomes hair_iron_0 + 2. Reordering the list in the data therefore
    // changes the form of every strand that names a moved entry.
    strand.e_hairForm =
        static_cast<E_Instrument>(static_cast<int>(E_Instrument::hair_iron_0) + (form - forms.begin()));
    // angleAxis takes radians, so an angle of 90 goes in as about 1.571.
    strand.m_startRotation = glm::angleAxis(s.angle * engine::kDegToRad, engine::Vec3(0, 0, 1));
    strand.m_startParentSize = s.flip;
    strand.m_startSize = s.length;
    strand.m_zPosStart = s.depth;
    strand.mc_color = hair;
    look.l_allHair.push_back(strand);
  }
  return look;
}

}  // namespace

std::vector<S_UsedCharacterInfo> ClientStartLooks(const RecordJson& data, std::string_view source) {
  std::vector<S_UsedCharacterInfo> looks;
  if (!data.is_object()) {
    engine::LogError(source, ": expected an object with \"strand\" and \"clients\"; no clients");
    return looks;
  }
  std::vector<std::string> forms;
  RecordReader formReader;
  if (auto strand = data.find("strand"); strand != data.end() && strand->is_object()) {
    formReader.Read(*strand, "forms", forms);
  }
  // A missing "strand" object leaves forms empty with no reader fault, hence both tests.
  if (!formReader.ok() || forms.empty()) {
    engine::LogError(source, ": strand.forms is missing or not a list of names; no clients");
    return looks;
  }
  auto clients = data.find("clients");
  if (clients == data.end() || !clients->is_array()) {
    engine::LogError(source, ": \"clients\" is missing or not a list; no clients");
    return looks;
  }
  for (size_t i = 0; i < clients->size(); ++i) {
    // A new reader for each entry keeps one client's fault from rejecting the next.
    RecordReader r;
    ClientEntry entry;
    r.ReadRecord((*clients)[i], entry);
    S_UsedCharacterInfo look = r.ok() ? StartLook(entry, forms, r) : S_UsedCharacterInfo();
    if (!r.ok()) {
      // The dot is written only when a field is known: "clients[2].hair_colour" or just
      // "clients[2]".
      engine::LogError(source, ": clients[", i, "]", r.field().empty() ? "" : ".", r.field(), ": ",
                       r.problem(), "; client ", i, " has no start look");
      // StartLook may have filled part of the look before the fault, so a new one replaces it. It
      // is still appended, which keeps later clients at their own index.
      look = S_UsedCharacterInfo();
      look.s_tail.m_idTail = -1;
    } else if (entry.id != static_cast<int>(i)) {
      // Only a warning: an entry at index 2 that says id 5 still becomes look 2.
      engine::LogWarning(source, ": clients[", i, "] says id ", entry.id,
                         "; clients are taken in list order");
    }
    looks.push_back(std::move(look));
  }
  return looks;
}

std::vector<S_UsedCharacterInfo> LoadClientStartLooks(std::string_view path) {
  std::optional<std::string> text = engine::Resources::ReadText(path);
  if (!text) return {};
  // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
  // next.
  RecordJson data = RecordJson::parse(*text, nullptr, false);
  if (data.is_discarded()) {
    engine::LogError(path, ": not valid JSON; no clients");
    return {};
  }
  return ClientStartLooks(data, path);
}
