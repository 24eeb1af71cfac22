// Starting helper programs (the desktop's URL opener) without a shell and without waiting for them.
// Every argument reaches the program exactly as given, so text from outside can never become a command.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Sees each launch instead of a real process start; returns what LaunchDetached should report.
using LaunchHook = std::function<bool(const std::vector<std::string>& argv)>;

// Replaces real process starts (tests install one so nothing is started). An empty hook restores real
// starts. Main thread only.
void SetLaunchHook(LaunchHook hook);

// Starts argv[0], looked up in PATH, with argv as its argument list, in a session of its own. Returns
// true once the program is running, false (logged) when it could not be started. The game does not wait
// for it to finish and no zombie process is left. Precondition: argv is not empty.
bool LaunchDetached(const std::vector<std::string>& argv);

}  // namespace engine
