// The JSON reader: defaults for missing and bad fields, one warning form, paths into records, and the
// keep-only mode that stops at the first fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "support/log_capture.h"

using engine::JsonReader;
using nlohmann::json;
using testing_support::LogCapture;

namespace {

// Shared by the tests that read single fields. It mixes good values with ones that fail in one
// particular way: 1e300 is valid JSON but far above the largest float (about 3.4e38), and "mixed"
// holds a number at index 1.
const json kData = json::parse(R"({
  "at": [1.5, -2], "big": 1e300, "n": 7, "neg": -3, "name": "towel", "on": true,
  "tint": "#ff000080", "rgba": {"r": 0.5, "g": 0.25, "b": 0, "a": 1},
  "list": ["a", "b"], "mixed": ["a", 2], "part": {"size": 2}, "nothing": null
})");

TEST(JsonReaderTest, GoodFieldsReadAndMissingOnesKeepTheirDefaultsQuietly) {
  LogCapture log;
  JsonReader in("scene.json");
  EXPECT_EQ(in.Pair(kData, "at", {0, 0}), engine::Vec2(1.5f, -2.0f));
  EXPECT_EQ(in.Int(kData, "n", 0), 7);
  EXPECT_EQ(in.Text(kData, "name", ""), "towel");
  EXPECT_TRUE(in.Bool(kData, "on", false));
  // The alpha is the last pair of digits: 80 in hex is 128, so the value is 128 / 255.
  EXPECT_FLOAT_EQ(in.Colour(kData, "tint", engine::Color::White()).a, 128 / 255.0f);
  engine::Color c;
  // Read fills a variable in place, so the value it already holds is its default.
  in.Read(kData, "rgba", c);
  EXPECT_FLOAT_EQ(c.g, 0.25f);
  EXPECT_EQ(in.Texts(kData, "list", {}), (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(in.Number(in.Section(kData, "part"), "size", 0), 2);
  EXPECT_EQ(in.Number(kData, "absent", 4.5f), 4.5f);
  EXPECT_EQ(in.Number(kData, "nothing", 4.5f), 4.5f);  // null reads as missing
  EXPECT_TRUE(in.clean());
  EXPECT_TRUE(log.lines().empty());
}

// Each bad field: its default comes back and one warning names file, key, what was expected and the
// default used.
TEST(JsonReaderTest, ABadFieldKeepsItsDefaultAndIsToldInOneForm) {
  struct Case {
    const char* what;
    std::function<void(JsonReader&)> read;
    const char* line;
  };
  // Section returns the nested object alone, so a fault found under it names just 'size'. Part
  // returns a reader that remembers where it stands, so the same fault is told as 'part.size'.
  const std::vector<Case> cases = {
      {"text as number", [](JsonReader& r) { EXPECT_EQ(r.Number(kData, "name", 1.5f), 1.5f); },
       "scene.json: 'name' expected a number; using 1.5"},
      {"too big for a float", [](JsonReader& r) { EXPECT_EQ(r.Number(kData, "big", 2), 2); },
       "scene.json: 'big' expected a number a float can hold; using 2"},
      {"out of range", [](JsonReader& r) { EXPECT_EQ(r.Int(kData, "neg", 1, 0, 9), 1); },
       "scene.json: 'neg' expected a whole number from 0 to 9; using 1"},
      {"not a pair",
       [](JsonReader& r) {
         EXPECT_EQ(r.Pair(kData, "n", {3, 4}), engine::Vec2(3, 4));
       },
       "scene.json: 'n' expected a pair of numbers; using (3, 4)"},
      {"not text", [](JsonReader& r) { EXPECT_EQ(r.Text(kData, "on", "x"), "x"); },
       "scene.json: 'on' expected text; using \"x\""},
      {"list with a number", [](JsonReader& r) { EXPECT_EQ(r.Texts(kData, "mixed", {"z"}).size(), 1u); },
       "scene.json: 'mixed[1]' expected text; using \"\""},
      {"not an object", [](JsonReader& r) { EXPECT_TRUE(r.Section(kData, "list").empty()); },
       "scene.json: 'list' expected an object; using an empty one"},
      {"nested", [](JsonReader& r) { r.Text(r.Section(kData, "part"), "size", "s"); },
       "scene.json: 'size' expected text; using \"s\""},
      {"in a part", [](JsonReader& r) { EXPECT_EQ(r.Part(kData, "part").Text("size", "s"), "s"); },
       "scene.json: 'part.size' expected text; using \"s\""},
  };
  // Each case gets its own reader and log, so one fault and one line are exactly what that case
  // caused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    JsonReader in("scene.json");
    c.read(in);
    EXPECT_EQ(in.faults(), 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
  }
}

// The initial values double as defaults: a bad field leaves them standing, and the fault text
// quotes them ("using 1").
struct Strand {
  float length = 1;
  int form = 0;
};
void from_json(const json& j, Strand& s, JsonReader& r) {
  r.Read(j, "length", s.length);
  r.Read(j, "form", s.form, 0, 4);
}
struct Look {
  std::vector<Strand> strands;
  std::string name = "new";
};
// Reading the list runs the Strand overload for each element, which is where a path such as
// strands[1].length comes from.
void from_json(const json& j, Look& l, JsonReader& r) {
  r.Read(j, "strands", l.strands);
  r.Read(j, "name", l.name);
}

// The first strand is good and the second fails at its length, so neither its form 9 nor the
// number in "name" is counted. The good first strand is dropped as well, because the list is
// assigned only when all of it was read.
TEST(JsonReaderTest, KeepModeNamesTheFirstFaultsPathAndStopsThere) {
  LogCapture log;
  const json saved = json::parse(R"({"strands": [{"length": 2}, {"length": "long", "form": 9}], "name": 3})");
  JsonReader r("Section_3.json", JsonReader::kKeep);
  r.StopAtFirstFault();
  Look look;
  r.ReadValue(saved, look);
  EXPECT_EQ(r.firstField(), "strands[1].length");
  EXPECT_EQ(r.faults(), 1);           // nothing read after the first fault
  EXPECT_TRUE(look.strands.empty());  // a list is taken whole or not at all
  EXPECT_EQ(look.name, "new");
  EXPECT_EQ(r.Describe(), "Section_3.json: 'strands[1].length' expected a number; using 1");
  EXPECT_TRUE(log.lines().empty());  // the caller decides what to tell
}

// Without StopAtFirstFault the reader goes on after form 9 and also meets the number in "name".
// Describe spells out the first fault and only counts the others, hence "1 more fault".
TEST(JsonReaderTest, KeepModeWithoutStoppingCountsEveryFault) {
  const json saved = json::parse(R"({"strands": [{"form": 9}], "name": 3})");
  JsonReader r("answer", JsonReader::kKeep);
  Look look;
  r.ReadValue(saved, look);
  EXPECT_EQ(r.faults(), 2);
  EXPECT_EQ(r.Describe(),
            "answer: 'strands[0].form' expected a whole number from 0 to 4; using 0 (and 1 more fault)");
}

}  // namespace
