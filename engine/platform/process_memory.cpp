/*
 * Scans the kernel's status text for this process, line by line, for its current and peak resident
 * sizes, and separately asks glibc's allocator to release free memory.
 */
#include "engine/platform/process_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace engine {

std::optional<ProcessMemory> ReadProcessMemory() {
  std::ifstream status("/proc/self/status");
  if (!status) return std::nullopt;
  ProcessMemory m;
  bool resident = false, peak = false;
  std::string line;
  while (std::getline(status, line)) {
    // "VmRSS:     123456 kB"
    auto take = [&](const char* key, int64_t& into) {
      if (line.rfind(key, 0) != 0) return false;
      std::istringstream fields(line.substr(std::char_traits<char>::length(key)));
      int64_t kb = 0;
      if (!(fields >> kb)) return false;
      // The kernel counts in units of 1024 bytes: "VmRSS: 2 kB" gives 2048.
      into = kb * 1024;
      return true;
    };
    resident |= take("VmRSS:", m.residentBytes);
    peak |= take("VmHWM:", m.peakResidentBytes);
  }
  // Half an answer counts as none, so a default 0 never passes for a measurement.
  if (!resident || !peak) return std::nullopt;
  return m;
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
