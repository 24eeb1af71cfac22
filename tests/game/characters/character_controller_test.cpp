/*
 * Runs the client roster against real look files in a temporary folder and checks the records in
 * memory, the bytes on disk and the log lines. The fixture builds an engine and a roster over that
 * folder, and Restart() replaces both while the files stay, so a check after it sees what was
 * saved and loaded. Look files are written off the main thread, so the helpers that read a file or
 * ask whether it exists flush the storage first. Most tests put a client in use, make a change and
 * compare her record and her file with an expected look. The damage tests instead place files by
 * hand and restart over them.
 */
#include "game/characters/character_controller.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/storage_system.h"
#include "game/characters/look_file.h"
#include "look_samples.h"
#include "support/flush_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using engine::Color;
using E = E_ScrollChoiseCategory;

namespace {

// The flush comes first because a save may still be queued, and the file would then show the
// previous state. A file that cannot be opened gives nullopt, while an empty file gives an empty
// string.
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  testing_support::FlushStorage();
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Flushes like ReadBytes, so a queued save counts as present and a "no file" answer is not just an
// early look.
bool ExistsOnDisk(const std::filesystem::path& path) {
  testing_support::FlushStorage();
  return std::filesystem::exists(path);
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// can be read by the next one.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Three clients with start layouts of 4, 6 and 5 strands, in a data folder that outlives restarts.
struct RosterTest : ::testing::Test {
  // Declared before the engine, so it is destroyed after it: members go in reverse order, and the
  // folder outlives the storage system that works in it.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Engine> game;
  // Owned by the scene of the current engine. Restart() sets it anew, and a pointer or reference
  // taken from the old roster must not be used afterwards.
  C_CharcaterController* roster = nullptr;
  const std::vector<S_UsedCharacterInfo> start = {looks::StartLook(4, 0), looks::StartLook(6, 1),
                                                  looks::StartLook(5, 2)};

  void SetUp() override { Restart(); }

  // A new run of the game: a new engine and roster that read the files.
  void Restart() {
    // The old engine goes before the new one is built. With the assignment alone, the new engine
    // would be constructed first and two would exist at once.
    game.reset();
    game = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    game->EmplaceSystem<engine::StorageSystem>(dir.Path());
    roster = &game->scene().CreateObject("roster").AddComponent<C_CharcaterController>();
    // The start looks are handed over before the init calls because the start layout's strand
    // count decides whether a saved strand list is accepted. Tests rely on the saved looks being
    // loaded when Restart() returns.
    roster->f_SetStartLooks(start);
    roster->f_Init();
    roster->f_SetInit();
  }

  // Id 0 gives Section_0.json in the test folder.
  std::filesystem::path File(int id) const { return dir / LookFileName(id); }
  // A reference into the roster's own list, not a copy. Copy the record when it has to be compared
  // across a Restart().
  const S_UsedCharacterInfo& Record(int id) const { return roster->s_usedCharacterInfo[id]; }

  // Client `id` as a fresh start leaves her: the start look, not used, no extension, lens 0.
  S_UsedCharacterInfo Fresh(int id) const {
    // Only the extension id differs from the start look: the roster is expected to hold -1 there,
    // whatever the start look carries.
    S_UsedCharacterInfo info = start[id];
    info.s_tail.m_idTail = -1;
    return info;
  }

  // Puts client `id` in use and resets her; returns her fresh look as the next change will leave it
  // marked: worked on.
  S_UsedCharacterInfo PickFreshAndExpectWork(int id) {
    // The id has to be set first, as f_SetNewCharacterInfo resets whichever client is in use.
    // Right after the reset the record still has m_used false; the returned look has it true
    // because the change under test is what sets it.
    roster->m_idCharacter = id;
    roster->f_SetNewCharacterInfo();
    S_UsedCharacterInfo expected = Fresh(id);
    expected.m_used = true;
    return expected;
  }

  // Saved looks of clients 0 and 2 with their start layouts' strand counts.
  S_UsedCharacterInfo Saved(int id) const {
    // Client 0 gets WorkedLook(4, 0) and client 2 gets WorkedLook(5, 2). The counts have to match
    // the start layouts, or loading would put the start strands in place of the saved ones.
    return looks::WorkedLook(static_cast<int>(start[id].l_allHair.size()), id);
  }

  // Names come in no particular order, so sort them before comparing a list. This does not flush,
  // so queued saves may not show yet.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(RosterTest, AMakeoverSurvivesARestartExactly) {
  // Six strands, as in client 1's start layout; another count would not be saved.
  const S_UsedCharacterInfo worked = looks::WorkedLook(6, 4);
  roster->m_idCharacter = 1;
  ASSERT_TRUE(roster->f_NewCaracterReturn(1));
  roster->f_SetNewCharacterInfo();
  roster->f_DoneWorkInstrument(worked.l_allHair, worked.s_tail);
  roster->f_SettItem(E::lipstick, worked.m_colorLipstick);
  // One third has no exact decimal form, so the file must carry enough digits to give the same
  // float back.
  roster->f_SettItem(E::bruchCheeks, Color(0.1f, 0.2f, 1.0f / 3, 0.5f));
  roster->f_SettItem(E::brow, Color(0, 0, 0, 1));
  roster->f_SettItem(E::brushEylids, Color(0.7f, 0.3f, 0.9f, 0.75f));
  roster->f_SettItem(E::lenses, worked.m_colorPupil);
  // f_ChoiseItems takes a category and an item id: 2 sets the lashes to 3, 12 the lenses to 4, 9
  // the dress to 7 and 10 the trousers to 2.
  roster->f_ChoiseItems(2, 3);
  roster->f_ChoiseItems(12, 4);
  roster->f_ChoiseItems(9, 7);
  roster->f_ChoiseItems(10, 2);
  // f_SetNewDecorInfo numbers its categories differently from f_ChoiseItems: here 2 means
  // earrings, there it means lashes.
  roster->f_SetNewDecorInfo(worked.s_glasses.l_info, 0);
  roster->f_SetNewDecorInfo(worked.s_earrings.l_info, 2);
  roster->f_SetNewDecorInfo(worked.s_stick.l_info, 6);
  // A copy, because the restart below destroys the roster that holds the record.
  const S_UsedCharacterInfo before = Record(1);
  ASSERT_EQ(before.l_allHair, worked.l_allHair);
  ASSERT_EQ(before.s_tail, worked.s_tail);

  Restart();
  const S_UsedCharacterInfo& after = Record(1);
  EXPECT_EQ(after.l_allHair, before.l_allHair);
  EXPECT_EQ(after.s_tail, before.s_tail);
  EXPECT_EQ(after.m_colorLipstick, worked.m_colorLipstick);
  EXPECT_EQ(after.m_colorBruchCheeks, Color(0.1f, 0.2f, 1.0f / 3, 0.5f));
  EXPECT_EQ(after.m_colorBrow, Color(0, 0, 0, 1));
  EXPECT_EQ(after.m_colorBrushEylids, Color(0.7f, 0.3f, 0.9f, 0.75f));
  EXPECT_EQ(after.m_colorPupil, worked.m_colorPupil);
  EXPECT_EQ(after.m_idYelashes, 3);
  EXPECT_EQ(after.m_idPupil, 4);
  EXPECT_EQ(after.s_glasses, worked.s_glasses);
  EXPECT_EQ(after.s_earrings, worked.s_earrings);
  EXPECT_EQ(after.s_stick, worked.s_stick);
  // Hats were never touched, so they must come back as the start look has them.
  EXPECT_EQ(after.s_hats, start[1].s_hats);
  // One dress pick fills two entries with the same id, so the second is checked as well.
  ASSERT_EQ(after.s_dress.l_info.size(), 2u);
  EXPECT_EQ(after.s_dress.l_info[1].m_usedId, 7);
  EXPECT_EQ(after.s_pants.l_info[0].m_usedId, 2);
  EXPECT_EQ(after, before);
  EXPECT_FALSE(roster->f_NewCaracterReturn(1));

  EXPECT_EQ(ReadBytes(File(1)), LookToLine(before));  // one line, the whole record
  EXPECT_EQ(Record(0), Fresh(0));
  EXPECT_EQ(Record(2), Fresh(2));
  // Client 0 was never put in use, and loading a client without a file must not create one.
  EXPECT_FALSE(ExistsOnDisk(File(0)));
}

TEST_F(RosterTest, FreshClientsStartAgainUntilWorkedOnAndResetOverwritesTheSavedLook) {
  for (int id = 0; id < 3; ++id) EXPECT_TRUE(roster->f_NewCaracterReturn(id));
  roster->m_idCharacter = 2;
  roster->f_SetNewCharacterInfo();  // picking a fresh client writes her start look
  LookRead saved = LookFromText(ReadBytes(File(2)).value_or(""));
  ASSERT_TRUE(saved.ok()) << saved.Describe();
  EXPECT_EQ(saved.info, Fresh(2));
  EXPECT_FALSE(saved.info.m_used);
  EXPECT_EQ(saved.info.s_tail.m_idTail, -1);
  // A file alone does not end the fresh state; the m_used flag in the record has to be set too.
  EXPECT_TRUE(roster->f_NewCaracterReturn(2));  // reset but not worked on: still fresh

  roster->f_SettItem(E::brow, Color(0.2f, 0.1f, 0, 1));
  EXPECT_FALSE(roster->f_NewCaracterReturn(2));
  Restart();
  EXPECT_FALSE(roster->f_NewCaracterReturn(2));
  EXPECT_TRUE(Record(2).m_used);

  roster->m_idCharacter = 2;
  // Picking a client again starts her over, even one who was worked on: the saved look is replaced
  // at once, before any new change.
  roster->f_SetNewCharacterInfo();
  EXPECT_EQ(ReadBytes(File(2)), LookToLine(Fresh(2)));
  EXPECT_TRUE(roster->f_NewCaracterReturn(2));

  // A worked-on record whose file went missing makes the client fresh again.
  roster->f_SaveCharacterUsed();
  ASSERT_TRUE(Record(2).m_used);
  std::filesystem::remove(File(2));
  // The question itself changes the record. With the file gone it answers true and also clears
  // m_used in memory, which was still true just before.
  EXPECT_TRUE(roster->f_NewCaracterReturn(2));
  EXPECT_FALSE(Record(2).m_used);
}

TEST_F(RosterTest, MakeupColoursGoToTheirFieldsAndEveryPickIsWritten) {
  struct Case {
    E category;
    // A pointer to the colour member, so one loop can set the expected field of any category.
    Color S_UsedCharacterInfo::*field;  // null: nothing stored
  };
  const Case cases[] = {
      {E::lipstick, &S_UsedCharacterInfo::m_colorLipstick},
      {E::bruchCheeks, &S_UsedCharacterInfo::m_colorBruchCheeks},
      {E::brow, &S_UsedCharacterInfo::m_colorBrow},
      {E::brushEylids, &S_UsedCharacterInfo::m_colorBrushEylids},
      {E::lenses, &S_UsedCharacterInfo::m_colorPupil},
      {E::yelashes, nullptr},
      {E::stick, nullptr},
      {E::tail, nullptr},
  };
  const Color picked(0.25f, 0.5f, 1.0f / 3, 0.9f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    // Each round starts from a reset client, so a colour from an earlier round cannot hide a
    // missing or misplaced one.
    S_UsedCharacterInfo expected = PickFreshAndExpectWork(0);
    if (c.field) expected.*c.field = picked;
    // Categories without a colour field still mark the client used and write her file; only the
    // colour goes nowhere.
    roster->f_SettItem(c.category, picked);
    EXPECT_EQ(Record(0), expected);
    EXPECT_EQ(ReadBytes(File(0)), LookToLine(expected));
  }
}

TEST_F(RosterTest, ItemPicksChangeTheirCategoryAndMarkTheClientUsed) {
  // An item with nothing but its id set. A pick is expected to leave the other fields at their
  // defaults, not to keep those of the item it replaces.
  auto alone = [](int id) {
    S_ClothingAndDress item;
    item.m_usedId = id;
    return item;
  };
  struct Case {
    int category;
    std::function<void(S_UsedCharacterInfo&)> change;  // what the pick of item 5 does to the record
  };
  const std::vector<Case> cases = {
      {2, [](S_UsedCharacterInfo& r) { r.m_idYelashes = 5; }},
      {9,
       [&](S_UsedCharacterInfo& r) {
         r.s_dress.l_info = {alone(5), alone(5)};
       }},
      {10, [&](S_UsedCharacterInfo& r) { r.s_pants.l_info = {alone(5)}; }},
      {12, [](S_UsedCharacterInfo& r) { r.m_idPupil = 5; }},
      // Makeup colours, placed items (the item holders report those) and the extension: only written.
      {0, nullptr},
      {1, nullptr},
      {3, nullptr},
      {4, nullptr},
      {5, nullptr},
      {6, nullptr},
      {7, nullptr},
      {8, nullptr},
      {11, nullptr},
      {13, nullptr},
      {-1, nullptr},
      {99, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    S_UsedCharacterInfo expected = PickFreshAndExpectWork(1);
    if (c.change) c.change(expected);
    // Item 5 is picked in each category, including -1 and 99, which lie outside the list. Those
    // change no item, yet the client is marked used and saved.
    roster->f_ChoiseItems(c.category, 5);
    EXPECT_EQ(Record(1), expected);
    EXPECT_EQ(ReadBytes(File(1)), LookToLine(expected));
  }

  // Trousers on a client who wears none yet.
  roster->s_usedCharacterInfo[1].s_pants.l_info.clear();
  roster->f_ChoiseItems(10, 8);
  ASSERT_EQ(Record(1).s_pants.l_info.size(), 1u);
  EXPECT_EQ(Record(1).s_pants.l_info[0], alone(8));
}

TEST_F(RosterTest, PlacedItemListsReplaceTheirCategoryWhole) {
  // Two items, so a list that was appended to or only partly overwritten would not match.
  const std::vector<S_ClothingAndDress> placed = {looks::Item(4, 1, 0), looks::Item(9, 2, 1)};
  struct Case {
    int category;
    // Selects the item list to replace. Categories 4, 5 and -1 have none, but the call still marks
    // the client used and writes her look.
    S_ClotherAndDressUsed S_UsedCharacterInfo::*list;  // null: no list changes
  };
  const Case cases[] = {
      {0, &S_UsedCharacterInfo::s_glasses},
      {1, &S_UsedCharacterInfo::s_hats},
      {2, &S_UsedCharacterInfo::s_earrings},
      {3, &S_UsedCharacterInfo::s_jewelry},
      {6, &S_UsedCharacterInfo::s_stick},
      {4, nullptr},
      {5, nullptr},
      {-1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    S_UsedCharacterInfo expected = PickFreshAndExpectWork(2);
    if (c.list) (expected.*c.list).l_info = placed;
    roster->f_SetNewDecorInfo(placed, c.category);
    EXPECT_EQ(Record(2), expected);
    EXPECT_EQ(ReadBytes(File(2)), LookToLine(expected));
  }
}

// Damaged save files of client 1 (six strands). Each starts from a sound saved look and breaks it.
struct Damage {
  const char* name;
  // Gets the sound look both as its line and as parsed JSON, and returns the bytes to put on disk.
  // Cuts work on the line, edits on the JSON.
  std::function<std::string(const std::string& line, RecordJson& j)> make;
  std::string field;      // the bad field the log line names; "" when the line as a whole is bad
  // When a field is named but this is empty, the expected result is a shortened list instead of a
  // start value; the sticker case uses that.
  std::string defaulted;  // JSON pointer of what takes its start value; "" when nothing can be read
};

std::string Dump(RecordJson& j) {
  return DumpLine(j);
}

std::vector<Damage> DamagedFiles() {
  // Wraps an edit so that it changes the parsed look and returns it as a line. The inner lambda
  // captures f by value because it is called after this function has returned.
  auto edit = [](std::function<void(RecordJson&)> f) {
    return [f](const std::string&, RecordJson& j) {
      f(j);
      return Dump(j);
    };
  };
  auto text = [](std::string s) { return [s](const std::string&, RecordJson&) { return s; }; };
  // Keeps the given share of the line but at least one byte. For 1000 bytes, 0.0001 would round
  // down to 0 and becomes 1, 0.5 keeps 500 and 0.99999 keeps 999.
  auto cut = [](double at) {
    return [at](const std::string& line, RecordJson&) {
      return line.substr(0, std::max<size_t>(1, static_cast<size_t>(at * static_cast<double>(line.size()))));
    };
  };
  return {
      {"not JSON", text("this is not a look"), "", ""},
      {"empty", text(""), "", ""},
      {"blank lines", text("\n  \r\n\n"), "", ""},
      {"binary junk", text(std::string("\xff\xfe\0\x01{", 5)), "", ""},
      {"truncated after one byte", cut(0.0001), "", ""},
      {"truncated in the strands", cut(0.2), "", ""},
      {"truncated in the middle", cut(0.5), "", ""},
      {"truncated before the last brace", cut(0.99999), "", ""},
      {"a list, not a record", edit([](RecordJson& j) { j = RecordJson::array({j}); }), "", ""},
      {"NaN", text(R"({"m_used":true,"l_allHair":[{"m_startSize":NaN}]})"), "", ""},
      {"Infinity", text(R"({"m_idPupil":-Infinity})"), "", ""},
      {"exponent past a double", text(R"({"m_idPupil":1e400})"), "", ""},
      {"NaN as text", edit([](RecordJson& j) { j["l_allHair"][0]["m_startSize"] = "NaN"; }),
       "l_allHair[0].m_startSize", "/l_allHair/0/m_startSize"},
      {"bool as number", edit([](RecordJson& j) { j["m_used"] = 1; }), "m_used", "/m_used"},
      {"whole number as text", edit([](RecordJson& j) { j["m_idYelashes"] = "3"; }), "m_idYelashes",
       "/m_idYelashes"},
      {"whole number with a fraction", edit([](RecordJson& j) { j["m_idPupil"] = 2.5; }), "m_idPupil",
       "/m_idPupil"},
      {"whole number past 32 bits", edit([](RecordJson& j) { j["s_tail"]["m_idTail"] = 4294967296LL; }),
       "s_tail.m_idTail", "/s_tail"},
      {"huge unsigned number", edit([](RecordJson& j) { j["m_idPupil"] = 18446744073709551615ULL; }),
       "m_idPupil", "/m_idPupil"},
      {"float as text", edit([](RecordJson& j) { j["l_allHair"][2]["m_startSize"] = "long"; }),
       "l_allHair[2].m_startSize", "/l_allHair/2/m_startSize"},
      {"float as bool", edit([](RecordJson& j) { j["s_tail"]["m_scaleTail"][1] = true; }),
       "s_tail.m_scaleTail[1]", "/s_tail"},
      {"float past a float", edit([](RecordJson& j) { j["l_allHair"][0]["m_zPosStart"] = 1e39; }),
       "l_allHair[0].m_zPosStart", "/l_allHair/0/m_zPosStart"},
      {"colour as list", edit([](RecordJson& j) {
         // The four numbers are valid, but a colour is stored as a record with r, g, b and a, so
         // the list form is refused as a whole.
         j["m_colorBrow"] = RecordJson::array({1, 0, 0, 1});
       }),
       "m_colorBrow", "/m_colorBrow"},
      {"colour channel as text", edit([](RecordJson& j) { j["l_allHair"][5]["mc_color"]["g"] = "0.5"; }),
       "l_allHair[5].mc_color.g", "/l_allHair/5/mc_color"},
      {"rotation part null", edit([](RecordJson& j) { j["l_allHair"][1]["m_startRotation"]["w"] = nullptr; }),
       "l_allHair[1].m_startRotation.w", "/l_allHair/1/m_startRotation"},
      {"position as list", edit([](RecordJson& j) {
         // One bad position costs the whole l_usedPos list of this hat, while the hat's other
         // fields stay.
         j["s_hats"]["l_info"][0]["l_usedPos"][0] = RecordJson::array({0, 0, 0});
       }),
       "s_hats.l_info[0].l_usedPos[0]", "/s_hats/l_info/0/l_usedPos"},
      {"path as number", edit([](RecordJson& j) { j["s_dress"]["l_info"][0]["l_path"][1] = 5; }),
       "s_dress.l_info[0].l_path[1]", "/s_dress/l_info/0/l_path"},
      {"strand list as record", edit([](RecordJson& j) { j["l_allHair"] = RecordJson::object(); }),
       "l_allHair", "/l_allHair"},
      {"strand as number", edit([](RecordJson& j) { j["l_allHair"][4] = 7; }), "l_allHair[4]",
       "/l_allHair/4"},
      {"extension as list", edit([](RecordJson& j) { j["s_tail"] = RecordJson::array(); }), "s_tail",
       "/s_tail"},
      {"item list as text", edit([](RecordJson& j) { j["s_stick"]["l_info"] = "none"; }), "s_stick.l_info",
       "/s_stick/l_info"},
      {"form not an instrument", edit([](RecordJson& j) { j["l_allHair"][3]["e_hairForm"] = 99; }),
       "l_allHair[3].e_hairForm", "/l_allHair/3/e_hairForm"},
      {"extension lists of unequal length", edit([](RecordJson& j) { j["s_tail"]["m_colorTail"].erase(0); }),
       "s_tail.m_colorTail", "/s_tail"},
      {"one strand too many", edit([](RecordJson& j) { j["l_allHair"].push_back(j["l_allHair"][0]); }),
       "l_allHair", "/l_allHair"},
      {"one strand too few", edit([](RecordJson& j) { j["l_allHair"].erase(5); }), "l_allHair", "/l_allHair"},
      {"no strands", edit([](RecordJson& j) { j["l_allHair"] = RecordJson::array(); }), "l_allHair",
       "/l_allHair"},
      {"more stickers than a look holds", edit([](RecordJson& j) {
         // Adds 300 copies of the first sticker to those already there, which has to exceed
         // S_ClotherAndDressUsed::kMaxItems for the case to mean anything.
         for (int i = 0; i < 300; ++i) j["s_stick"]["l_info"].push_back(j["s_stick"]["l_info"][0]);
       }),
       "s_stick.l_info", ""},
  };
}

TEST_F(RosterTest, DamageCostsOnlyWhatIsDamagedAndTheOriginalIsKept) {
  const std::string good = LookToLine(looks::WorkedLook(6, 9));
  // Built from Fresh(1), so a damaged extension falls back to id -1, meaning none. This local
  // hides the fixture's list of start looks.
  const RecordJson start = ToJson(Fresh(1));
  for (const Damage& d : DamagedFiles()) {
    SCOPED_TRACE(d.name);
    // Clears the look files and the .bad copy of the previous round. The names are collected
    // before the first removal, so the folder is not changed while it is being listed.
    for (const std::string& name : FolderNames()) std::filesystem::remove(dir / name);
    // Parsed anew each round, because the edits change it in place.
    RecordJson j = RecordJson::parse(good);
    const std::string damaged = d.make(good, j);
    // Clients 0 and 2 get sound files on either side of the damaged one, to show that loading goes
    // on past it and leaves them alone.
    WriteBytes(File(0), LookToLine(Saved(0)));
    WriteBytes(File(1), damaged);
    WriteBytes(File(2), LookToLine(Saved(2)));

    // Capturing starts before the restart, since the messages of interest are logged while the
    // files load.
    testing_support::LogCapture log;
    Restart();
    // The damaged bytes are kept unchanged under the file's name with .bad added, also when most
    // of the look could be repaired.
    EXPECT_EQ(ReadBytes(dir / "Section_1.json.bad"), damaged);
    EXPECT_EQ(Record(0), Saved(0));
    EXPECT_EQ(Record(2), Saved(2));
    if (!d.field.empty()) {
      EXPECT_GE(log.Count(d.field + ":"), 1) << testing::PrintToString(log.lines());
    }
    if (d.field.empty()) {
      // Nothing of it can be read: she starts fresh and her file is gone until she is worked on.
      EXPECT_EQ(Record(1), Fresh(1));
      EXPECT_TRUE(roster->f_NewCaracterReturn(1));
      EXPECT_FALSE(ExistsOnDisk(File(1)));
      EXPECT_EQ(log.Count(""), 1) << testing::PrintToString(log.lines());
      continue;
    }
    // Everything but the damaged field is hers; the file holds the repaired look.
    RecordJson expected = RecordJson::parse(good);
    if (!d.defaulted.empty()) {
      const RecordJson::json_pointer at(d.defaulted);
      // The start value is copied over the same place in the sound look. The place has to exist in
      // client 1's start look as well, since a const document cannot grow an entry;
      // "/l_allHair/5", for example, needs her six strands.
      expected[at] = start[at];
    } else {
      // An overlong list is cut, not reset: her own stickers stay in front and copies of the first
      // follow until kMaxItems is reached.
      auto& stickers = expected["s_stick"]["l_info"];
      while (stickers.size() < S_ClotherAndDressUsed::kMaxItems) stickers.push_back(stickers[0]);
    }
    EXPECT_EQ(ToJson(Record(1)), expected);
    // The repaired look is already on disk after loading, without the client being picked or
    // changed.
    EXPECT_EQ(ReadBytes(File(1)), LookToLine(Record(1)));
  }
}

TEST_F(RosterTest, ALookWithoutStrandsKeepsHerMakeupWithTheStartLayout) {
  // The strand list is absent here, not damaged. Absent fields quietly take their start values,
  // whereas an empty or wrongly sized list is reported and the file kept as .bad.
  WriteBytes(File(1), R"({"m_used":true,"m_colorLipstick":{"r":1,"g":0,"b":0,"a":1},"m_idYelashes":2})");
  testing_support::LogCapture log;
  Restart();
  S_UsedCharacterInfo expected = Fresh(1);
  expected.m_used = true;
  expected.m_colorLipstick = engine::Color(1, 0, 0, 1);
  expected.m_idYelashes = 2;
  EXPECT_EQ(Record(1), expected);
  EXPECT_FALSE(roster->f_NewCaracterReturn(1));
  EXPECT_TRUE(ExistsOnDisk(File(1)));
  EXPECT_EQ(log.Count(""), 0) << testing::PrintToString(log.lines());
}

TEST_F(RosterTest, UnknownFieldsFromANewerSaveStillLoad) {
  RecordJson j = ToJson(looks::WorkedLook(6, 9));
  // Unknown keys are placed at four depths: in the record, in a strand, in the extension and in a
  // colour. None of them may cost the object around it.
  j["m_mood"] = "happy";
  j["l_allHair"][0]["m_shine"] = 0.5;
  j["s_tail"]["m_bow"] = RecordJson::object({{"id", 2}});
  j["m_colorBrow"]["h"] = 1;
  WriteBytes(File(1), DumpLine(j));
  testing_support::LogCapture log;
  Restart();
  EXPECT_EQ(Record(1), looks::WorkedLook(6, 9));
  EXPECT_TRUE(ExistsOnDisk(File(1)));
  EXPECT_EQ(log.Count(""), 0);
}

// Makes writes of more than a few bytes fail in this process while it lives.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead, so this must come before the limit is lowered.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    // Only the soft limit changes. The hard limit stays, which lets the destructor raise the soft
    // one again without privileges. The limit covers the whole process, so it reaches the thread
    // that writes the files.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the limit is lifted before the signal gets its old handling back,
    // so no write can hit the limit while the signal is deadly.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(RosterTest, WritesAreAtomicAndAFailedWriteKeepsTheOldFileAndIsRetried) {
  roster->m_idCharacter = 0;
  roster->f_SetNewCharacterInfo();
  roster->f_SettItem(E::lipstick, Color(0, 1, 0, 1));
  // Reading flushes, so the green lipstick is on disk before the limit applies and there is an old
  // file to keep.
  const auto oldBytes = ReadBytes(File(0));
  ASSERT_TRUE(oldBytes);

  testing_support::LogCapture log;
  {
    FileSizeLimit limit;
    roster->f_SettItem(E::lipstick, Color(1, 0, 0, 1));
    // The file is written off the main thread: wait for it while the disk is still "full".
    EXPECT_FALSE(game->GetSystem<engine::StorageSystem>()->writer().Flush());
  }
  EXPECT_EQ(engine::ReadWholeFile(File(0), testing_support::kAnySize).bytes,
            *oldBytes);  // read as is: a flush would retry the write
  // The failed write does not roll back memory: the record stays red while the file still holds
  // green.
  EXPECT_EQ(Record(0).m_colorLipstick, Color(1, 0, 0, 1));
  EXPECT_GE(log.Count(LookFileName(0) + " could not be written", engine::LogLevel::Error), 1);
  // A failed write must not leave its temporary file behind.
  for (const std::string& name : FolderNames()) EXPECT_FALSE(name.ends_with(".tmp")) << name;

  // The next save of any client also writes the look that was not saved.
  roster->m_idCharacter = 2;
  // This pick concerns client 2 only, yet after the restart client 0 must be red too, which shows
  // that her unsaved look was kept and written.
  roster->f_ChoiseItems(2, 1);
  Restart();
  EXPECT_EQ(Record(0).m_colorLipstick, Color(1, 0, 0, 1));
  EXPECT_EQ(Record(2).m_idYelashes, 1);
  std::vector<std::string> names = FolderNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Section_0.json", "Section_2.json"}));
}

TEST_F(RosterTest, StrandsOfTheWrongCountAreNotSavedButTheRestOfTheStrokeIs) {
  testing_support::LogCapture log;
  const S_UsedCharacterInfo worked = looks::WorkedLook(3, 1);
  roster->m_idCharacter = 0;  // four strands
  // Three strands for a client with four. The extension and the used mark are taken, the strands
  // are refused with an error.
  roster->f_DoneWorkInstrument(worked.l_allHair, worked.s_tail);
  EXPECT_EQ(log.Count("3 strands for client 0", engine::LogLevel::Error), 1);
  Restart();
  EXPECT_EQ(Record(0).l_allHair, start[0].l_allHair);
  EXPECT_EQ(Record(0).s_tail, worked.s_tail);
  EXPECT_TRUE(Record(0).m_used);
  // Had the three strands been written, the next load would have found a wrong count and set the
  // file aside, so its absence shows they never reached the disk.
  EXPECT_FALSE(ExistsOnDisk(dir / "Section_0.json.bad"));
}

TEST_F(RosterTest, AClientInUseOutsideTheRosterChangesNothing) {
  testing_support::LogCapture log;
  // The roster holds ids 0 to 2, so these are the first id past its end and one below its start.
  for (int id : {3, -1}) {
    roster->m_idCharacter = id;
    roster->f_SetNewCharacterInfo();
    roster->f_SettItem(E::lipstick, Color(1, 0, 0, 1));
    roster->f_ChoiseItems(2, 1);
    roster->f_SetNewDecorInfo(start[0].s_hats.l_info, 1);
    roster->f_DoneWorkInstrument(start[0].l_allHair, {});
    roster->f_SetUsedCharacterInfo();
    // The queries still answer for an unknown client: no positions, lens 0, and fresh.
    EXPECT_TRUE(roster->f_GetPosInfo().empty());
    EXPECT_EQ(roster->f_GetPupilInfo().m_idPupil, 0);
    EXPECT_TRUE(roster->f_NewCaracterReturn(id));
  }
  // Six changing calls for each of two ids make at least 12 messages; the queries may add more.
  EXPECT_GE(log.Count("not in the roster"), 12);
  // No look file may appear for an unknown id. Only prefs.json, which is not a look file, is
  // tolerated.
  EXPECT_TRUE(FolderNames().empty() || FolderNames() == std::vector<std::string>{"prefs.json"});
  for (int id = 0; id < 3; ++id) EXPECT_EQ(Record(id), Fresh(id));
}

}  // namespace
