/*
 * Checks that a character's look survives being saved as one line of JSON and read again. Most
 * tests build a look, turn it into text with LookToLine and give that to LookFromText, then
 * compare the fields, the bits of the floats or the reported faults. Others feed hand-made or
 * damaged text to fix what the reader tolerates: absent keys, unknown keys, several lines, a line
 * cut short and fields of the wrong kind. The last test takes the colour records through
 * RecordReader directly. Everything stays in memory, and each test builds its own data.
 */
#include "game/characters/look_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "game/characters/s_color_info.h"
#include "game/characters/s_color_info_pupil.h"
#include "look_samples.h"
#include "support/log_capture.h"

using engine::Color;

namespace {

LookRead RoundTrip(const S_UsedCharacterInfo& info) {
  return LookFromText(LookToLine(info));
}

// Pins the exact text, so a renamed key, a changed key order or another number style fails here
// even if reader and writer still agree with each other. Float fields keep a decimal point (-1
// becomes -1.0), while integer fields such as m_startParentSize do not.
TEST(LookFile, OneLineWithTheFieldsInOrderAndNoSpaces) {
  S_UsedCharacterInfo info;
  info.m_used = true;
  // The quaternion constructor takes w first, so (1, 0, 0, 0) is no rotation and is written with w
  // last, as x 0, y 0, z 0, w 1.
  info.l_allHair.push_back(
      {E_Instrument::hair_iron_1, engine::Quat(1, 0, 0, 0), -1, 0.8f, -1, Color(1, 0.5f, 0.25f, 1), 2});
  info.s_tail = S_TailInfoUsed(1, {8}, {0}, {Color(0, 0, 0, 1)}, {1.5f}, {-10});
  info.m_colorLipstick = Color(0.1f, 0.2f, 0.3f, 0.4f);
  info.s_hats.l_info.push_back({3, {"Sprite/Hats/hat_3"}, {{0, 0.25f, -1}}, 0, 1});
  // The text of a colour nobody set: alpha is 0 too, not 1.
  const std::string zero = R"({"r":0.0,"g":0.0,"b":0.0,"a":0.0})";
  const std::string none = R"({"l_info":[]})";
  EXPECT_EQ(
      LookToLine(info),
      R"({"m_used":true,"l_allHair":[{"e_hairForm":9,"m_startRotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
      R"("m_startParentSize":-1,"m_startSize":0.8,"m_zPosStart":-1.0,)"
      R"("mc_color":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},"m_idGradient":2}],)"
      R"("s_tail":{"m_idTail":1,"m_idFormTail":[8],"m_idGradientTail":[0],)"
      R"("m_colorTail":[{"r":0.0,"g":0.0,"b":0.0,"a":1.0}],"m_scaleTail":[1.5],"m_rotateTail":[-10.0]},)"
      R"("m_colorLipstick":{"r":0.1,"g":0.2,"b":0.3,"a":0.4},"m_colorBruchCheeks":)" +
          zero + R"(,"m_idYelashes":0,"m_colorBrow":)" + zero + R"(,"m_colorBrushEylids":)" + zero +
          R"(,"m_colorPupil":)" + zero + R"(,"m_idPupil":0,"s_stick":)" + none + R"(,"s_glasses":)" + none +
          R"(,"s_hats":{"l_info":[{"m_usedId":3,"l_path":["Sprite/Hats/hat_3"],)"
          R"("l_usedPos":[{"x":0.0,"y":0.25,"z":-1.0}],"m_rotate":0.0,"m_scale":1.0}]},"s_earrings":)" +
          none + R"(,"s_jewelry":)" + none + R"(,"s_dress":)" + none + R"(,"s_pants":)" + none + "}");
  EXPECT_EQ(LookFileName(12), "Section_12.json");
}

TEST(LookFile, AWorkedLookReadsBackFieldByField) {
  const S_UsedCharacterInfo look = looks::WorkedLook(12, 3);
  LookRead read = RoundTrip(look);
  ASSERT_TRUE(read.ok()) << read.Describe();
  const S_UsedCharacterInfo& back = read.info;
  EXPECT_EQ(back.m_used, look.m_used);
  ASSERT_EQ(back.l_allHair.size(), look.l_allHair.size());
  // The size check above must stop the test on a mismatch, because this loop indexes both lists by
  // the count of the original.
  for (size_t i = 0; i < look.l_allHair.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.l_allHair[i].e_hairForm, look.l_allHair[i].e_hairForm);
    EXPECT_EQ(back.l_allHair[i].m_startRotation, look.l_allHair[i].m_startRotation);
    EXPECT_EQ(back.l_allHair[i].m_startParentSize, look.l_allHair[i].m_startParentSize);
    EXPECT_EQ(back.l_allHair[i].m_startSize, look.l_allHair[i].m_startSize);
    EXPECT_EQ(back.l_allHair[i].m_zPosStart, look.l_allHair[i].m_zPosStart);
    EXPECT_EQ(back.l_allHair[i].mc_color, look.l_allHair[i].mc_color);
    EXPECT_EQ(back.l_allHair[i].m_idGradient, look.l_allHair[i].m_idGradient);
  }
  EXPECT_EQ(back.s_tail, look.s_tail);
  EXPECT_EQ(back.m_colorLipstick, look.m_colorLipstick);
  EXPECT_EQ(back.m_colorBruchCheeks, look.m_colorBruchCheeks);
  EXPECT_EQ(back.m_idYelashes, look.m_idYelashes);
  EXPECT_EQ(back.m_colorBrow, look.m_colorBrow);
  EXPECT_EQ(back.m_colorBrushEylids, look.m_colorBrushEylids);
  EXPECT_EQ(back.m_colorPupil, look.m_colorPupil);
  EXPECT_EQ(back.m_idPupil, look.m_idPupil);
  EXPECT_EQ(back.s_stick, look.s_stick);
  EXPECT_EQ(back.s_glasses, look.s_glasses);
  EXPECT_EQ(back.s_hats, look.s_hats);
  EXPECT_EQ(back.s_earrings, look.s_earrings);
  EXPECT_EQ(back.s_jewelry, look.s_jewelry);
  EXPECT_EQ(back.s_dress, look.s_dress);
  EXPECT_EQ(back.s_pants, look.s_pants);
  // The checks above name the field that differs; this one compares the two looks as a whole.
  EXPECT_EQ(back, look);
  EXPECT_EQ(LookToLine(back), LookToLine(look));
  // The reader treats each line as a separate look, so a line break inside the text would split
  // one look in two.
  EXPECT_EQ(LookToLine(look).find('\n'), std::string::npos);
}

TEST(LookFile, FloatsComeBackBitForBitInTheirShortestText) {
  // Edge values of the float range: negative zero, the smallest denormal, both ends of the normal
  // range, 2^24 - 1, and neighbours one step from a round number. The final -1e-38f is denormal as
  // well, being smaller in magnitude than FLT_MIN (about 1.18e-38).
  const float cases[] = {0.8f, 1.0f / 3, -0.0f, std::numeric_limits<float>::denorm_min(), FLT_MIN, FLT_MAX,
                         -FLT_MAX, 16777215.0f, std::nextafter(1.0f, 2.0f), std::nextafter(0.1f, 0.0f),
                         123456.789f,
                         0x1.5c87fap-84f,  // the one float whose shortest text, read as a double,
                                           // rounds to its neighbour
                         -1e-38f};
  for (float f : cases) {
    SCOPED_TRACE(f);
    S_UsedCharacterInfo info;
    info.l_allHair.push_back({});
    info.l_allHair[0].m_startSize = f;
    info.l_allHair[0].mc_color.g = f;
    info.s_tail = S_TailInfoUsed(1, {8}, {0}, {Color()}, {f}, {f});
    LookRead read = RoundTrip(info);
    ASSERT_TRUE(read.ok()) << read.Describe();
    // Compares bits because == holds -0.0f and 0.0f equal, so a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.info.l_allHair[0].m_startSize),
              std::bit_cast<std::uint32_t>(f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.info.l_allHair[0].mc_color.g),
              std::bit_cast<std::uint32_t>(f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.info.s_tail.m_scaleTail[0]), std::bit_cast<std::uint32_t>(f));
  }
  S_UsedCharacterInfo info;
  // One third must come out as 0.33333334, the shortest text that gives the same float, and not as
  // the longer digits of its value as a double.
  info.m_colorBrow = Color(0.8f, 0.1f, 1.0f / 3, 1);
  EXPECT_NE(LookToLine(info).find(R"("m_colorBrow":{"r":0.8,"g":0.1,"b":0.33333334,"a":1.0})"),
            std::string::npos);
}

TEST(LookFile, FloatsThatAreNotNumbersAreWrittenAsZeroSoTheFileStillLoads) {
  testing_support::LogCapture log;
  S_UsedCharacterInfo info = looks::WorkedLook(3, 1);
  // JSON has no number for NaN or infinity. Each becomes 0.0 and logs its own error, hence the
  // count of 2 below, and the neighbouring strand must come through unchanged.
  info.l_allHair[1].m_startSize = std::numeric_limits<float>::quiet_NaN();
  info.s_tail.m_rotateTail[0] = -std::numeric_limits<float>::infinity();
  LookRead read = RoundTrip(info);
  ASSERT_TRUE(read.ok()) << read.Describe();
  EXPECT_EQ(read.info.l_allHair[1].m_startSize, 0.0f);
  EXPECT_EQ(read.info.s_tail.m_rotateTail[0], 0.0f);
  EXPECT_EQ(read.info.l_allHair[2], info.l_allHair[2]);
  EXPECT_EQ(log.Count("not a number", engine::LogLevel::Error), 2);
}

TEST(LookFile, MissingKeysTakeDefaultsAndUnknownKeysAreIgnored) {
  LookRead read =
      LookFromText(R"({"future":{"a":[1,2]},"m_idPupil":2,"l_allHair":[{"m_startSize":1,"shine":0.5,)"
                   R"("mc_color":{"r":0.5,"hue":3}}],"s_tail":{"m_idTail":-1,"extra":null}})");
  ASSERT_TRUE(read.ok()) << read.Describe();
  EXPECT_EQ(read.info.m_idPupil, 2);
  EXPECT_FALSE(read.info.m_used);
  ASSERT_EQ(read.info.l_allHair.size(), 1u);
  EXPECT_EQ(read.info.l_allHair[0].m_startSize, 1.0f);  // a whole number reads as a float
  // Defaults also apply inside a nested record: r is read, the unknown hue is skipped, and the
  // absent g, b and a stay 0.
  EXPECT_EQ(read.info.l_allHair[0].mc_color, Color(0.5f, 0, 0, 0));
  EXPECT_EQ(read.info.l_allHair[0].m_startRotation, engine::Quat(1, 0, 0, 0));
  EXPECT_EQ(read.info.s_tail.m_idTail, -1);
  EXPECT_TRUE(read.info.s_dress.l_info.empty());
}

TEST(LookFile, TheLastOfSeveralLinesIsTheLook) {
  S_UsedCharacterInfo first = looks::StartLook(2, 0), last = looks::WorkedLook(2, 5);
  // Windows line ends, a blank line between the looks and a trailing line break must not count as
  // looks.
  LookRead read = LookFromText(LookToLine(first) + "\r\n\n" + LookToLine(last) + "\r\n");
  ASSERT_TRUE(read.ok()) << read.Describe();
  EXPECT_EQ(read.info, last);

  // An older line is not read at all; a last line cut short leaves the newest whole one as the look.
  read = LookFromText(LookToLine(first) + "\n{\"m_used\":1}\n" + LookToLine(last));
  ASSERT_TRUE(read.ok()) << read.Describe();
  EXPECT_EQ(read.info, last);
  const std::string whole = LookToLine(last);
  read = LookFromText(LookToLine(first) + "\n" + whole + "\n" + whole.substr(0, whole.size() / 2));
  EXPECT_TRUE(read.readable);
  EXPECT_EQ(read.info, last);
  EXPECT_EQ(read.Describe(), "line 3: not valid JSON");
}

// How far a fault reaches depends on the field. A bad yelash id falls back alone: base has 1 (seed
// 1 % 4), the file's look had 3, so 1 is expected. A bad red channel takes the whole colour from
// the same strand of the base, so alpha is 1 and not the worked 0.25, while the rest of that
// strand is still read.
TEST(LookFile, EachBadFieldKeepsItsBaseValueAndTheRestIsRead) {
  const S_UsedCharacterInfo base = looks::StartLook(3, 1);
  RecordJson j = ToJson(looks::WorkedLook(3, 4));
  j["m_idYelashes"] = "three";
  j["l_allHair"][1]["mc_color"]["r"] = nullptr;
  // One angle against three forms, gradients, colours and scales: the lists of a tail must match
  // in length, and a mismatch drops the whole tail in favour of the base's.
  j["s_tail"]["m_rotateTail"] = RecordJson::array({1});
  LookRead read = LookFromText(DumpLine(j), base);
  ASSERT_TRUE(read.readable);
  ASSERT_EQ(read.faults.size(), 3u);
  // Faults come in the order the fields are read, which is why the yelashes, damaged first above,
  // are listed last.
  EXPECT_EQ(read.faults[0].field, "l_allHair[1].mc_color.r");
  EXPECT_EQ(read.faults[1].field, "s_tail.m_rotateTail");
  EXPECT_EQ(read.faults[2].field, "m_idYelashes");
  S_UsedCharacterInfo expected = looks::WorkedLook(3, 4);
  expected.m_idYelashes = base.m_idYelashes;
  expected.l_allHair[1].mc_color = base.l_allHair[1].mc_color;
  expected.s_tail = base.s_tail;
  EXPECT_EQ(read.info, expected);
}

TEST(ColorInfo, StartColoursByClientAndRoundTrip) {
  testing_support::LogCapture log;
  S_ColorInfo lips;
  lips.m_startColor = {Color(1, 0, 0, 1), Color(0.5f, 1.0f / 3, 0, 1)};
  // Asking for a start colour also makes it the current colour, as the next check shows. Client 2
  // is past the end of the two-entry list, so that call leaves the current colour in place and
  // logs the miss.
  EXPECT_EQ(lips.f_GetStartColor(1), Color(0.5f, 1.0f / 3, 0, 1));
  EXPECT_EQ(lips.f_GetColor(), Color(0.5f, 1.0f / 3, 0, 1));
  EXPECT_EQ(lips.f_GetStartColor(2), Color(0.5f, 1.0f / 3, 0, 1));  // no such client: kept
  EXPECT_EQ(log.Count("no start colour for client 2"), 1);
  // Moves the current colour away from both start colours, so the round trip below has to carry it
  // separately.
  lips.f_SetColor(Color(0, 0, 1, 0.5f));

  S_ColorInfoPupil lens;
  lens.s_colorInfo = lips;
  lens.ms_pupilSprite = {"Sprite/Pupil/pupil_0", "Sprite/Pupil/pupil_1"};
  lens.f_SetPupil(1);
  EXPECT_EQ(lens.f_GetPupil(1), "Sprite/Pupil/pupil_1");
  EXPECT_EQ(lens.f_GetPupil(-1), "");

  RecordReader reader;
  S_ColorInfoPupil back;
  reader.ReadRecord(RecordJson::parse(DumpLine(ToJson(lens))), back);
  ASSERT_TRUE(reader.ok()) << reader.field() << ": " << reader.problem();
  EXPECT_EQ(back, lens);

  // The same reader is used again after a good read. Entry 0 passes although it has just one
  // channel; entry 1 is a string, and the reported path carries its index.
  reader.ReadRecord(RecordJson::parse(R"({"s_colorInfo":{"m_startColor":[{"r":1},"red"]}})"), back);
  EXPECT_EQ(reader.field(), "s_colorInfo.m_startColor[1]");
  EXPECT_EQ(reader.problem(), "expected an object");
}

}  // namespace
