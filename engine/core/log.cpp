/*
 * Filters each line by level, then writes it to stderr if that is on and passes it to the
 * registered sinks in the order they were added. One shared state holds it all: the mutex guards
 * the sink list and keeps whole lines apart, while the level and the stderr switch are atomics
 * that can change without it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  std::atomic<int> level{static_cast<int>(InitialLevel())};
  std::atomic<bool> toStderr{true};

  // Runs once, when the state is built; an unset or unrecognised value gives Info.
  static LogLevel InitialLevel() {
    const char* env = std::getenv("SALON_LOG");
    if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
    if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
    if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
  }
};

LogState& State() {
  // Built on first use, so logging works even from another file's static initialisers.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void LogLine(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Checked before locking, so a filtered line never waits for the mutex.
  if (static_cast<int>(level) < s.level.load()) return;
  std::lock_guard lock(s.mutex);
  if (s.toStderr.load()) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  // Sinks run with the mutex held, and it is not recursive: a sink must not log or add or remove
  // sinks from inside its call.
  for (const SinkEntry& e : s.sinks) e.sink(level, text);
}

void SetLogLevel(LogLevel level) {
  State().level = static_cast<int>(level);
}
LogLevel GetLogLevel() {
  return static_cast<LogLevel>(State().level.load());
}

int AddLogSink(LogSink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.push_back({id, std::move(sink)});
  return id;
}

void RemoveLogSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void SetLogToStderr(bool on) {
  State().toStderr = on;
}

}  // namespace engine
