// Collects the log lines written while it lives (and keeps them off stderr), so a test can check that
// bad input was reported.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // True when a line at `level` or above contains `text`.
  bool Contains(std::string_view text, engine::LogLevel level = engine::LogLevel::Warning) const;
  std::size_t Count(engine::LogLevel level = engine::LogLevel::Warning) const;
  std::string All() const;  // for failure messages

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  int sinkId_;
};

}  // namespace test
