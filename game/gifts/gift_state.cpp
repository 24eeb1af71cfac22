/*
 * Answers which gift day comes next and turns the day list into a line of JSON and back. Reading
 * takes the text line by line: a line's `problem` rejects it as a whole, while `damage` gathers
 * the fields that fell back to their defaults. A read list still has the line's own length (up to
 * kMaxGiftDays) and ids, so NormaliseGifts has to run before ids can stand for positions.
 */
#include "game/gifts/gift_state.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

using nlohmann::json;

S_GiftsInfoBlock S_GiftController::f_GetWorkGift() const {
  for (const S_GiftsInfoBlock& block : c_gift)
    if (!block.m_giftsDone) return block;
  // Reached when no block is waiting: seven collected days give id 6, an empty list gives id -1.
  return {true, true, static_cast<std::int32_t>(c_gift.size()) - 1};
}

// Stops at the first gap: collected, collected, waiting, collected gives 2.
int S_GiftController::CollectedRun() const {
  int run = 0;
  while (run < static_cast<int>(c_gift.size()) && c_gift[static_cast<size_t>(run)].m_giftsDone) ++run;
  return run;
}

S_GiftController S_GiftController::f_Fresh(int days) {
  S_GiftController fresh;
  for (int i = 0; i < days; ++i) fresh.c_gift.push_back({false, false, i});
  return fresh;
}

std::string GiftsToText(const std::vector<S_GiftsInfoBlock>& blocks) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const S_GiftsInfoBlock& b : blocks)
    list.push_back({{"m_activ", b.m_activ}, {"m_giftsDone", b.m_giftsDone}, {"m_id", b.m_id}});
  nlohmann::ordered_json root;
  root["c_gift"] = std::move(list);
  // dump() without an indent writes no line breaks, which GiftsFromText needs because it parses
  // each line by itself.
  return root.dump();
}

namespace {

void Note(std::string& damage, const std::string& what) {
  if (!damage.empty()) damage += ", ";
  damage += what;
}

// One line of the file; the problem names the field.
GiftsRead LineFromText(std::string_view line) {
  GiftsRead read;
  // With exceptions switched off, text that is not JSON comes back as a discarded value and is
  // handled below.
  json root = json::parse(line, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    read.problem = "not a JSON object";
    return read;
  }
  if (!root.contains("c_gift") || !root["c_gift"].is_array()) {
    read.problem = "'c_gift' is missing or not a list";
    return read;
  }
  const json& list = root["c_gift"];
  if (list.size() > kMaxGiftDays)
    Note(read.damage, engine::Cat(list.size(), " days, the first ", kMaxGiftDays, " kept"));
  for (size_t i = 0; i < list.size() && i < kMaxGiftDays; ++i) {
    const json& b = list[i];
    const std::string at = "c_gift[" + std::to_string(i) + "]";
    S_GiftsInfoBlock block;
    block.m_id = static_cast<std::int32_t>(i);
    if (!b.is_object()) {
      Note(read.damage, at + " is not an object");
      read.blocks.push_back(block);
      continue;
    }
    for (auto [key, field] :
         {std::pair{"m_activ", &block.m_activ}, std::pair{"m_giftsDone", &block.m_giftsDone}}) {
      if (!b.contains(key)) continue;  // a missing field keeps its default
      if (b[key].is_boolean()) {
        *field = b[key].get<bool>();
      } else {
        Note(read.damage, at + "." + key + " is not true or false");
      }
    }
    if (b.contains("m_id")) {
      const json& id = b["m_id"];
      // The unsigned test is needed on top of the range: 18446744073709551615 converts to -1 as a
      // signed 64-bit number and would pass the first two checks.
      if (id.is_number_integer() && id.get<std::int64_t>() >= INT32_MIN &&
          id.get<std::int64_t>() <= INT32_MAX &&
          !(id.is_number_unsigned() && id.get<std::uint64_t>() > INT32_MAX)) {
        block.m_id = static_cast<std::int32_t>(id.get<std::int64_t>());
      } else {
        Note(read.damage, at + ".m_id is not a whole number");
      }
    }
    read.blocks.push_back(block);
  }
  return read;
}

}  // namespace

GiftsRead GiftsFromText(std::string_view text) {
  GiftsRead last;
  last.problem = "the file is empty";
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
      GiftsRead read = LineFromText(line);
      // Bad then bad keeps the later problem; good then good keeps the later state.
      if (read.ok() || !last.ok()) last = std::move(read);  // a good line is not undone by a later bad one
    }
    start = end + 1;
  }
  return last;
}

std::string NormaliseGifts(std::vector<S_GiftsInfoBlock>& blocks,
                           const std::vector<S_GiftsInfoBlock>& defaults) {
  std::string changed;
  if (blocks.size() != defaults.size()) {
    changed = engine::Cat(blocks.size(), " days where the game has ", defaults.size());
    // The current size is the index of the next missing day: with 5 blocks and 7 defaults,
    // defaults[5] and then defaults[6] are added.
    if (blocks.size() > defaults.size()) blocks.resize(defaults.size());
    while (blocks.size() < defaults.size()) blocks.push_back(defaults[blocks.size()]);
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].m_id == static_cast<std::int32_t>(i)) continue;
    // Only the first change is described, but every wrong id is set right.
    if (changed.empty()) changed = engine::Cat("day ", i, " carried the id ", blocks[i].m_id);
    blocks[i].m_id = static_cast<std::int32_t>(i);
  }
  return changed;
}
