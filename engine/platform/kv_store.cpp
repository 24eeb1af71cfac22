#include "engine/platform/kv_store.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/printable.h"

namespace engine {
namespace {

using nlohmann::json;

// File layout: {"format": 1, "values": {"Help": {"int": 2}, "Color_0": {"string": "FFFFFFFF"},
// "ColorPosX_0": {"float_bits": 1067450368}}}. Floats are stored as their bit pattern so that every
// value, NaN and infinities included, reads back unchanged.
constexpr int kFormat = 1;
// The game keeps a few dozen small values here and the framework a few texts of its server's answers
// (each at most 2 MB); a file larger than this was not written by us and is set aside unread.
constexpr std::size_t kMaxStoreBytes = 8u << 20;
// Indexed by the variant's index(), so the order must match the alternatives of Value.
constexpr const char* kTypeNames[] = {"int", "float", "string"};
constexpr const char* kFloatField = "float_bits";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  // The lead byte fixes how many continuation bytes follow and supplies the top bits of the code
  // point. Lead bytes 0xc0, 0xc1 and those above 0xf4 match no branch and are refused, because no
  // valid sequence starts with them.
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra;
    std::uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      extra = 1, code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2, code = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3, code = c & 0x07;
    } else {
      return false;
    }
    // Guards the reads below: with one byte left and extra = 1, 1 <= 1 refuses the cut-off
    // sequence.
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, which is below 0x800 and so
    // overlong, and ED A0 80 decodes to 0xD800, a surrogate.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10ffff)) ||
        (code >= 0xd800 && code <= 0xdfff)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// Reads one stored entry; false when it does not have the expected shape.
template <class Value>
bool ParseEntry(const json& entry, Value& out) {
  // Exactly one field is required, so an entry naming two types is refused rather than one of them
  // being picked.
  if (!entry.is_object() || entry.size() != 1) return false;
  const auto only = entry.begin();
  const std::string& field = only.key();
  const json& value = only.value();
  if (field == "int" && value.is_number_integer()) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // Large unsigned numbers must be refused before the signed conversion: 18446744073709551615
    // would turn into -1 and pass the range test below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > kMax) return false;
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (field == kFloatField && value.is_number_unsigned()) {
    auto bits = value.get<std::uint64_t>();
    if (bits > std::numeric_limits<std::uint32_t>::max()) return false;
    // The bits are reinterpreted, not converted: 1067450368 is 0x3FA00000, which is 1.25f.
    out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    return true;
  }
  if (field == "string" && value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  return false;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, BackgroundWriter* writer)
    : file_(std::move(file)), writer_(writer) {
  Load();
}

KeyValueStore::~KeyValueStore() {
  if (dirty_) Save();
}

void KeyValueStore::Load() {
  FileRead read;
  if (auto pending = writer_ ? writer_->Pending(file_) : std::nullopt) {
    read = {ReadStatus::Ok, std::move(*pending)};
  } else {
    read = ReadWholeFile(file_, kMaxStoreBytes);
  }
  if (read.status == ReadStatus::Missing) return;

  std::string problem;
  if (read.status == ReadStatus::TooLarge) {
    problem = Cat("it is larger than the ", kMaxStoreBytes, " bytes a store can hold");
  } else if (read.status == ReadStatus::Error) {
    problem = "it cannot be read";
  } else {
    json doc = json::parse(read.bytes, nullptr, false);
    if (doc.is_discarded()) {
      problem = "it is not JSON (damaged or cut short)";
    } else if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat ||
               !doc.contains("values") || !doc["values"].is_object()) {
      problem = "it lacks \"format\": 1 and a \"values\" object";
    } else {
      for (const auto& [key, entry] : doc["values"].items()) {
        Value value;
        if (!ParseEntry(entry, value)) {
          problem = Cat("key \"", Printable(key), "\" is not one {\"int\"|\"", kFloatField,
                        "\"|\"string\": value}");
          break;
        }
        values_.emplace(key, std::move(value));
      }
    }
  }
  if (problem.empty()) return;

  // Starting empty must not cost the old contents: they stay on disk beside the new file.
  values_.clear();
  if (writer_) writer_->FlushFile(file_);  // what is set aside is what was read
  auto aside = SetFileAside(file_);
  LogError("key-value store ", file_.string(), ": ", problem, "; starting empty",
           aside ? Cat(", old file kept as ", aside->string()) : std::string(", and it could not be moved"));
}

// `wantedType` is an index into Value: 0 for int, 1 for float, 2 for string. A missing key gives
// null silently, a type mismatch gives null with a warning. The pointer refers into the map, so it
// holds only until that entry is changed or erased.
const KeyValueStore::Value* KeyValueStore::Find(std::string_view key, std::size_t wantedType) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (it->second.index() != wantedType) {
    LogWarning("key-value store: \"", Printable(key), "\" holds a ", kTypeNames[it->second.index()],
               ", read as a ", kTypeNames[wantedType], "; using the fallback");
    return nullptr;
  }
  return &it->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const Value* value = Find(key, 0);
  return value ? std::get<int>(*value) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const Value* value = Find(key, 1);
  return value ? std::get<float>(*value) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = Find(key, 2);
  return value ? std::get<std::string>(*value) : std::string(fallback);
}

// Returns true for an unchanged value too; false means only that the key was refused. A value of
// another type replaces the old one, and int 1 over float 1.0 counts as a change because the
// indexes differ.
bool KeyValueStore::Put(std::string_view key, Value value) {
  if (!IsValidUtf8(key)) {
    LogWarning("key-value store: refused a key that is not UTF-8");
    return false;
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // Compare floats by bits so NaN == NaN and 0.0 != -0.0: an unchanged value does not dirty the store.
    bool same = it->second.index() == value.index() &&
                (value.index() == 1 ? std::bit_cast<std::uint32_t>(std::get<float>(it->second)) ==
                                          std::bit_cast<std::uint32_t>(std::get<float>(value))
                                    : it->second == value);
    if (same) return true;
    it->second = std::move(value);
  }
  dirty_ = true;
  return true;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
  return Put(key, value);
}
bool KeyValueStore::SetFloat(std::string_view key, float value) {
  return Put(key, value);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // Put checks only the key, so the text has to be checked here, before it can reach the JSON
  // dump.
  if (!IsValidUtf8(value)) {
    LogWarning("key-value store: refused a value for \"", Printable(key), "\" that is not UTF-8");
    return false;
  }
  return Put(key, std::string(value));
}

bool KeyValueStore::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void KeyValueStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  // Deleting a missing key leaves dirty_ alone, so it does not cause a file write.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void KeyValueStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool KeyValueStore::Save() {
  if (!dirty_) return true;
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    switch (value.index()) {
      case 0:
        // The double braces make an object with one field, such as {"int": 2}, the shape
        // ParseEntry expects.
        stored[key] = {{"int", std::get<int>(value)}};
        break;
      case 1:
        stored[key] = {{kFloatField, std::bit_cast<std::uint32_t>(std::get<float>(value))}};
        break;
      default:
        stored[key] = {{"string", std::get<std::string>(value)}};
        break;
    }
  }
  json doc = {{"format", kFormat}, {"values", std::move(stored)}};
  // Keys and strings were checked as UTF-8 on the way in, so the replace handler never fires; it keeps
  // the dump from throwing whatever happens.
  std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";

  std::error_code error;
  // A bare file name has no parent, and asking for an empty folder path would report an error.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) {
    LogError("key-value store: could not create folder for ", file_.string(), ": ", error.message());
    return false;
  }
  if (writer_) {
    writer_->Write(file_, std::move(text));
  } else if (!WriteFileAtomic(file_, text)) {
    // dirty_ stays set on this path and on the folder failure above, which is what makes the next
    // Save try again.
    return false;
  }
  // With a background writer this marks the bytes as handed over, not as being on disk.
  dirty_ = false;
  return true;
}

}  // namespace engine
