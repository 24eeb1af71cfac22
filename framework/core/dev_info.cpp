/*
 * Holds the single record of device and store data that requests read through mi_this. Create must
 * run first and sets the package and store; OnCreate later fills in the client fields, which show
 * the base class's defaults until then. Language, screen and model are not stored but asked for on
 * each call, with a fallback when there is no device.
 */
#include "framework/core/dev_info.h"

#include "engine/platform/system_language.h"
#include "framework/core/crash_reports.h"
#include "framework/core/db_local.h"
#include "framework/core/desktop_system_info.h"
#include "framework/core/device_language.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::Ads {

std::unique_ptr<DevInfo>& DevInfo::Instance() {
  static std::unique_ptr<DevInfo> instance;
  return instance;
}

void DevInfo::Create(const std::string& packageName, EStoreType eStoreType) {
  if (mi_this) return;
  // Instance owns the object and mi_this only points to it, so both are set and cleared together.
  Instance() = std::make_unique<DevInfo>(packageName, eStoreType);
  mi_this = Instance().get();
}

void DevInfo::Reset() {
  mi_this = nullptr;
  Instance().reset();
}

DevInfo::DevInfo(const std::string& packageName, EStoreType eStoreType) {
  m_packageName = packageName;
  m_storeType = std::to_string(static_cast<int>(eStoreType));
}

void DevInfo::OnCreate(int clientType, const std::string& clientId, const std::string& osv,
                       const std::string& bundle) {
  if (!clientId.empty()) {
    // Stored so that a later empty answer can fall back to it.
    if (dbLocal::mi_this) dbLocal::mi_this->SetClientID(clientId);
    m_clientId = clientId;
  } else {
    const std::string stored = dbLocal::mi_this ? dbLocal::mi_this->clientID() : std::string();
    // The report does not end the call: the id stays empty and the other fields are still filled
    // in.
    if (stored.empty()) CrashReports::Error("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
    m_clientId = stored;
  }
  m_clientType = clientType;
  m_operating_system_version = osv;
  m_bundle_code = bundle;
}

// A desktop has no maker's name for itself; the model says which system and architecture it is.
std::string DevInfo::MAKE() const {
  return "Desktop";
}

std::string DevInfo::MODEL() const {
  const Platforms::DesktopSystemInfo info = Platforms::ReadDesktopSystemInfo();
  return info.machine.empty() ? info.osName : info.osName + " " + info.machine;
}

std::string DevInfo::DEVICE_LANGUAGE() const {
  const engine::Device* device = FrameworkDevice();
  return DeviceLanguageCode(device ? device->LanguageNumber() : engine::kSystemLanguageUnknown);
}

int DevInfo::SCREEN_ORIENTATION() const {
  const engine::Device* device = FrameworkDevice();
  // A width of 0 or less counts as having no screen. With a screen, whatever is not Portrait is
  // given as 3.
  if (!device || device->Screen().width <= 0) return 5;
  return device->Screen().orientation == engine::Orientation::Portrait ? 1 : 3;
}

int DevInfo::SCREEN_HEIGHT() const {
  const engine::Device* device = FrameworkDevice();
  return device ? device->Screen().height : 0;
}

int DevInfo::SCREEN_WIDTH() const {
  const engine::Device* device = FrameworkDevice();
  return device ? device->Screen().width : 0;
}

}  // namespace Zelk::SDK::Ads
