// Collects the log lines written while it lives, and keeps them off stderr, so a test can check that
// bad input was reported.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  // Lines at `level` or above that contain `needle`.
  int Count(const std::string& needle, engine::LogLevel level = engine::LogLevel::Warning) const;

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sink_ = 0;
  bool quiet_;
};

}  // namespace testing_support
