#include "framework/core/client_id_file.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace Zelk::SDK::Platforms {
namespace {

constexpr std::size_t kUuidLength = 36;
// The file holds one id and a line end; anything much longer is not ours and is not read.
constexpr std::size_t kMaxIdFileBytes = 4096;

bool IsDash(std::size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The file's text without the line end an editor may add.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::string NewUuidV4() {
  std::random_device source;  // the system's entropy (/dev/urandom on Linux)
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t r = source();
    for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
  }
  // Only the low four bits survive: 0xa7 becomes 0x47, so the third group starts with 4.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  // The top two bits become 10: 0xc5 turns into 0x85, so the fourth group starts with 8, 9, a or
  // b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(kUuidLength);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // At two digits a byte the dashes land on characters 8, 13, 18 and 23, the places IsDash
    // names.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0f];
  }
  return out;
}

bool IsUuid(std::string_view text) {
  if (text.size() != kUuidLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDash(i) ? text[i] != '-' : !IsHex(text[i])) return false;
  }
  return true;
}

std::string IdPrefix(std::string_view id) {
  return std::string(id.substr(0, 4)) + "...";
}

ClientIdResult LoadOrCreateClientId(const std::filesystem::path& file) {
  // Two rounds at most: a second process may create the file between our read and our write.
  for (int round = 0; round < 2; ++round) {
    engine::FileRead read = engine::ReadWholeFile(file, kMaxIdFileBytes);
    if (read.status == engine::ReadStatus::Ok || read.status == engine::ReadStatus::TooLarge) {
      const std::string_view text = Trimmed(read.bytes);
      if (IsUuid(text)) return {std::string(text), false, true};
      engine::LogWarning("client id file ", file.filename().string(), " holds no id; setting it aside");
      engine::SetFileAside(file);
    } else if (read.status == engine::ReadStatus::Error) {
      break;
    }
    ClientIdResult made{NewUuidV4(), true, true};
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const engine::CreateResult written = engine::WriteNewFile(file, made.id + "\n");
    if (written == engine::CreateResult::Created) return made;
    if (written == engine::CreateResult::Failed) {
      made.saved = false;
      return made;
    }
    // Exists: another process won the race; read its id.
  }
  engine::LogError("client id file ", file.filename().string(),
                   " cannot be read; using an id for this run only");
  return {NewUuidV4(), true, false};
}

}  // namespace Zelk::SDK::Platforms
