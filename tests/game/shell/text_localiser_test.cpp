/*
 * Checks which of three text sets a device language leads to, and that applying a set fills both
 * lists of text objects, borrowing English for a missing entry and leaving a text alone when no
 * set can supply one.
 */
#include "game/shell/text_localiser.h"

#include <gtest/gtest.h>

#include "engine/platform/system_language.h"
#include "support/headless.h"
#include "support/log_capture.h"

namespace {

TEST(C_TextLocalizator, DeviceLanguagePicksTheTextSet) {
  const std::pair<const char*, int> cases[] = {
      {"be", 1}, {"ru", 1}, {"uk", 1}, {"ca", 2}, {"es", 2}, {"en", 0}, {"de", 0}, {"zh", 0}, {"xx", 0},
  };
  for (auto [iso, set] : cases)
    EXPECT_EQ(C_TextLocalizator::f_TextLanguage(engine::SystemLanguageNumber(iso)), set) << iso;
}

TEST(C_TextLocalizator, FillsEveryTextAndFallsBackToEnglish) {
  testing_support::Headless h;
  auto& loc = h.scene().CreateObject("texts").AddComponent<C_TextLocalizator>();
  auto& a = h.scene().CreateObject("a").AddComponent<engine::TextMesh>();
  auto& b = h.scene().CreateObject("b").AddComponent<engine::TextMesh>();
  loc.mt_text = {&a};
  loc.mt_textUI = {&b};
  loc.s_text = {{"en", {"Hello"}, {"Play"}}, {"ru", {"Привет"}, {}}};
  loc.f_Apply(1);
  EXPECT_EQ(a.text(), "Привет");
  EXPECT_EQ(b.text(), "Play");  // missing in Russian: English
  testing_support::LogCapture log;
  // The capture begins after the first f_Apply, so its count covers only the call below, where
  // neither set 2 nor set 0 exists.
  loc.s_text = {};
  loc.f_Apply(2);
  EXPECT_EQ(a.text(), "Привет");  // nothing to put in: unchanged, and said so
  EXPECT_EQ(log.Count("C_TextLocalizator"), 2);
}

}  // namespace
