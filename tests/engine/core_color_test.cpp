// Reading HTML colour text: the four hexadecimal forms, and everything else refused without touching the
// result.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/math.h"

using engine::Color;

// Each case starts from the same half-grey colour. A refused text has to return false and also
// leave that grey in place.
TEST(ColorText, TheFourHtmlFormsParseAndAnythingElseIsRefused) {
  struct Case {
    const char* text;
    std::optional<Color> want;
  };
  // In the short forms each digit is doubled, so the 8 in "#f80" reads as 0x88 = 136, while the 80
  // in "#FF8000" is 0x80 = 128. Alpha is 1 when the text has none.
  const Case cases[] = {
      {"#FF8000", Color{1, 128 / 255.0f, 0, 1}},
      {"#ff800080", Color{1, 128 / 255.0f, 0, 128 / 255.0f}},
      {"#f80", Color{1, 136 / 255.0f, 0, 1}},
      {"#f808", Color{1, 136 / 255.0f, 0, 136 / 255.0f}},
      {"#FFFFFF", Color::White()},
      {"FFFFFF", std::nullopt},
      {"#", std::nullopt},
      {"#12345", std::nullopt},
      {"#12G45Z", std::nullopt},
      {"#ff8000 ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color got{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Color::TryParseHtml(c.text, got), c.want.has_value());
    EXPECT_TRUE(engine::SameColor(got, c.want.value_or(Color{0.5f, 0.5f, 0.5f, 0.5f})));
  }
}
