// `salon --server` against our devserver on 127.0.0.1: the program fetches its configuration, and the
// devserver's record shows session and analytics reports arriving from a headless run of 15 s of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"
#include "tools/devserver/dev_server.h"

using devserver::Route;

namespace {

TEST(SalonWithServer, FetchesItsConfigurationAndReportsSessionsAndEvents) {
  devserver::Options options;
  options.port = 0;
  devserver::DevServer server(options);
  ASSERT_TRUE(server.ok());
  testing_support::TempDir dir;
  // 900 frames of 1/60 s: the ready event's batch after 5.5 s and the first session report at 13 s.
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SALON_LOG=error timeout 120 " +
                              std::string(SALON_BINARY) + " --headless --frames 900 --data-dir '" +
                              (dir.Path() / "data").string() + "' --server " + server.Url();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const auto init = server.Records(Route::Init);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].acceptEncoding, "gzip");
  EXPECT_FALSE(init[0].Field("GAID").empty()) << "the desktop plugin's client id";
  EXPECT_EQ(server.Count(Route::Mirror), 0u) << "the configuration came from the server itself";

  const auto sessions = server.Records(Route::Session);
  ASSERT_GE(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].Field("TimerSec"), "13");

  const auto analytics = server.Records(Route::Analytics);
  ASSERT_GE(analytics.size(), 1u);
  const nlohmann::json batch = nlohmann::json::parse(analytics[0].Field("D"), nullptr, false);
  ASSERT_TRUE(batch.is_array() && !batch.empty()) << analytics[0].Field("D");
  EXPECT_EQ(batch[0]["U0"], "ZelkCenter");
  EXPECT_EQ(batch[0]["U1"], "Ready");
}

}  // namespace
