// Where the framework's servers are: the --server flag over the local store key over the build default,
// each taken only when it is a plain http(s) base address, and the addresses built from it.
#include "framework/net/build_config.h"

#include <gtest/gtest.h>

#include "framework/framework_env.h"
#include "framework/net/net_commands.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using Zelk::SDK::Net::BuildConfig;
using Zelk::SDK::Net::Commands;

namespace {

TEST(BuildConfig, TheFlagWinsOverTheStoreKeyWhichWinsOverTheDefault) {
  struct Case {
    const char* flag;    // "" : not given
    const char* stored;  // nullptr: key absent
    std::string expected;
  };
  // Rows two to six in turn: a trailing slash is cut off, a good flag beats a good key, text that
  // is no address and an address with a query both fall back to the default, and a refused ftp
  // flag lets the stored key through.
  const Case cases[] = {
      {"", nullptr, BuildConfig::kDefaultServer},
      {"", "https://config.example.test/", "https://config.example.test"},
      {"http://127.0.0.1:9000", "https://config.example.test", "http://127.0.0.1:9000"},
      {"", "not an address", BuildConfig::kDefaultServer},
      {"", "https://config.example.test/?token=x", BuildConfig::kDefaultServer},
      {"ftp://127.0.0.1", "https://config.example.test", "https://config.example.test"},
  };
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " / " + (c.stored ? c.stored : "(none)"));
    // A new directory and environment per case, so a key stored by one case cannot answer for the
    // next.
    testing_support::TempDir dir;
    framework_test::FrameworkEnv env(dir.Path());
    if (c.stored) env.prefs().SetString(BuildConfig::mk_serverUrl, c.stored);
    const bool flagTaken = BuildConfig::SetServerOverride(c.flag);
    // True unless the flag starts with "ftp". The empty flag counts as taken too: it clears the
    // override.
    EXPECT_EQ(flagTaken, std::string(c.flag).rfind("ftp", 0) != 0);
    EXPECT_EQ(BuildConfig::ServerBase(), c.expected);
    // The override is static and outlives env, so it is cleared before the next case.
    BuildConfig::SetServerOverride("");
  }
}

TEST(BuildConfig, EveryServerHangsOffTheBaseAndTheEventsAddressHasItsNumberSlot) {
  const auto s = Zelk::SDK::Net::ServerAddresses::FromBase("http://127.0.0.1:47180");
  for (const std::string& url :
       {s._URL_DUVOREV, s._URL_RESERVE, s._URL_SESSION, s._URL_EVENT, s._URL_CRASH_REPORT})
    EXPECT_EQ(url, "http://127.0.0.1:47180");
  // Unlike the others, this address carries a trailing NN, the slot for the number.
  EXPECT_EQ(s._URL_EVENTS, "http://127.0.0.1:47180/NN");
}

TEST(Commands, EveryKindHasItsPathAndUnknownValuesHaveNone) {
  using E = Commands::E;
  const std::pair<E, const char*> paths[] = {
      {E::_DUVOREV_INIT, "/init"},
      {E::_DUVOREV_SCENARIO_GET, "/gs"},
      {E::_DUVOREV_RESERVE, ""},
      {E::_SESSION_TIME, "/session"},
      {E::_EVENT_INSTALL, "/install"},
      {E::_EVENT_RATE_APP, "/ETRateApp"},
      {E::_EVENT_ON_LOADED, "/ETAdLoaded"},
      {E::_EVENT_LOAD_FAILED, "/ETLoadFailed"},
      {E::_EVENT_SHOWING, "/ETShow"},
      {E::_EVENT_SHOW_ERROR, "/ETShowError"},
      {E::_EVENT_CLICK, "/ETClick"},
      {E::_EVENT_REWARD, "/ETReward"},
      {E::_CRASH_REPORT, "/report"},
      {E::_EVENTS, "/events"},
  };
  for (const auto& [command, path] : paths) EXPECT_EQ(Commands::GetValue(command), path);
  // Numbers that no command in the table uses. An empty path alone does not mark a command as
  // unknown, since _DUVOREV_RESERVE has one as well.
  for (int unknown : {6, 7, 8, 17, -1}) EXPECT_EQ(Commands::GetValue(static_cast<E>(unknown)), "");
}

}  // namespace
