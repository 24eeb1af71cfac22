// Reading the process environment through a replaceable lookup, so code that depends on variables such
// as LANG or HOME can be tested with a fake environment instead of changing the real one.
#pragma once
#include <filesystem>
#include <functional>

namespace engine {

// Returns the value of a variable, or nullptr when it is not set (the contract of std::getenv).
using EnvLookup = std::function<const char*(const char*)>;

// The real environment.
const char* RealEnv(const char* name);

// The user's home directory: $HOME when set and absolute, else the password database entry.
// Empty when neither gives one.
std::filesystem::path HomeDir(const EnvLookup& env);

}  // namespace engine
