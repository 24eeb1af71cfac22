/*
 * Feeds client layouts as JSON to ClientStartLooks and checks the look records that come out.
 * Clients wraps the entries in a document that also lists the strand forms, and kLily is a sound
 * entry that the second test breaks one field at a time by text replacement. The last test loads
 * the game's own client data and checks its ranges and a silent log.
 */
#include "game/characters/client_start_looks.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

using engine::Color;

namespace {

// The order of the forms matters, because a form's index picks its iron: wavy is at 1 and becomes
// hair_iron_1, spiral is at 4 and becomes hair_iron_4.
RecordJson Clients(const std::string& clients) {
  return RecordJson::parse(
      R"({"strand":{"forms":["straight","wavy","curly","zigzag","spiral"]},"clients":[)" + clients + "]}");
}

const char* kLily =
    R"({"id":0,"name":"Lily","hair_colour":"#8e5b3f","lash_style":2,"parts":{"nose":{}},)"
    R"("start_colours":{"lips":"#f2899c","cheeks":"#ff9aa6","brows":"#6e4434","eyelids":"#f6cfb0","iris":"#8a5a3a"},)"
    R"("strands":[{"root":[-0.155,0.19],"angle":-4.0,"length":1.363,"stage":3,"form":"wavy","wet":false,"flip":-1,"depth":1},)"
    R"({"root":[0,0],"angle":90,"length":0.5,"stage":1,"form":"spiral","wet":false,"flip":1,"depth":0}]})";

TEST(ClientStartLooks, LayoutEntriesBecomeStrandRecords) {
  testing_support::LogCapture log;
  std::vector<S_UsedCharacterInfo> looks = ClientStartLooks(Clients(kLily), "clients.json");
  ASSERT_EQ(looks.size(), 1u);
  const S_UsedCharacterInfo& lily = looks[0];
  EXPECT_FALSE(lily.m_used);
  EXPECT_EQ(lily.s_tail.m_idTail, -1);
  EXPECT_EQ(lily.m_idYelashes, 2);
  EXPECT_EQ(lily.m_colorLipstick, Color::FromHex("#f2899c"));
  EXPECT_EQ(lily.m_colorBruchCheeks, Color::FromHex("#ff9aa6"));
  EXPECT_EQ(lily.m_colorBrow, Color::FromHex("#6e4434"));
  EXPECT_EQ(lily.m_colorBrushEylids, Color::FromHex("#f6cfb0"));
  EXPECT_EQ(lily.m_colorPupil, Color::FromHex("#8a5a3a"));
  ASSERT_EQ(lily.l_allHair.size(), 2u);
  const S_HairStartPosInfo& front = lily.l_allHair[1];
  EXPECT_EQ(lily.l_allHair[0].e_hairForm, E_Instrument::hair_iron_1);
  EXPECT_EQ(front.e_hairForm, E_Instrument::hair_iron_4);
  // The entry's flip of -1 ends up here and its depth of 1 in m_zPosStart.
  EXPECT_EQ(lily.l_allHair[0].m_startParentSize, -1);
  EXPECT_EQ(lily.l_allHair[0].m_startSize, 1.363f);
  EXPECT_EQ(lily.l_allHair[0].m_zPosStart, 1.0f);
  EXPECT_EQ(front.m_zPosStart, 0.0f);
  EXPECT_EQ(front.mc_color, Color::FromHex("#8e5b3f"));
  EXPECT_EQ(front.m_idGradient, 0);
  // 90 degrees counter-clockwise about the view axis: the pivot's +x turns to +y.
  engine::Vec3 x = front.m_startRotation * engine::Vec3(1, 0, 0);
  // A quarter turn in floats does not give an exact 0 and 1, hence the small tolerance.
  EXPECT_NEAR(x.x, 0, 1e-6);
  EXPECT_NEAR(x.y, 1, 1e-6);
  EXPECT_EQ(log.Count(""), 0);
}

TEST(ClientStartLooks, AClientWithABadFieldIsLoggedAndKeepsHerPlace) {
  struct Case {
    std::string client;
    std::string message;
  };
  std::string lily = kLily;
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = lily;
    // Replaces the first match only. The text must occur in kLily: otherwise find returns npos and
    // replace throws.
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const Case cases[] = {
      {with("\"angle\":90", "\"angle\":\"up\""), "clients[1].strands[1].angle: expected a number"},
      {with("\"form\":\"spiral\"", "\"form\":\"frizzy\""),
       "clients[1].strands: entry 1 has the form \"frizzy\""},
      {with("#8e5b3f", "brown"), "clients[1].hair_colour: expected a colour"},
      {with("\"iris\":\"#8a5a3a\"", "\"iris\":\"#8a5a3z\""),
       "clients[1].start_colours.iris: expected a colour"},
      {"[]", "clients[1]: expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    testing_support::LogCapture log;
    std::vector<S_UsedCharacterInfo> looks =
        ClientStartLooks(Clients(lily + "," + c.client + "," + lily), "c.json");
    // The broken client sits between two sound ones and leaves an empty look behind, so every
    // index still equals the client's place in the list. Dropping her would give the last client
    // the wrong id.
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_TRUE(looks[1].l_allHair.empty());
    EXPECT_EQ(looks[2].l_allHair.size(), 2u);
    EXPECT_EQ(log.Count("c.json: " + c.message), 1) << testing::PrintToString(log.lines());
  }
}

TEST(ClientStartLooks, TheGamesClientsLoadCleanly) {
  testing_support::LogCapture log;
  std::vector<S_UsedCharacterInfo> looks = LoadClientStartLooks();
  EXPECT_GE(looks.size(), 2u);
  for (const S_UsedCharacterInfo& look : looks) {
    EXPECT_GE(look.l_allHair.size(), 20u);
    for (const S_HairStartPosInfo& s : look.l_allHair) {
      // Comparing by order relies on the five irons following one another in the enum.
      EXPECT_GE(s.e_hairForm, E_Instrument::hair_iron_0);
      EXPECT_LE(s.e_hairForm, E_Instrument::hair_iron_4);
      EXPECT_TRUE(s.m_startParentSize == 1 || s.m_startParentSize == -1);
      EXPECT_GE(s.m_startSize, 0.3f);
      EXPECT_LE(s.m_startSize, 2.0f);
    }
  }
  EXPECT_EQ(log.Count(""), 0) << testing::PrintToString(log.lines());
}

}  // namespace
