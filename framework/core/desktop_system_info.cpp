/*
 * Asks uname for the system's name, release and architecture, and joins the first two into the
 * version text.
 */
#include "framework/core/desktop_system_info.h"

#include <sys/utsname.h>

namespace Zelk::SDK::Platforms {

DesktopSystemInfo ReadDesktopSystemInfo() {
  DesktopSystemInfo info;
  struct utsname u {};
  // If uname fails the defaults stay, and the version text is just "Desktop".
  if (uname(&u) == 0) {
    info.osName = u.sysname;
    info.osRelease = u.release;
    info.machine = u.machine;
  }
  return info;
}

std::string DesktopOsVersion() {
  const DesktopSystemInfo info = ReadDesktopSystemInfo();
  return info.osRelease.empty() ? info.osName : info.osName + " " + info.osRelease;
}

}  // namespace Zelk::SDK::Platforms
