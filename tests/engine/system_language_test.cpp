/*
 * Checks the mapping from ISO language code and region to a number: "iw" gives the same 17 as
 * "he", "zh" splits by region into 40 and 41, and unknown or empty codes give 43.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, IsoCodesMapToThePlatformNumbers) {
  struct Case {
    const char* iso;
    const char* region;
    int number;
  };
  const Case cases[] = {
      {"af", "", 0},    {"ar", "", 1},    {"en", "US", 10}, {"de", "AT", 15}, {"he", "", 17}, {"iw", "", 17},
      {"nb", "", 26},   {"pt", "BR", 28}, {"ru", "", 30},   {"es", "MX", 34}, {"uk", "", 38}, {"zh", "", 40},
      {"zh", "CN", 40}, {"zh", "TW", 41}, {"zh", "HK", 41}, {"hi", "IN", 42}, {"xx", "", 43}, {"", "", 43}};
  for (const Case& c : cases)
    EXPECT_EQ(engine::SystemLanguageNumber(c.iso, c.region), c.number) << c.iso << c.region;
}

}  // namespace
