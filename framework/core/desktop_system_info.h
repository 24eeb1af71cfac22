// What the desktop says about itself, for the device fields of the framework's reports: the operating
// system's name and release and the machine's architecture. Nothing personal (no host or user name).
// Any thread.
#pragma once
#include <string>

namespace Zelk::SDK::Platforms {

struct DesktopSystemInfo {
  std::string osName = "Desktop";  // "Linux"
  std::string osRelease;           // "6.1.0-18-amd64"
  std::string machine;             // "x86_64"
};

DesktopSystemInfo ReadDesktopSystemInfo();

// "Linux 6.1.0-18-amd64": the operating system version text of this desktop.
std::string DesktopOsVersion();

}  // namespace Zelk::SDK::Platforms
