/*
 * Looks up environment variables and finds the home folder, falling back to the password database.
 */
#include "engine/platform/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

const char* RealEnv(const char* name) {
  return std::getenv(name);
}

std::filesystem::path HomeDir(const EnvLookup& env) {
  const char* home = env("HOME");
  if (home && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a result of 0 with `found` null, so both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace engine
