/*
 * Writes a report to the log first, then hands the same four texts to the installed sender, if
 * there is one.
 */
#include "framework/core/crash_reports.h"

#include "engine/core/log.h"

namespace Zelk::SDK {

void CrashReports::Error(const std::string& className, const std::string& methodName, const std::string& code,
                         const std::string& message) {
  engine::LogError("framework report ", className, ": ", methodName, ": ", code, ": ", message);
  if (onCrashError) onCrashError(className, methodName, code, message);
}

}  // namespace Zelk::SDK
