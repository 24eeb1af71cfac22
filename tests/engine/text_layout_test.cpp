// Text layout: measuring, shaping, a font with real glyphs for every language, right-to-left order,
// wrapping, alignment and rendering.
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "support/log_capture.h"

using namespace engine;

namespace {

// Lays out with the shared catalogue. A wrap of 0 means no wrapping, so the text stays on one line
// unless it has line breaks.
TextLayout Lay(std::string_view text, int px = 32, int wrap = 0, LanguageHint hint = {}) {
  TextLayoutOptions opt;
  opt.pixelSize = px;
  opt.wrapWidth = wrap;
  opt.language = hint;
  return LayoutText(FontCatalog::Shared(), text, opt);
}

// Pixels with any coverage, and the columns they span.
struct Ink {
  // The starting values are the wrong way round on purpose: a picture without ink keeps minX far
  // above and maxX below every column, so the range checks on them fail.
  int pixels = 0, minX = 1 << 30, maxX = -1;
};
Ink InkOf(const SDL_Surface& s) {
  Ink ink;
  for (int y = 0; y < s.h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes. The code counts
    // on 4 bytes per pixel with alpha in the fourth.
    const Uint8* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      if (row[x * 4 + 3] > 0) {
        ++ink.pixels;
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
      }
    }
  }
  return ink;
}

// The runs of each line, logical text order lost; joined per line in visual order.
std::vector<std::string> VisualRuns(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const PlacedRun& r : layout.runs) {
    // A space between two runs may end up in either of them, so it is trimmed from a copy before
    // comparing, and runs of nothing but spaces are dropped.
    std::string t = r.text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    if (!t.empty()) out.push_back(t);
  }
  return out;
}

std::u32string WithoutSpaces(std::u32string s) {
  std::erase_if(s, [](char32_t c) { return IsSpace(c); });
  return s;
}

// Each string begins with the one before it, so its width must be strictly larger.
TEST(TextLayout, WidthGrowsWithTheString) {
  int previous = 0;
  for (const char* text : {"S", "Se", "Set", "Settings", "Settings and more"}) {
    TextLayout l = Lay(text);
    EXPECT_GT(l.textWidth, previous) << text;
    EXPECT_EQ(l.lineCount, 1);
    previous = l.textWidth;
  }
  // Doubling the size should about double the width; asking for 1.9 times leaves room for rounding
  // of glyph advances.
  EXPECT_GT(Lay("Settings", 64).textWidth, Lay("Settings", 32).textWidth * 19 / 10);
  // Empty text still counts as one line, but it has no width and gives no picture.
  TextLayout empty = Lay("");
  EXPECT_EQ(empty.textWidth, 0);
  EXPECT_EQ(empty.lineCount, 1);
  EXPECT_FALSE(RenderText(empty));
}

// Compares the shaped word with the sum of its characters measured one at a time. Joined Arabic
// letters and Devanagari clusters take less room than their separate forms, so a result of 90% or
// more of that sum means that shaping did not happen.
TEST(TextLayout, ShapingJoinsLettersAndBuildsConjuncts) {
  struct Case {
    const char* word;
    Script script;
  } cases[] = {{"سلام", Script::Arabic}, {"सेटिंग्स", Script::Devanagari}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    FontRef font = FontCatalog::Shared().Open({c.script}, 32);
    ASSERT_TRUE(font);
    int isolated = 0;
    for (char32_t cp : DecodeUtf8(c.word))
      isolated += font->Measure(EncodeUtf8(std::u32string(1, cp)), c.script, false);
    int shaped = Lay(c.word).textWidth;
    EXPECT_GT(shaped, 0);
    EXPECT_LT(shaped, isolated * 9 / 10);
  }
}

// Every language the game offers, in a real phrase, with that language's hint: one font of the right
// family draws every character (no missing-glyph boxes) and the picture has ink across its width.
TEST(TextLayout, EveryLanguageRendersWithGlyphsFromItsFont) {
  struct Case {
    int code;
    const char* text;
    const char* font;  // file name prefix every run's font must have ("" = any)
  } cases[] = {
      {0, "Verlaat die speletjie.", "NotoSans-"},
      {1, "الإعدادات", "NotoSansArabic"},
      {2, "Ezarpenak", "NotoSans-"},
      {3, "Выйсці з гульні.", "NotoSans-"},
      {4, "Излезте от играта.", "NotoSans-"},
      {5, "Configuració", "NotoSans-"},
      {6, "设置", "NotoSansCJK"},
      {7, "Ukončete hru.", "NotoSans-"},
      {8, "Afslut spillet.", "NotoSans-"},
      {9, "Verlaat het spel.", "NotoSans-"},
      {10, "Settings", "NotoSans-"},
      {11, "Välju mängust.", "NotoSans-"},
      {12, "Stillingar – Ferð úr spælinum", "NotoSans-"},
      {13, "Poistu pelistä.", "NotoSans-"},
      {14, "Êtes-vous sûr de vouloir quitter ?", "NotoSans-"},
      {15, "Verlasse das Spiel.", "NotoSans-"},
      {16, "Ρυθμίσεις", "NotoSans-"},
      {17, "הגדרות", "NotoSansHebrew"},
      {18, "Lépjen ki a játékból.", "NotoSans-"},
      {19, "Stillingar – Þú ert að hætta", "NotoSans-"},
      {20, "Keluar dari permainan.", "NotoSans-"},
      {21, "Esci dal gioco.", "NotoSans-"},
      {22, "ゲームを終了する", "NotoSansCJK"},
      {23, "설정", "NotoSansCJK"},
      {24, "Iziet no spēles.", "NotoSans-"},
      {25, "Nustatymai – išeiti iš žaidimo", "NotoSans-"},
      {26, "Vurder nå!", "NotoSans-"},
      {27, "Wyjdź z gry.", "NotoSans-"},
      {28, "Você tem certeza que quer sair ?", "NotoSans-"},
      {29, "Ieși din joc.", "NotoSans-"},
      {30, "Настройки", "NotoSans-"},
      {31, "Podešavanja – Izađi iz igre", "NotoSans-"},
      {32, "Ukončite hru.", "NotoSans-"},
      {33, "Si prepričan, da želiš odnehati ?", "NotoSans-"},
      {34, "Sal del juego.", "NotoSans-"},
      {35, "Är du säker på att du vill sluta ?", "NotoSans-"},
      {36, "การตั้งค่า", "NotoSansThai"},
      {37, "Oyundan çıkın.", "NotoSans-"},
      {38, "Вийти з гри.", "NotoSans-"},
      {39, "Bạn có chắc bạn muốn thoát khỏi ?", "NotoSans-"},
      {40, "退出游戏", "NotoSansCJK"},
      {41, "設定", "NotoSansCJK"},
      {42, "सेटिंग्स", "NotoSansDevanagari"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cat("language ", c.code, ": ", c.text));
    TextLayout layout = Lay(c.text, 32, 0, LanguageHintForCode(c.code));
    ASSERT_FALSE(layout.runs.empty());
    for (const PlacedRun& run : layout.runs) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // The hyphen in "NotoSans-" matters: without it NotoSansArabic and the other script fonts
      // would pass as well.
      EXPECT_EQ(std::filesystem::path(run.font->path()).filename().string().rfind(c.font, 0), 0u)
          << run.font->path() << " for \"" << run.text << "\"";
      for (char32_t cp : DecodeUtf8(run.text)) {
        EXPECT_TRUE(run.font->Provides(cp)) << "U+" << std::hex << static_cast<uint32_t>(cp);
      }
    }
    SurfacePtr image = RenderText(layout);
    ASSERT_TRUE(image);
    Ink ink = InkOf(*image);
    EXPECT_GT(ink.pixels, 50);
    // Ink must begin in the left quarter and reach the right quarter: in a picture 200 pixels
    // wide, minX below 50 and maxX above 150. This catches text that is cut off or drawn partly
    // blank.
    EXPECT_LT(ink.minX, image->w / 4);
    EXPECT_GT(ink.maxX, image->w * 3 / 4);
  }
}

// The same characters are drawn differently by region, so the hint decides first: "設定" takes face
// 3 with code 41 and face 0 with code 22. Without a hint, kana or Hangul elsewhere in the text
// decides for the Han characters too, and Han alone falls back to face 2.
TEST(TextLayout, HanUsesTheFaceOfTheRegion) {
  struct Case {
    const char* text;
    LanguageHint hint;
    int face;
  } cases[] = {
      {"设置", LanguageHintForCode(40), 2},
      {"設定", LanguageHintForCode(41), 3},
      {"設定", LanguageHintForCode(22), 0},
      {"本当にやめる気", {}, 0},  // kana: Japanese
      {"설정 中", {}, 1},
      {"设置", {}, 2},
  };
  for (const Case& c : cases) {
    TextLayout layout = Lay(c.text, 32, 0, c.hint);
    ASSERT_FALSE(layout.runs.empty()) << c.text;
    for (const PlacedRun& r : layout.runs) EXPECT_EQ(r.font->face(), c.face) << c.text;
  }
}

TEST(TextLayout, DigitsAndSymbolsTakeTheLanguageFontWhenItHasThem) {
  // An Arabic label of digits only uses the Arabic font (it has digits); the Thai font has none, so
  // digits in a Thai label come from the Latin font rather than showing boxes.
  TextLayout arabic = Lay("12", 32, 0, LanguageHintForCode(1));
  ASSERT_EQ(arabic.runs.size(), 1u);
  EXPECT_NE(arabic.runs[0].font->path().find("NotoSansArabic"), std::string::npos);
  TextLayout thai = Lay("การตั้งค่า 12", 32, 0, LanguageHintForCode(36));
  for (const PlacedRun& r : thai.runs) {
    for (char32_t cp : DecodeUtf8(r.text)) EXPECT_TRUE(r.font->Provides(cp)) << r.text;
  }
}

// The first letter with a direction sets the paragraph's direction, and digits do not count: "12
// apples" is left to right. In a right-to-left paragraph the runs are placed in reverse, so the
// Arabic word that comes first in "مرحبا Salon" ends up rightmost. The text inside a run stays in
// reading order, which is why "مرحبا عالم" is expected unreversed.
TEST(TextLayout, RightToLeftParagraphsOrderRunsVisually) {
  struct Case {
    const char* text;
    bool rtl;
    std::vector<std::string> visual;  // run texts from left to right
  } cases[] = {
      {"مرحبا Salon", true, {"Salon", "مرحبا"}},
      {"Salon مرحبا", false, {"Salon", "مرحبا"}},
      {"Hello مرحبا عالم world", false, {"Hello", "مرحبا عالم", "world"}},
      {"الساعة 12:30", true, {"12:30", "الساعة"}},
      {"שלום Big Salon עולם", true, {"עולם", "Big Salon", "שלום"}},
      {"12 apples", false, {"12 apples"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout l = Lay(c.text);
    EXPECT_EQ(l.rightToLeft, c.rtl);
    EXPECT_EQ(VisualRuns(l), c.visual);
    // Spaces belong to runs, so neighbours must touch exactly; a gap or an overlap would mean that
    // the widths and positions were computed differently.
    for (size_t i = 1; i < l.runs.size(); ++i) EXPECT_EQ(l.runs[i].x, l.runs[i - 1].x + l.runs[i - 1].width);
    for (const PlacedRun& r : l.runs) {
      std::u32string cps = DecodeUtf8(r.text);
      auto letters = [&](bool rtl) {
        return std::any_of(cps.begin(), cps.end(), [&](char32_t cp) {
          return BidiClassOf(cp) == (rtl ? BidiClass::R : BidiClass::L);
        });
      };
      if (letters(true) || letters(false)) {  // a run of spaces only may go either way
        EXPECT_EQ(r.rtl, letters(true)) << r.text;
      }
    }
  }
}

// The unwrapped width sets the boxes, so the test does not depend on exact font metrics. The
// sentences cover breaking at spaces and, for Chinese and Thai, between characters.
TEST(TextLayout, WrappingGivesMoreLinesInANarrowerBoxAndLosesNothing) {
  struct Case {
    const char* text;
    LanguageHint hint;
  } cases[] = {
      {"Are you sure you want to quit the game and leave the salon for today?", {}},
      {"Вы действительно хотите выйти из игры и покинуть салон?", {}},
      {"هل أنت متأكد من أنك تريد الخروج من اللعبة الآن؟", {}},
      {"你真的想出去吗？我们还没有完成今天的发型呢。", {}},
      {"คุณต้องการออกไปข้างนอกจริงๆเหรอ", {}},  // no spaces: breaks between clusters
      {"सेटिंग्स बदलने के लिए यहाँ दबाएँ और खेल जारी रखें", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int wide = Lay(c.text, 24).textWidth;
    int previousLines = 0;
    for (int box : {wide + 10, wide / 2, wide / 4}) {
      TextLayout l = Lay(c.text, 24, box, c.hint);
      // The boxes get narrower, so the number of lines may stay the same or grow but not shrink.
      EXPECT_GE(l.lineCount, previousLines);
      previousLines = l.lineCount;
      EXPECT_LE(l.textWidth, box);
      std::u32string joined;
      for (int line = 0; line < l.lineCount; ++line) {
        std::u32string lineText;
        for (const PlacedRun& r : l.runs) {
          if (r.line == line) lineText += DecodeUtf8(r.text);
        }
        ASSERT_FALSE(lineText.empty());
        // A combining mark or vowel sign at the start of a line would be cut off from its base
        // character. For right-to-left text, index 0 is the first character of the leftmost run,
        // since runs are stored in visual order.
        EXPECT_FALSE(ContinuesCluster(lineText[0])) << "a line starts inside a cluster";
        // Closing punctuation has to stay on the line of the character before it, even though
        // Chinese text may otherwise break almost anywhere.
        EXPECT_NE(lineText[0], U'。');
        EXPECT_NE(lineText[0], U'？');
        joined += lineText;
      }
      // Runs come in visual order; compare as multisets of characters.
      std::u32string want = WithoutSpaces(DecodeUtf8(c.text)), got = WithoutSpaces(joined);
      std::sort(want.begin(), want.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, want);
    }
    EXPECT_EQ(Lay(c.text, 24, wide + 10).lineCount, 1);
    // Three lines a quarter as wide as the text could hold only three quarters of it, so at least
    // four are needed.
    EXPECT_GE(Lay(c.text, 24, wide / 4).lineCount, 4);
  }
}

// Three line breaks make four lines, the empty one between "Dry" and "Cut" included. The last run
// is "Cut" on the fourth line, so its y shows whether the spacing adds up over the lines above it.
TEST(TextLayout, HardBreaksAndLineSpacing) {
  TextLayoutOptions opt;
  opt.pixelSize = 20;
  TextLayout one = LayoutText(FontCatalog::Shared(), "Wash\nDry\n\nCut", opt);
  EXPECT_EQ(one.lineCount, 4);
  opt.lineSpacing = 2;
  TextLayout two = LayoutText(FontCatalog::Shared(), "Wash\nDry\n\nCut", opt);
  EXPECT_EQ(two.lineCount, 4);
  EXPECT_GT(two.textHeight, one.textHeight * 17 / 10);
  // The factor is 1.7 and not 2 because offsets that do not scale with the spacing may be part of
  // the position.
  EXPECT_GT(two.runs.back().y, one.runs.back().y * 17 / 10);
}

TEST(TextLayout, AlignsLinesInTheBox) {
  struct Case {
    HAlign h;
    VAlign v;
  } cases[] = {
      {HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
  for (const Case& c : cases) {
    TextLayoutOptions opt;
    opt.pixelSize = 20;
    opt.wrapWidth = 400;
    opt.boxHeight = 200;
    opt.align = c.h;
    opt.valign = c.v;
    TextLayout l = LayoutText(FontCatalog::Shared(), "Salon", opt);
    ASSERT_EQ(l.runs.size(), 1u);
    const PlacedRun& r = l.runs[0];
    EXPECT_EQ(l.width, 400);
    EXPECT_EQ(l.height, 200);
    // The free space goes wholly after the text, half on each side, or wholly before it. A run 60
    // pixels wide in the 400 box leaves 340, so x is 0, 170 or 340.
    int slackX = 400 - r.width, slackY = 200 - l.textHeight;
    int wantX = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? slackX / 2 : slackX;
    int top = c.v == VAlign::Top ? 0 : c.v == VAlign::Middle ? slackY / 2 : slackY;
    EXPECT_EQ(r.x, wantX);
    EXPECT_NEAR(r.y, top, 2);
    SurfacePtr image = RenderText(l);
    ASSERT_TRUE(image);
    Ink ink = InkOf(*image);
    // Checks the rendered picture as well as the numbers: the ink has to lie within the columns
    // the run claims.
    EXPECT_GE(ink.minX, wantX);
    EXPECT_LE(ink.maxX, wantX + r.width);
  }
}

TEST(TextLayout, RendersRunColoursOnTransparent) {
  std::vector<TextSpan> spans = {{"Red ", {}}, {"Blue", {}}};
  spans[0].style.color = Color(1, 0, 0);
  // Only the first span has a colour of its own; "Blue" has none and takes baseColor.
  spans[0].style.hasColor = true;
  TextLayoutOptions opt;
  opt.pixelSize = 40;
  opt.baseColor = Color(0, 0, 1);
  TextLayout l = LayoutText(FontCatalog::Shared(), spans, opt);
  SurfacePtr image = RenderText(l);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  // The second run's left edge separates the colours: red is expected before it and blue from it
  // onwards, and a pixel on the wrong side counts as other.
  int split = l.runs[1].x;
  int red = 0, blue = 0, other = 0;
  for (int y = 0; y < image->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    for (int x = 0; x < image->w; ++x) {
      const Uint8* p = row + x * 4;
      // Fully transparent pixels are skipped, as their colour is not visible. On soft glyph edges
      // just the alpha may vary: the colour must stay at full 255, so premultiplied or blended
      // values would count as other.
      if (p[3] == 0) continue;
      bool isRed = p[0] == 255 && p[1] == 0 && p[2] == 0, isBlue = p[0] == 0 && p[1] == 0 && p[2] == 255;
      (x < split && isRed ? red : x >= split && isBlue ? blue : other)++;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
  EXPECT_EQ(other, 0);
}

// Without a usable font the layout comes back empty instead of failing, rendering it gives no
// picture, and the problem is logged once.
TEST(TextLayout, NoFontsGivesAnEmptyLayout) {
  testing_support::LogCapture log;
  FontCatalog none;
  none.SetSearchDirs({"/nonexistent/fonts"});
  TextLayoutOptions opt;
  opt.wrapWidth = 100;
  TextLayout l = LayoutText(none, "Settings", opt);
  EXPECT_TRUE(l.runs.empty());
  EXPECT_EQ(l.textWidth, 0);
  EXPECT_FALSE(RenderText(l));
  EXPECT_EQ(log.Count("no font file", LogLevel::Error), 1);
}

// Random bytes, marks and mixed scripts, wrapped into tiny boxes: no crash, no lost characters.
TEST(TextLayout, SurvivesArbitraryInput) {
  // The fixed seed makes every run use the same texts, so the round number printed on failure is
  // enough to reproduce a case.
  std::mt19937 rng(7);
  // Besides letters of several scripts, the pool holds marks that attach to a preceding character,
  // a zero-width joiner, a tab and a line break, so marks also turn up with no base before them.
  const std::u32string pool = U"aZ 1\u0301\u094D\u0E31سשस设ゲ설.。(\t\u200D\n";
  for (int round = 0; round < 200; ++round) {
    std::string text;
    int n = static_cast<int>(rng() % 24);
    for (int i = 0; i < n; ++i) {
      // About one item in five is a raw byte, which mostly yields malformed UTF-8.
      if (rng() % 5 == 0) {
        text.push_back(static_cast<char>(rng() % 256));
      } else {
        AppendUtf8(text, pool[rng() % pool.size()]);
      }
    }
    // Widths run from 0 to 39 pixels at size 16: 0 turns wrapping off, and the smallest boxes are
    // narrower than a single glyph, where the layout must still place the character and move on.
    TextLayout l = Lay(text, 16, static_cast<int>(rng() % 40));
    int chars = 0;
    for (const PlacedRun& r : l.runs) chars += static_cast<int>(WithoutSpaces(DecodeUtf8(r.text)).size());
    int want = 0;
    // Spaces, control characters and DEL are not expected in the runs. A malformed byte counts as
    // one character, because decoding turns it into U+FFFD.
    for (char32_t cp : DecodeUtf8(text)) want += !IsSpace(cp) && cp >= 0x20 && cp != 0x7F;
    EXPECT_EQ(chars, want) << round;
    // The picture is not examined; rendering just has to get through whatever the layout produced,
    // an empty one included.
    RenderText(l);
  }
}

}  // namespace
