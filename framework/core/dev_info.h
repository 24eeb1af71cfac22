// The device and store data that every server request carries: package name and store type (from the
// ads settings), the client id, its type, the operating system version and the bundle code (from the
// native plugin's answer), and the device's make, model, language and screen (read when asked).
//
//   DevInfo::Create("com.studio.salon", EStoreType::_GOOGLE_PLAY);   // once, at start-up
//   DevInfo::mi_this->OnCreate(type, id, osv, bundle);                // the plugin's client id answer
//   std::string lang = DevInfo::mi_this->DEVICE_LANGUAGE();          // "DE"
//
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {

class IDevInfo {
 public:
  virtual ~IDevInfo() = default;
  virtual std::string PACKAGE_NAME() const = 0;
  virtual std::string STORE_TYPE() const = 0;  // the decimal store type
  virtual std::string GENDER() const = 0;
  virtual int YOB() const = 0;
  virtual int CLIENT_TYPE() const = 0;
  virtual std::string CLIENT_ID() const = 0;
  virtual std::string OPERATING_SYSTEM_VERSION() const = 0;
  virtual std::string MAKE() const = 0;
  virtual std::string MODEL() const = 0;
  virtual std::string BUNDLE_CODE() const = 0;
  virtual std::string DEVICE_LANGUAGE() const = 0;  // two letters, see device_language.h
  virtual int SCREEN_ORIENTATION() const = 0;       // 1 portrait, 3 landscape; 5 without a screen
  virtual int SCREEN_HEIGHT() const = 0;            // pixels
  virtual int SCREEN_WIDTH() const = 0;
};

class IDevInfoW {
 public:
  virtual ~IDevInfoW() = default;
  virtual void OnCreate(int _clientType, const std::string& _clientId,
                        const std::string& _operating_system_version, const std::string& _bundle_code) = 0;
};

class DevInfoBase {
 public:
  virtual ~DevInfoBase() = default;

 protected:
  std::string m_packageName;
  std::string m_storeType = "0";
  std::string m_gender = "O";
  int m_yob = 0;
  int m_clientType = 0;
  std::string m_clientId;
  std::string m_operating_system_version = "-987";
  std::string m_bundle_code;
};

class DevInfo final : public DevInfoBase, public IDevInfo, public IDevInfoW {
 public:
  static inline DevInfo* mi_this = nullptr;

  // Makes the instance once; later calls change nothing.
  static void Create(const std::string& packageName, EStoreType eStoreType);
  // Forgets the instance (tests, or a process that starts the framework again on a new engine).
  static void Reset();

  DevInfo(const std::string& packageName, EStoreType eStoreType);

  // The plugin's answer: a non-empty id is stored and used; an empty one falls back to the stored id;
  // with neither, an error report "401" is sent and the id stays empty.
  void OnCreate(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                const std::string& _bundle_code) override;

  std::string PACKAGE_NAME() const override { return m_packageName; }
  std::string STORE_TYPE() const override { return m_storeType; }
  std::string GENDER() const override { return m_gender; }
  int YOB() const override { return m_yob; }
  int CLIENT_TYPE() const override { return m_clientType; }
  std::string CLIENT_ID() const override { return m_clientId; }
  std::string OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
  std::string MAKE() const override;
  std::string MODEL() const override;
  std::string BUNDLE_CODE() const override { return m_bundle_code; }
  std::string DEVICE_LANGUAGE() const override;
  int SCREEN_ORIENTATION() const override;
  int SCREEN_HEIGHT() const override;
  int SCREEN_WIDTH() const override;

 private:
  static std::unique_ptr<DevInfo>& Instance();
};

}  // namespace Zelk::SDK::Ads
