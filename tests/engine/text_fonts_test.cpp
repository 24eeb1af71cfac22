// Font catalogue: the file and face chosen per script and region, opening once per size, and what
// happens when fonts are missing or broken. Also the Unicode helpers the choice rests on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/text/fonts.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto";

std::string FileName(const std::string& path) {
  return fs::path(path).filename().string();
}

// A catalogue that searches only a fresh folder holding links to some of the system's Noto files,
// under the names given ({"NotoSans-Regular.ttf", "Other.ttf"} links the first as the second).
struct PrivateFonts {
  // Declared before the catalogue, so it is destroyed after it: the folder and its links exist for
  // as long as the catalogue may read them.
  testing_support::TempDir dir;
  FontCatalog fonts;
  // A symlink can be made to a target that does not exist, so a Noto file absent from the system
  // shows up later as a failed lookup, not as an error here.
  PrivateFonts(std::initializer_list<std::pair<const char*, const char*>> links) {
    for (const auto& [target, name] : links) fs::create_symlink(fs::path(kNotoDir) / target, dir / name);
    fonts.SetSearchDirs({dir.Path().string()});
  }
};

// Digits, the space and "!" belong to no script of their own and are Common, a combining accent is
// Inherited, yet the ideographic full stop counts as Han. 0x20000 checks a character beyond 16
// bits.
TEST(TextUnicode, ScriptOfCodePoints) {
  struct Case {
    char32_t cp;
    Script script;
  } cases[] = {
      {U'a', Script::Latin},       {U'Ž', Script::Latin},  {U'ệ', Script::Latin},  {U'Я', Script::Cyrillic},
      {U'Ω', Script::Greek},       {U'ש', Script::Hebrew}, {U'س', Script::Arabic}, {U'स', Script::Devanagari},
      {U'ก', Script::Thai},        {U'设', Script::Han},   {U'。', Script::Han},   {U'ゲ', Script::Kana},
      {U'설', Script::Hangul},     {U'1', Script::Common}, {U' ', Script::Common}, {U'!', Script::Common},
      {0x0301, Script::Inherited}, {0x20000, Script::Han},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptOf(c.cp), c.script) << std::hex << static_cast<uint32_t>(c.cp);
}

// Each byte that cannot be decoded becomes its own U+FFFD, so the three bytes of the encoded
// surrogate give three of them and the "x" after it survives. The first input is split into two
// literals because "\xFFb" would be read as a single hex escape.
TEST(TextUnicode, MalformedUtf8BecomesReplacementAndKeepsTheRest) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
      {"\xC3", U"\uFFFD"},                        // cut short at the end
      {"\xC0\xAF!", U"\uFFFD\uFFFD!"},            // overlong '/'
      {"\xED\xA0\x80x", U"\uFFFD\uFFFD\uFFFDx"},  // a surrogate
      {"Ж€😀", U"Ж€😀"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("Ж€😀")), "Ж€😀");
}

TEST(TextFonts, EachScriptGetsItsNotoFace) {
  // The shared catalogue keeps its own search folders here, so this test needs the Noto files,
  // bold and CJK ones included, installed on the machine.
  FontCatalog& fonts = FontCatalog::Shared();
  // The CJK collection is one file whose faces differ by region: 0 Japanese, 1 Korean, 2
  // simplified and 3 traditional Chinese. Han with region Auto takes face 2, while Kana and Hangul
  // pick theirs without a region.
  struct Case {
    FontKey key;
    const char* file;
    int face;
  } cases[] = {
      {{Script::Latin}, "NotoSans-Regular.ttf", 0},
      {{Script::Cyrillic}, "NotoSans-Regular.ttf", 0},
      {{Script::Greek, CjkRegion::Auto, true}, "NotoSans-Bold.ttf", 0},
      {{Script::Arabic}, "NotoSansArabic-Regular.ttf", 0},
      {{Script::Hebrew}, "NotoSansHebrew-Regular.ttf", 0},
      {{Script::Devanagari}, "NotoSansDevanagari-Regular.ttf", 0},
      {{Script::Thai, CjkRegion::Auto, true}, "NotoSansThai-Bold.ttf", 0},
      {{Script::Han}, "NotoSansCJK-Regular.ttc", 2},
      {{Script::Han, CjkRegion::TraditionalChinese}, "NotoSansCJK-Regular.ttc", 3},
      {{Script::Han, CjkRegion::Japanese}, "NotoSansCJK-Regular.ttc", 0},
      {{Script::Kana}, "NotoSansCJK-Regular.ttc", 0},
      {{Script::Hangul}, "NotoSansCJK-Regular.ttc", 1},
      {{Script::Han, CjkRegion::SimplifiedChinese, true}, "NotoSansCJK-Bold.ttc", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        Cat(ScriptName(c.key.script), " region ", static_cast<int>(c.key.cjk), " bold ", c.key.bold));
    FontFile f = fonts.Resolve(c.key);
    EXPECT_EQ(FileName(f.path), c.file);
    EXPECT_EQ(f.face, c.face);
    EXPECT_FALSE(f.syntheticBold);
  }
}

TEST(TextFonts, OpensOncePerFileFaceAndSize) {
  FontCatalog& fonts = FontCatalog::Shared();
  FontRef a = fonts.Open({Script::Latin}, 24);
  ASSERT_TRUE(a);
  // Sharing goes by the resolved file, face and size, not by the script asked for: Latin and
  // Cyrillic both resolve to NotoSans-Regular.ttf.
  EXPECT_EQ(fonts.Open({Script::Cyrillic}, 24), a);  // same file, same size
  FontRef b = fonts.Open({Script::Latin}, 25);
  ASSERT_TRUE(b);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->pixelSize(), 25);
  // Same file and size, but faces 0 and 1, so these must be two fonts.
  EXPECT_NE(fonts.Open({Script::Han, CjkRegion::Japanese}, 24),
            fonts.Open({Script::Han, CjkRegion::Korean}, 24));
  // An oversized request is clamped to the limit, not refused.
  EXPECT_EQ(fonts.Open({Script::Latin}, 1 << 20)->pixelSize(), FontCatalog::kMaxPixelSize);
}

TEST(TextFonts, MissingFontsFallBackWithALogLine) {
  PrivateFonts only{{"NotoSans-Regular.ttf", "NotoSans-Regular.ttf"}};
  testing_support::LogCapture log;

  FontFile thai = only.fonts.Resolve({Script::Thai});
  EXPECT_EQ(FileName(thai.path), "NotoSans-Regular.ttf");
  EXPECT_EQ(log.Count("no font for Thai"), 1);
  only.fonts.Resolve({Script::Thai});  // decided once, reported once
  EXPECT_EQ(log.Count("no font for Thai"), 1);

  // With no bold file in the folder the regular one is returned, marked so that the weight is
  // imitated when drawing.
  FontFile bold = only.fonts.Resolve({Script::Latin, CjkRegion::Auto, true});
  EXPECT_EQ(FileName(bold.path), "NotoSans-Regular.ttf");
  EXPECT_TRUE(bold.syntheticBold);
  ASSERT_TRUE(only.fonts.Open({Script::Latin, CjkRegion::Auto, true}, 20));
}

TEST(TextFonts, AnyFontInTheFoldersIsTheLastResort) {
  // The link's name matches none of the expected file names, so the font can be found only by the
  // search through whatever the folder holds. It is accepted for Latin although it is a Hebrew
  // font.
  PrivateFonts other{{"NotoSansHebrew-Regular.ttf", "Other.ttf"}};
  testing_support::LogCapture log;
  EXPECT_EQ(FileName(other.fonts.Resolve({Script::Latin}).path), "Other.ttf");
  EXPECT_EQ(log.Count("Latin text uses"), 1);
}

TEST(TextFonts, BrokenFileIsSkippedAndNoFontAtAllIsReportedOnce) {
  testing_support::TempDir broken;
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // catalogue looks.
  std::ofstream(broken / "NotoSans-Regular.ttf") << "not a font";
  PrivateFonts good{{"NotoSans-Regular.ttf", "NotoSans-Regular.ttf"}};
  testing_support::LogCapture log;
  {
    FontCatalog fonts;
    // The broken folder comes first, so its file is tried, fails to open, and the search moves on
    // to the same name in the next folder.
    fonts.SetSearchDirs({broken.Path().string(), good.dir.Path().string()});
    EXPECT_EQ(fs::path(fonts.Resolve({Script::Latin}).path).parent_path(), good.dir.Path());
    EXPECT_GE(log.Count("cannot open", engine::LogLevel::Error), 1);
  }
  PrivateFonts none{};
  none.fonts.SetSearchDirs({none.dir.Path().string(), "/nonexistent/fonts"});
  EXPECT_FALSE(none.fonts.Open({Script::Latin}, 20));
  EXPECT_FALSE(none.fonts.Open({Script::Arabic}, 20));
  // Two scripts were asked for in vain, but the absence of fonts is reported once per catalogue,
  // not once per script.
  EXPECT_EQ(log.Count("no font file", engine::LogLevel::Error), 1);
}

TEST(TextFonts, OverrideComesFirst) {
  FontCatalog fonts;
  fonts.SetScriptFont(Script::Arabic, false, "NotoNaskhArabic-Regular.ttf");
  EXPECT_EQ(FileName(fonts.Resolve({Script::Arabic}).path), "NotoNaskhArabic-Regular.ttf");
  // The override was set for the regular weight only, so bold still takes the usual file.
  EXPECT_EQ(FileName(fonts.Resolve({Script::Arabic, CjkRegion::Auto, true}).path), "NotoSansArabic-Bold.ttf");
}

}  // namespace
