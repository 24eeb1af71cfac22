/*
 * Holds the current device weakly, so Current() gives null once it has ended or its last owner is
 * gone.
 */
#include "engine/render/render_device.h"

namespace engine {
namespace {
std::weak_ptr<RenderDevice> g_current;
}

std::shared_ptr<RenderDevice> RenderDevice::Current() {
  auto device = g_current.lock();
  return device && device->alive() ? device : nullptr;
}

void RenderDevice::SetCurrent(const std::shared_ptr<RenderDevice>& device) {
  g_current = device;
}

}  // namespace engine
