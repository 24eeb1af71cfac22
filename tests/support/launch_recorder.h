// Records launches (argv lists) instead of starting processes, for as long as it lives.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/launcher.h"

namespace testing_support {

struct LaunchRecorder {
  // `answer` is what each launch reports back.
  explicit LaunchRecorder(bool answer = true) {
    engine::SetLaunchHook([this, answer](const std::vector<std::string>& argv) {
      launches.push_back(argv);
      return answer;
    });
  }
  ~LaunchRecorder() { engine::SetLaunchHook(nullptr); }
  LaunchRecorder(const LaunchRecorder&) = delete;
  LaunchRecorder& operator=(const LaunchRecorder&) = delete;

  std::vector<std::vector<std::string>> launches;
};

}  // namespace testing_support
