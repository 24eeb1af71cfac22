#include "support/log_capture.h"

namespace test {

LogCapture::LogCapture() {
  engine::SetLogToStderr(false);
  sinkId_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(level, std::string(text));
  });
}

LogCapture::~LogCapture() {
  engine::RemoveLogSink(sinkId_);
  engine::SetLogToStderr(true);
}

bool LogCapture::Contains(std::string_view text, engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  for (const auto& [lineLevel, line] : lines_) {
    if (lineLevel >= level && line.find(text) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::Count(engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& entry : lines_) n += entry.first >= level ? 1 : 0;
  return n;
}

std::string LogCapture::All() const {
  std::lock_guard lock(mutex_);
  std::string all;
  for (const auto& [level, line] : lines_)
    all += std::string(engine::LogLevelName(level)) + ": " + line + "\n";
  return all;
}

}  // namespace test
