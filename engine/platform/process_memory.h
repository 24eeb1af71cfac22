// How much memory this process holds, for long runs that must show they do not grow.
#pragma once
#include <cstdint>
#include <optional>

namespace engine {

struct ProcessMemory {
  int64_t residentBytes = 0;      // in RAM now
  int64_t peakResidentBytes = 0;  // the most it has held since it started
};

// nullopt where the system does not tell (only Linux's /proc is read).
std::optional<ProcessMemory> ReadProcessMemory();

// Hands memory the allocator holds free back to the system (after a scene went). Does nothing where
// the allocator cannot.
void ReturnFreedMemory();

}  // namespace engine
