// The framework's version, sent to the servers as "SDKVerC".
#pragma once

namespace Zelk::SDK {

struct SdkConfig {
  static constexpr const char* SDK_VERSION_FULL = "6.1.1.3";
};

}  // namespace Zelk::SDK
