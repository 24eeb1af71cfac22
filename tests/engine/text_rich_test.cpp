// Rich text markup: tags, nesting, escapes and broken markup; link rectangles in the layout.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/rich_text.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Channels are floats from 0 to 1. The half added before the cast rounds to the nearest step, so a
// channel that comes back as 125.99 prints 7e and not 7d. Alpha is not printed, which is why
// #ff000080 is expected as ff0000.
std::string Hex(const Color& c) {
  // Six digits and the terminator need 7 bytes.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", static_cast<int>(c.r * 255 + 0.5f),
                static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
  return buf;
}

// "text{flags}|text{flags}" with b, c=rrggbb, s=scale, a=absolute size, l=link.
std::string Describe(const std::vector<TextSpan>& spans) {
  std::string out;
  for (const TextSpan& s : spans) {
    std::vector<std::string> flags;
    if (s.style.bold) flags.push_back("b");
    if (s.style.hasColor) flags.push_back("c=" + Hex(s.style.color));
    // An absolute size hides the scale, so a span never shows both, and a scale of exactly 1
    // prints nothing.
    if (s.style.absoluteSize > 0)
      flags.push_back(Cat("a=", s.style.absoluteSize));
    else if (s.style.sizeScale != 1)
      flags.push_back(Cat("s=", s.style.sizeScale));
    if (!s.style.link.empty()) flags.push_back("l=" + s.style.link);
    std::string f;
    // The order of the checks above fixes the order of flags in the expected strings.
    for (const std::string& x : flags) f += (f.empty() ? "" : ",") + x;
    out += (out.empty() ? "" : "|") + s.text + "{" + f + "}";
  }
  return out;
}

TEST(TextRich, ParsesTagsAndBrokenMarkup) {
  struct Case {
    const char* markup;
    const char* spans;
    // A rejected tag stays in the text and counts once, so a bad pair gives 2: one for its opening
    // tag and one for its closing tag.
    int warnings;
  } cases[] = {
      {"plain", "plain{}", 0},
      {"a<b>b</b>c", "a{}|b{b}|c{}", 0},
      {"<color=#ff7eb6>pink</color>", "pink{c=ff7eb6}", 0},
      {"<color=#ff000080>half</color>", "half{c=ff0000}", 0},
      {"<size=150%>big</size>", "big{s=1.5}", 0},
      {"<size=40>abs</size>", "abs{a=40}", 0},
      {"<size=40><size=50%>half</size></size>", "half{a=20}", 0},
      {"<link=terms>Terms</link>", "Terms{l=terms}", 0},
      {"<link=\"privacy policy\">P</link>", "P{l=privacy policy}", 0},
      {"<b><color=#00ff00>x</b>y</color>", "x{b,c=00ff00}|y{c=00ff00}", 0},
      {"<b><b>x</b>y</b>z", "x{b}|y{b}|z{}", 0},
      {"&lt;b&gt; &amp; &nbsp;", "<b> & &nbsp;{}", 0},
      {"1 < 2", "1 < 2{}", 0},
      {"<b", "<b{}", 0},
      {"<<b>x</b>", "<{}|x{b}", 0},
      {"<b>unclosed", "unclosed{b}", 1},
      {"</b>stray", "</b>stray{}", 1},
      {"<i>x</i>", "<i>x</i>{}", 2},
      {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>{}", 2},
      {"<color=red>x", "<color=red>x{}", 1},
      {"<size=0>x", "<size=0>x{}", 1},
      {"<size=-5%>x", "<size=-5%>x{}", 1},
      {"<size=1e9>x", "<size=1e9>x{}", 1},
      {"<size=nan>x", "<size=nan>x{}", 1},
      {"<link=>x</link>", "<link=>x</link>{}", 2},
      {"<b=1>x", "<b=1>x{}", 1},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps the warnings of earlier rows out of the count.
    testing_support::LogCapture log;
    EXPECT_EQ(Describe(ParseRichText(c.markup)), c.spans) << c.markup;
    EXPECT_EQ(log.Count("rich text"), c.warnings) << c.markup;
  }
}

TEST(TextRich, BaseStyleAppliesOutsideTags) {
  TextStyle base;
  base.bold = true;
  base.sizeScale = 2;
  // The percentage multiplies the base scale: 2 * 0.5 = 1, which Describe leaves out, so only the
  // bold flag remains on b.
  EXPECT_EQ(Describe(ParseRichText("a<size=50%>b</size>", base)), "a{b,s=2}|b{b}");
}

TEST(TextRich, LinksReportTheirRectanglesOnEveryLine) {
  TextLayoutOptions opt;
  opt.pixelSize = 24;
  // Narrow enough at this pixel size to break the first link across lines, which the rectangle
  // count below relies on.
  opt.wrapWidth = 180;
  std::vector<TextSpan> spans = ParseRichText(
      "Please read the <link=terms>Terms of use of this salon</link> and the <link=policy>Privacy</link>.");
  TextLayout l = LayoutText(FontCatalog::Shared(), spans, opt);
  ASSERT_GE(l.lineCount, 3);

  int termsRects = 0;
  for (const LinkRect& r : l.links) {
    EXPECT_EQ(l.LinkAt(r.x + r.width / 2, r.y + r.height / 2), r.id);
    termsRects += r.id == "terms";
  }
  EXPECT_GE(termsRects, 2);  // the link wraps
  // Every linked run lies inside a rectangle of its link; plain text is not a link.
  for (const PlacedRun& run : l.runs) {
    // Plain runs carry an empty link and LinkAt gives an empty string on a miss, so one comparison
    // covers both kinds of run.
    std::string hit = l.LinkAt(run.x + run.width / 2, run.y + run.height / 2);
    EXPECT_EQ(hit, run.link) << run.text;
  }
  EXPECT_EQ(l.LinkAt(-1, -1), "");
  EXPECT_EQ(l.LinkAt(l.width + 5, 5), "");
}

}  // namespace
