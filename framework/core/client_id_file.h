// The desktop's client id: a random UUID (version 4) made once and kept in a file of the data folder, so
// the same id comes back on every run. It is the only identifier the framework has; log lines show at
// most IdPrefix(id).
//
//   ClientIdResult r = LoadOrCreateClientId(dataFolder / kClientIdFile);
//   LogInfo("client id ", IdPrefix(r.id), " ready");
//
// Any thread (plain file calls; the engine's DataFolder is main-thread only).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Zelk::SDK::Platforms {

inline constexpr const char* kClientIdFile = "zelk_client_id";

// 36 characters, lower-case hex digits in groups of 8-4-4-4-12, version 4 and RFC 4122 variant bits.
std::string NewUuidV4();
// The canonical form NewUuidV4 writes (any version; upper- or lower-case digits).
bool IsUuid(std::string_view text);
// The first four characters and an ellipsis: enough to tell ids apart in a log, too little to use.
std::string IdPrefix(std::string_view id);

struct ClientIdResult {
  std::string id;
  bool created = false;  // no usable id was stored; this one is new
  bool saved = true;     // the id is in the file (false: it could not be written and lasts this run only)
};

// Reads the id from `file`; when the file is missing, or holds no id (it is then set aside as ".bad"),
// makes a new one and writes it. Two processes starting at once end up with the same id.
ClientIdResult LoadOrCreateClientId(const std::filesystem::path& file);

}  // namespace Zelk::SDK::Platforms
