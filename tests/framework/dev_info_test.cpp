// Device information: initial values, the client id answer with and without a stored id, the device's
// screen and language, and the language code table.
#include "framework/core/dev_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "framework/core/crash_reports.h"
#include "framework/core/db_local.h"
#include "framework/core/device_language.h"
#include "framework_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using Zelk::EStoreType;
using Zelk::SDK::CrashReports;
using Zelk::SDK::Ads::dbLocal;
using Zelk::SDK::Ads::DevInfo;

namespace {

// The crash hook and the DevInfo instance are global. SetUp points the hook at this fixture's
// list, and TearDown has to undo both.
struct DevInfoTest : ::testing::Test {
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path()};
  std::vector<std::string> reports;

  void SetUp() override {
    dbLocal::Create();
    CrashReports::onCrashError = [this](const std::string& c, const std::string& m, const std::string& code,
                                        const std::string& text) {
      reports.push_back(c + "|" + m + "|" + code + "|" + text);
    };
  }
  void TearDown() override {
    // The hook captures this fixture. Left in place, a later report would write into a destroyed
    // object.
    CrashReports::onCrashError = nullptr;
    // Create keeps an existing instance, so without the reset a later test would see this one's
    // data.
    DevInfo::Reset();
  }
};

TEST_F(DevInfoTest, StartsWithTheStoreDataAndPlaceholders) {
  // Built directly rather than through Create, so the global instance plays no part.
  DevInfo info("com.example.salon", EStoreType::_AMAZON);
  EXPECT_EQ(info.PACKAGE_NAME(), "com.example.salon");
  // The store type is the enum's number as text: "3" here, and "0" for _GOOGLE_PLAY in the next
  // test.
  EXPECT_EQ(info.STORE_TYPE(), "3");
  EXPECT_EQ(info.GENDER(), "O");
  EXPECT_EQ(info.YOB(), 0);
  EXPECT_EQ(info.CLIENT_TYPE(), 0);
  EXPECT_EQ(info.CLIENT_ID(), "");
  // A placeholder that stands until OnCreate brings the real version.
  EXPECT_EQ(info.OPERATING_SYSTEM_VERSION(), "-987");
  EXPECT_EQ(info.BUNDLE_CODE(), "");
}

TEST_F(DevInfoTest, CreateMakesOneInstance) {
  DevInfo::Create("first", EStoreType::_GOOGLE_PLAY);
  DevInfo* made = DevInfo::mi_this;
  DevInfo::Create("second", EStoreType::_HUAWEI);
  // The second call changes nothing: its arguments are ignored, and pointers to the first instance
  // stay valid.
  EXPECT_EQ(DevInfo::mi_this, made);
  EXPECT_EQ(DevInfo::mi_this->PACKAGE_NAME(), "first");
  EXPECT_EQ(DevInfo::mi_this->STORE_TYPE(), "0");
}

TEST_F(DevInfoTest, ClientIdAnswer) {
  // An id in the answer wins and replaces the stored one. An empty answer falls back to the stored
  // id, and just the case with neither is reported as 401.
  struct Case {
    const char* stored;  // mk_clientID before the answer (nullptr: absent)
    const char* answered;
    const char* used;
    bool reported;
  } cases[] = {
      {nullptr, "new-id", "new-id", false},
      {"old-id", "new-id", "new-id", false},
      {"old-id", "", "old-id", false},  // the plugin lost the id: the stored one is used, nothing reported
      {nullptr, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    reports.clear();
    // The rows share one store. Without this the last row would find the "old-id" of the row
    // before and report nothing.
    env.prefs().Delete(dbLocal::mk_clientID);
    if (c.stored) env.prefs().SetString(dbLocal::mk_clientID, c.stored);
    testing_support::LogCapture log;
    DevInfo info("pkg", EStoreType::_GOOGLE_PLAY);
    info.OnCreate(2, c.answered, "Linux 6.1", "17");
    EXPECT_EQ(info.CLIENT_ID(), c.used);
    // An absent key reads as an empty string, so this also holds for the last row, which has no id
    // to store.
    EXPECT_EQ(env.prefs().GetString(dbLocal::mk_clientID), c.used);
    EXPECT_EQ(info.CLIENT_TYPE(), 2);
    EXPECT_EQ(info.OPERATING_SYSTEM_VERSION(), "Linux 6.1");
    EXPECT_EQ(info.BUNDLE_CODE(), "17");
    EXPECT_EQ(reports, c.reported ? std::vector<std::string>{"DevInfo|OnCreate|401|_clientId.Length = 0"}
                                  : std::vector<std::string>{});
  }
}

TEST_F(DevInfoTest, ScreenAndLanguageFollowTheDevice) {
  DevInfo info("pkg", EStoreType::_GOOGLE_PLAY);
  EXPECT_EQ(info.SCREEN_WIDTH(), 320);
  EXPECT_EQ(info.SCREEN_HEIGHT(), 240);
  // Orientation follows from the size: 3 for the wide 320 x 240 screen, 1 for the tall 720 x 1280
  // one.
  EXPECT_EQ(info.SCREEN_ORIENTATION(), 3);
  EXPECT_EQ(info.DEVICE_LANGUAGE(), "DE");  // LANG=de_DE.UTF-8

  env.device().SetScreenSize(720, 1280);
  ASSERT_TRUE(env.device().SetLanguageOverride("zh_TW"));
  // The same object gives the new values, so size and language are asked of the device on each
  // call and not kept from construction.
  EXPECT_EQ(info.SCREEN_WIDTH(), 720);
  EXPECT_EQ(info.SCREEN_HEIGHT(), 1280);
  EXPECT_EQ(info.SCREEN_ORIENTATION(), 1);
  // The region is dropped: zh_TW gives plain "ZH".
  EXPECT_EQ(info.DEVICE_LANGUAGE(), "ZH");
}

TEST_F(DevInfoTest, MakeAndModelNameNothingPersonal) {
  DevInfo info("pkg", EStoreType::_GOOGLE_PLAY);
  EXPECT_FALSE(info.MAKE().empty());
  EXPECT_FALSE(info.MODEL().empty());
  char host[256] = {};
  // gethostname need not end a shortened name with a zero. The zeroed buffer, passed one byte
  // short, makes sure there is one.
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(info.MAKE().find(host), std::string::npos);
  EXPECT_EQ(info.MODEL().find(host), std::string::npos);
}

// The codes that are not simply the language's ISO code in capitals, and the languages without one.
TEST(DeviceLanguageCode, IrregularCodes) {
  // Several numbers may share one code, as 40 and 41 do with "ZH". The -1 must give "EN" too, so
  // the number has to be checked before it is used as an index.
  const std::pair<int, const char*> cases[] = {
      {7, "CZ"},  {8, "DK"},  {11, "EE"}, {16, "GR"}, {17, "HE"}, {22, "JP"}, {23, "KO"}, {33, "SL"},
      {35, "SV"}, {38, "UA"}, {31, "HR"}, {40, "ZH"}, {41, "ZH"}, {2, "EN"},  {5, "EN"},  {6, "EN"},
      {12, "EN"}, {19, "EN"}, {25, "EN"}, {42, "EN"}, {43, "EN"}, {-1, "EN"}, {44, "EN"},
  };
  for (auto [number, code] : cases) EXPECT_EQ(Zelk::SDK::Ads::DeviceLanguageCode(number), code) << number;
}

}  // namespace
