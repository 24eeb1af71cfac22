// Log lines with levels. Everything the engine, framework and game want to tell a developer goes here:
// bad data names the file and the field, failures say why. Lines go to stderr and to any installed sink
// (tests install one to check that a log line was written).
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// Writes one line. Thread-safe.
void LogLine(LogLevel level, std::string_view text);

// Lines below this level are dropped (default: Info; SALON_LOG=debug lowers it).
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

// A sink sees every line that passes the level filter. Returns an id for RemoveLogSink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// Keeps stderr quiet (tests that provoke errors on purpose); sinks still see every line.
void SetLogToStderr(bool on);

// Joins any streamable values into one string: Cat("file ", name, " line ", n).
template <class... Args>
std::string Cat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args>
void LogDebug(const Args&... args) {
  if (GetLogLevel() <= LogLevel::Debug) LogLine(LogLevel::Debug, Cat(args...));
}
template <class... Args>
void LogInfo(const Args&... args) {
  LogLine(LogLevel::Info, Cat(args...));
}
template <class... Args>
void LogWarning(const Args&... args) {
  LogLine(LogLevel::Warning, Cat(args...));
}
template <class... Args>
void LogError(const Args&... args) {
  LogLine(LogLevel::Error, Cat(args...));
}

}  // namespace engine
