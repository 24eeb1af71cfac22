/*
 * Turns a run's save folder and its pictures into short texts that can be compared between runs.
 * DigestDataFolder tries each regular file as JSON, then as PNG, then takes its raw bytes, and
 * stores a prefixed hash under the file name. JSON passes through Normalise and pictures through
 * CoarseImageDigest before hashing, so a change to either one changes digests recorded earlier.
 */
#include "support/run_digest.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>

namespace testing_support {
namespace {

std::string Hex(uint64_t h) {
  std::ostringstream out;
  out << std::hex << h;
  return out.str();
}

// FNV-1a: small, stable across builds and machines; this only has to notice a change.
uint64_t Fnv(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Rewrites `j` in place, going down to the leaves; object keys stay as they are. regex_match needs
// the whole text to fit, so an id inside a longer sentence is not masked.
void Normalise(nlohmann::json& j) {
  static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  static const std::regex dateTime("[0-9]{4}-[0-9]{2}-[0-9]{2}[ T][0-9]{2}:[0-9]{2}:[0-9]{2}.*");
  // Universal time in seconds or milliseconds: the day a run happens on is not what it saved.
  const auto isTimestamp = [](int64_t v) {
    return (v > 1'500'000'000 && v < 4'000'000'000) || (v > 1'500'000'000'000 && v < 4'000'000'000'000);
  };
  if (j.is_object() || j.is_array()) {
    for (auto& item : j) Normalise(item);
  } else if (j.is_number_float()) {
    j = std::round(j.get<double>() * 1000) / 1000;
  } else if (j.is_number_integer() && isTimestamp(j.get<int64_t>())) {
    j = "<time>";
  } else if (j.is_string() && std::regex_match(j.get<std::string>(), uuid)) {
    j = "<client id>";
  } else if (j.is_string() && std::regex_match(j.get<std::string>(), dateTime)) {
    j = "<time>";
  }
}

}  // namespace

std::string CoarseImageDigest(const engine::Image& image) {
  constexpr int kGrid = 16;
  std::string cells;
  for (int gy = 0; gy < kGrid; ++gy) {
    for (int gx = 0; gx < kGrid; ++gx) {
      // At width 432 a cell spans 27 columns. At width 8, cells 0 and 1 both start at column 0 and
      // max() still gives each one column.
      const int x0 = gx * image.width / kGrid, x1 = std::max(x0 + 1, (gx + 1) * image.width / kGrid);
      const int y0 = gy * image.height / kGrid, y1 = std::max(y0 + 1, (gy + 1) * image.height / kGrid);
      uint64_t sum[4] = {0, 0, 0, 0}, n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) {
          const engine::Rgba8 c = image.At(x, y);
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      }
      // An average of 200 is stored as level 12, so a drift to 205 leaves the cell unchanged.
      for (uint64_t s : sum) cells.push_back(static_cast<char>(n ? s / n / 16 : 0));
    }
  }
  return "png " + std::to_string(image.width) + "x" + std::to_string(image.height) + " " + Hex(Fnv(cells));
}

nlohmann::json DigestDataFolder(const std::filesystem::path& dir) {
  nlohmann::json digest = nlohmann::json::object();
  std::error_code ec;
  // A folder that cannot be opened sets `ec` and gives an empty digest instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "zelk_client_id") {
      digest[name] = "present";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    if (!j.is_discarded()) {
      Normalise(j);
      digest[name] = "json " + Hex(Fnv(j.dump()));
    } else if (auto image = engine::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
      digest[name] = CoarseImageDigest(*image);
    } else {
      digest[name] = "bytes " + Hex(Fnv(bytes));
    }
  }
  return digest;
}

}  // namespace testing_support
