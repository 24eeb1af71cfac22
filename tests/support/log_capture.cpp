/*
 * Copies log lines into a list through a registered sink. The sink and the readers share one
 * mutex, so lines may arrive from other threads during a check.
 */
#include "support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
  if (quiet_) engine::SetLogToStderr(false);
}

LogCapture::~LogCapture() {
  // The sink's lambda holds this object, so it must be unregistered before the members go.
  engine::RemoveLogSink(sink_);
  if (quiet_) engine::SetLogToStderr(true);
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Line& l : lines_) out.push_back(l.text);
  return out;
}

int LogCapture::Count(const std::string& needle, engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Line& l : lines_) {
    if (l.level >= level && l.text.find(needle) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace testing_support
