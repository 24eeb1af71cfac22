// --language against the language a player chose in the settings on an earlier run.
#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/options.h"
#include "engine/platform/storage_system.h"
#include "framework/ui/locales.h"
#include "support/flush_storage.h"
#include "support/temp_dir.h"

namespace {

using Zelk::SDK::UI::Locales;

int StoredLanguage(const AppOptions& o) {
  auto engine = MakeEngine(o);
  return engine->GetSystem<engine::StorageSystem>()->prefs().GetInt(Locales::mk_language, -1);
}

TEST(LanguageFlag, WinsOverTheLanguageChosenEarlierAndWithoutItTheChoiceStands) {
  testing_support::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.dataDir = (dir.Path() / "data").string();
  {
    auto engine = MakeEngine(o);
    engine->GetSystem<engine::StorageSystem>()->prefs().SetInt(Locales::mk_language, 14);  // French, chosen
    testing_support::FlushStorage();
  }
  EXPECT_EQ(StoredLanguage(o), 14);
  o.language = "ar";
  EXPECT_EQ(StoredLanguage(o), 1);
  o.language = "x!";  // refused: the choice stays
  EXPECT_EQ(StoredLanguage(o), 1);
}

}  // namespace
