// The localisation table and Locales: every language has every framework text and a flag, every text
// draws with real glyphs of its language's font, the start language, the fallbacks, damaged tables.
#include "framework/ui/locales.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/resources.h"
#include "engine/text/text_layout.h"
#include "framework_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using Zelk::SDK::UI::Locales;
using Zelk::SDK::UI::LocaleTable;

namespace {

// Every text the overlays read (settings, language list, legal, profile and support frames, the gate),
// and the texts kept for the quit and rate dialogs.
const char* const kFrameworkKeys[] = {"layoutsettings",
                                      "layoutlegal",
                                      "layoutsuport",
                                      "layoutplay",
                                      "settingsmusic",
                                      "settingssound",
                                      "settingslanguage",
                                      "settingsmoreGames",
                                      "settingssite",
                                      "settingsrateNow",
                                      "ButtonsLanguagelanChoose",
                                      "legalprivacyPolicy",
                                      "legaltermsOfUse",
                                      "legallinkToSite",
                                      "profilesignIn",
                                      "suportemail",
                                      "parentControltitle1",
                                      "parentControltitle2",
                                      "appQuittitle",
                                      "appQuitquestion",
                                      "appQuitexit",
                                      "appQuitcontinue",
                                      "rateApptitle"};
// Also the number of codes the shipped table must have and the exclusive end of loops over them.
constexpr int kLanguages = 43;  // codes 0..42; 43 is "unknown"

// An unreadable table comes back as empty text, so callers must check for that or their loops
// would pass without testing anything.
std::string RealTable() {
  return engine::Resources::ReadText(Locales::kTablePath).value_or("");
}

// Flags for a made-up table: the placeholder sprite under each name.
std::vector<Locales::NamedFlag> Flags(std::initializer_list<const char*> names) {
  // Only the names matter to these tests; the shared placeholder just makes each flag a valid
  // sprite.
  std::vector<Locales::NamedFlag> flags;
  for (const char* n : names) flags.emplace_back(n, engine::Resources::Placeholder());
  return flags;
}

// English, French and German; the French "sound" cell is empty and the "site" row stops before German.
constexpr const char* kSmallTable =
    "Category\tKey\t10\t14\t15\r\n"
    "settings\r\n"
    "\tmusic\tMusic\tMusique\tMusik\r\n"
    "\tsound\tSound\t\tTon\r\n"
    "\tsite\tWebsite\tSite web\r\n";

// dir must stay ahead of env, whose initialiser uses its path. Each test gets its own environment
// and, with it, its own stored settings.
struct LocalesTest : ::testing::Test {
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path()};  // device language German (de_DE)

  // Builds a new instance on every call. The start language is chosen during construction, so
  // stored settings and device language must be set beforehand.
  Locales Small() { return Locales(kSmallTable, Flags({"10_en", "14_fr", "15_de"})); }
};

TEST_F(LocalesTest, EveryLanguageHasEveryTextAndAFlag) {
  // Capturing starts before the table is parsed so that the final check covers parsing, flags and
  // every lookup.
  testing_support::LogCapture log;
  std::string text = RealTable();
  ASSERT_FALSE(text.empty());
  LocaleTable table = LocaleTable::Parse(text);
  ASSERT_EQ(table.codes.size(), static_cast<size_t>(kLanguages));
  for (const LocaleTable::Entry& entry : table.entries) {
    // The texts run parallel to the codes: texts[c] belongs to language codes[c], which need not
    // be language c.
    for (size_t c = 0; c < table.codes.size(); ++c) {
      EXPECT_FALSE(entry.texts[c].empty()) << entry.key << " in language " << table.codes[c];
    }
  }

  Locales locales(text, Locales::LoadFlags());
  EXPECT_EQ(locales.languagesAvailable().size(), static_cast<size_t>(kLanguages));
  for (int code = 0; code < kLanguages; ++code) {
    SCOPED_TRACE(engine::Cat("language ", code));
    ASSERT_TRUE(locales.languagesAvailable().contains(code));
    engine::SpritePtr flag = locales.GetLanguageFlag(code);
    ASSERT_TRUE(flag);
    // A placeholder here would mean that the flag's own image was not found.
    EXPECT_NE(flag, engine::Resources::Placeholder());
    for (const char* key : kFrameworkKeys) {
      std::string t = locales.GetLocaleIn(code, key);
      EXPECT_FALSE(t.empty()) << key;
      // A lookup that finds no entry returns the key itself, so a differing text proves that the
      // entry exists.
      EXPECT_NE(t, key);
    }
    std::string name = locales.GetLocaleIn(code, engine::Cat("ButtonsLanguagelan", code));
    EXPECT_NE(name, engine::Cat("ButtonsLanguagelan", code));
    // The language's own name is the same whichever language is active.
    EXPECT_EQ(name, locales.GetLocaleIn(10, engine::Cat("ButtonsLanguagelan", code)));
  }
  // Falling back to English writes a log line, so silence here also shows that no text was
  // borrowed.
  EXPECT_EQ(log.Count("Locales"), 0);
  EXPECT_FALSE(locales.GetLanguageFlag(43));
}

// Pixels with any coverage.
int InkOf(const SDL_Surface& s) {
  int ink = 0;
  for (int y = 0; y < s.h; ++y) {
    // Rows are stepped by pitch, not by width times four, because a surface may pad its rows.
    const Uint8* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    // Reads the fourth byte of each four-byte pixel as its alpha, so the surface must have that
    // layout.
    for (int x = 0; x < s.w; ++x) ink += row[x * 4 + 3] > 0;
  }
  return ink;
}

TEST_F(LocalesTest, EveryLanguageDrawsWithAFontThatHasItsGlyphs) {
  LocaleTable table = LocaleTable::Parse(RealTable());
  // Also stops the test when the table could not be read; without it the loops would run zero
  // times and pass.
  ASSERT_EQ(table.codes.size(), static_cast<size_t>(kLanguages));
  for (size_t c = 0; c < table.codes.size(); ++c) {
    for (const LocaleTable::Entry& entry : table.entries) {
      // A language's own name is drawn in its own language's font, whatever language is active.
      int fontLanguage = table.codes[c];
      // ButtonsLanguagelan14 is drawn as language 14 even in the column of language 10. The Choose
      // key shares the prefix but has no number, and std::stoi would throw on it.
      if (entry.key.starts_with("ButtonsLanguagelan") && entry.key != "ButtonsLanguagelanChoose") {
        fontLanguage = std::stoi(entry.key.substr(std::string("ButtonsLanguagelan").size()));
      }
      const std::string& text = entry.texts[c];
      SCOPED_TRACE(engine::Cat("language ", table.codes[c], ", ", entry.key, ": ", text));
      engine::TextLayoutOptions options;
      options.pixelSize = 28;
      options.language = engine::LanguageHintForCode(fontLanguage);
      engine::TextLayout layout = engine::LayoutText(engine::FontCatalog::Shared(), text, options);
      ASSERT_FALSE(layout.runs.empty());
      // A text can be split into runs with different fonts, so each character is checked against
      // the font chosen for its own run.
      for (const engine::PlacedRun& run : layout.runs) {
        for (char32_t cp : engine::DecodeUtf8(run.text)) {
          EXPECT_TRUE(run.font->Provides(cp))
              << "U+" << std::hex << static_cast<uint32_t>(cp) << " in " << run.font->path();
        }
      }
      engine::SurfacePtr image = engine::RenderText(layout);
      ASSERT_TRUE(image);
      // A low bound that catches a blank or nearly blank image, which the glyph check alone would
      // miss.
      EXPECT_GT(InkOf(*image), 30);
    }
  }
}

// A stored language that cannot be offered leads straight to English and not to the device's
// language: stored 21 on a French device gives 10, not 14.
TEST_F(LocalesTest, StartLanguageIsStoredElseTheDevicesElseEnglish) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    const char* device;
    int expected;
  } cases[] = {
      {"stored wins over the device", 14, "de", 14},
      {"no stored: the device's", std::nullopt, "fr", 14},
      {"device unknown (43) counts as English", std::nullopt, "xx", 10},
      {"device language not offered", std::nullopt, "it", 10},
      {"stored language no longer offered", 21, "fr", 10},
      {"stored garbage", -5, "de", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every construction stores the language it chose, so without this the previous case's result
    // would count as the stored one.
    env.prefs().Delete(Locales::mk_language);
    if (c.stored) env.prefs().SetInt(Locales::mk_language, *c.stored);
    ASSERT_TRUE(env.device().SetLanguageOverride(c.device));
    Locales locales = Small();
    EXPECT_EQ(locales.GetLanguage(), c.expected);
    // The chosen language is written back even when it came from the device or the fallback. The
    // default of -1 would expose a missing entry.
    EXPECT_EQ(env.prefs().GetInt(Locales::mk_language, -1), c.expected);
  }
}

TEST_F(LocalesTest, SwitchingLanguageChangesTextsAndIsStored) {
  Locales locales = Small();
  ASSERT_EQ(locales.GetLanguage(), 15);  // the device's German
  EXPECT_EQ(locales.GetLocale("settingsmusic"), "Musik");
  // Returns the language active after the call, so a refused request is recognised by getting the
  // old code back.
  EXPECT_EQ(locales.SetLanguageActive(14), 14);
  EXPECT_EQ(locales.GetLocale("settingsmusic"), "Musique");
  EXPECT_EQ(env.prefs().GetInt(Locales::mk_language), 14);

  // A language that is not offered changes nothing.
  testing_support::LogCapture log;
  // A real language without a column, the unknown code, a negative one and one far out of range
  // are all refused alike.
  for (int code : {21, 43, -1, 1000}) {
    EXPECT_EQ(locales.SetLanguageActive(code), 14);
    EXPECT_EQ(locales.GetLanguage(), 14);
    EXPECT_FALSE(locales.GetLanguageFlag(code));
  }
  EXPECT_EQ(locales.GetLocale("settingsmusic"), "Musique");
  EXPECT_EQ(env.prefs().GetInt(Locales::mk_language), 14);
  // One line for each refused switch. Asking for the flag of such a language adds none.
  EXPECT_EQ(log.Count("not offered"), 4);
}

TEST_F(LocalesTest, MissingTextReadsAsEnglishAndUnknownKeyAsItselfWithALogLine) {
  testing_support::LogCapture log;
  Locales locales = Small();
  locales.SetLanguageActive(14);
  // An empty cell counts as missing, so the English text is shown although the key exists.
  EXPECT_EQ(locales.GetLocale("settingssound"), "Sound");  // empty cell
  EXPECT_EQ(locales.GetLocale("settingssite"), "Site web");
  EXPECT_EQ(locales.SetLanguageActive(15), 15);
  // The row ends before the German column, and a missing cell is treated like an empty one.
  EXPECT_EQ(locales.GetLocale("settingssite"), "Website");  // short row
  EXPECT_EQ(locales.GetLocale("settingsnothing"), "settingsnothing");
  // Asked twice on purpose: the text is the same again, but the log line must appear only once.
  EXPECT_EQ(locales.GetLocale("settingsnothing"), "settingsnothing");
  EXPECT_EQ(log.Count("\"settingssound\" has no text; the English one is shown for language 14"), 1);
  EXPECT_EQ(log.Count("\"settingssite\" has no text; the English one is shown for language 15"), 1);
  EXPECT_EQ(log.Count("\"settingsnothing\" has no entry"), 1) << "logged once per key";
  // Reads another language's text without switching to it, as the unchanged active language shows.
  EXPECT_EQ(locales.GetLocaleIn(14, "settingsmusic"), "Musique");
  EXPECT_EQ(locales.GetLanguage(), 15);
}

TEST_F(LocalesTest, OnlyLanguagesWithColumnAndFlagAreOffered) {
  testing_support::LogCapture log(false);
  // A usable name starts with the code and an underscore. "15" lacks the underscore and "de_15"
  // starts with letters, which makes the two warnings. The second flag for 10 adds no further
  // language.
  Locales locales(kSmallTable, Flags({"10_en", "14_fr", "21_it", "15", "de_15", "10_other"}));
  std::set<int> offered;
  for (const auto& [code, extra] : locales.languagesAvailable()) offered.insert(code);
  EXPECT_EQ(offered, (std::set<int>{10, 14}));  // 15 has no usable flag, 21 no column
  // Columns count from 0 and include the two leading ones: Category 0, Key 1, English 2, French 3.
  EXPECT_EQ(locales.languagesAvailable().at(14).m_languageIndex, 3);
  EXPECT_EQ(log.Count("does not start with a language code", engine::LogLevel::Warning), 2);
  EXPECT_EQ(locales.GetLanguage(), 10) << "the device's German is not offered";
}

// Damage to one part must not shift or lose the rest. In the case of the bad codes, 14 stands in
// column 6 after three rejected codes, and its text must still come from cell 6, "Son". Without a
// header no language is offered at all.
TEST_F(LocalesTest, DamagedTablesLoadWhatTheyCanWithLogLines) {
  struct Case {
    const char* name;
    std::string text;
    std::set<int> offered;
    const char* logged;  // "" = nothing
    // What "settingssound" reads after switching to French is attempted. Where nothing could be
    // loaded, it is the key itself.
    std::string frenchSound;
  } cases[] = {
      {"no header", "settings\r\n\tsound\tSound\tSon\r\n", {}, "no header", "settingssound"},
      {"empty", "", {}, "no header", "settingssound"},
      {"bad codes are skipped, the others keep their columns",
       "a\tb\t10\tabc\t99\t43\t14\r\nsettings\r\n\tsound\tSound\tx\ty\tz\tSon\r\n",
       {10, 14},
       "not a language code",
       "Son"},
      {"a repeated code keeps the first column",
       "a\tb\t10\t14\t14\r\nsettings\r\n\tsound\tSound\tSon\tNo\r\n",
       {10, 14},
       "repeats language 14",
       "Son"},
      {"an entry without a key",
       "a\tb\t10\t14\r\nsettings\r\n\t\tSound\tSon\r\n\tsound\tSound\tSon\r\n",
       {10, 14},
       "has texts but no key",
       "Son"},
      {"a repeated key keeps the first",
       "a\tb\t10\t14\r\nsettings\r\n\tsound\tSound\tSon\r\n\tsound\tX\tY\r\n",
       {10, 14},
       "repeats the key",
       "Son"},
      {"bare newlines, a byte order mark, blank lines and trailing tabs",
       "\xEF\xBB\xBF"
       "a\tb\t10\t14\n\nsettings\t\t\t\n\tsound\tSound\tSon\t\n",
       {10, 14},
       "",
       "Son"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    Locales locales(c.text, Flags({"10_en", "14_fr"}));
    std::set<int> offered;
    for (const auto& [code, extra] : locales.languagesAvailable()) offered.insert(code);
    EXPECT_EQ(offered, c.offered);
    if (*c.logged) {
      // At least one, because a table can hold several faults of a kind: abc, 99 and 43 are all
      // rejected in the same header.
      EXPECT_GE(log.Count(c.logged), 1);
    } else {
      // Only messages about the table count here, so this case proves that its odd formatting is
      // accepted without complaint.
      EXPECT_EQ(log.Count("Locales: table"), 0);
    }
    // With no languages offered this changes nothing, and the lookup after it must still return
    // the key.
    locales.SetLanguageActive(14);
    EXPECT_EQ(locales.GetLocale("settingssound"), c.frenchSound);
  }
}

TEST_F(LocalesTest, CreateMakesOneInstanceFromTheResources) {
  Locales::Create();
  Zelk::SDK::UI::ILocales* first = Locales::mi_this;
  ASSERT_TRUE(first);
  // The second call must keep the existing instance, so pointers taken from mi_this earlier stay
  // good.
  Locales::Create();
  EXPECT_EQ(Locales::mi_this, first);
  EXPECT_EQ(first->languagesAvailable().size(), static_cast<size_t>(kLanguages));
  // Whatever language the environment led to, the active one has to be among those offered.
  EXPECT_TRUE(first->languagesAvailable().contains(first->GetLanguage()));
  EXPECT_FALSE(first->GetLocale("settingsmusic").empty());
}

}  // namespace
