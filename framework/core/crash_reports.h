// Where framework code sends its error reports (class name, method name, numeric code as text, message).
// The request layer installs its sender in `CrashReports::onCrashError` when it is created; until then,
// and always in addition, a report is written to the log, so nothing is lost silently.
//
//   CrashReports::Error("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
#pragma once
#include <functional>
#include <string>

namespace Zelk::SDK {

using DL_OnCrashError = std::function<void(const std::string& _className, const std::string& _methodName,
                                           const std::string& _code, const std::string& _message)>;

struct CrashReports {
  static inline DL_OnCrashError onCrashError;

  // Logs the report as an error and hands it to the installed sender. Main thread only.
  static void Error(const std::string& className, const std::string& methodName, const std::string& code,
                    const std::string& message);
};

}  // namespace Zelk::SDK
