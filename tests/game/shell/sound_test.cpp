// The game's sound player: voice-line rules, language, music fade-in, radio, the framework's switches,
// clicks that do or do not cut each other off, and bad indices.
#include "game/shell/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/resources.h"
#include "game/shell/game_random.h"
#include "game/shell/sound_catalog.h"
#include "game/shell/touch_controller.h"
#include "game/shell/voice_languages.h"
#include "support/fake_zelk.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 0.1;  // test frames; every clip below but music and instruments is shorter
// VoiceSet compares a length with this constant by equality to choose the file prefix, so pass the
// constant itself and not a value close to it.
constexpr double kShortClip = 0.05;
constexpr int kSets = static_cast<int>(kVoiceSets.size());
// The highest line the tables below ask for is 16, so a set needs 17 lines, 0 to 16, for no
// request to run past its end.
constexpr int kVoiceLines = 17;

// Each test gets a whole engine with one sound player whose clips are WAV files written into a
// temporary directory. Member order matters: the fake framework exists before the constructor body
// runs f_Init, and the engine, declared after the directory and the fake, is destroyed before
// them.
class SoundTest : public ::testing::Test {
 protected:
  // The old resource root is read before the body replaces it. The new root has to be set before
  // the first Clip, which loads by bare file name, and the arrays have to be filled and the
  // generator seeded before f_Init draws a starting track.
  SoundTest() : assetsRoot(Resources::root()) {
    Resources::SetRoot(dir.Path());
    audio = &engine.EmplaceSystem<AudioSystem>();
    sound = &AddSoundPlayer(engine.scene().CreateObject("Sound"));
    for (int i = 0; i < 20; ++i) sound->ma_clikClip.push_back(Clip(Numbered("click_", i), kShortClip));
    for (int i = 0; i < 9; ++i) sound->ma_instrumentClip.push_back(Clip(Numbered("instrument_", i), 1));
    // Three seconds is longer than the two-second fade, so a fade test ends within the first pass
    // of the track.
    for (int i = 0; i < 3; ++i) sound->ma_bgClip.push_back(Clip(Numbered("music_", i), 3));
    for (int set = 0; set < kSets; ++set) sound->ma_characterClip.push_back(VoiceSet(set, kVoiceLines));
    GameRandom::Seed(7);
    sound->f_Init();
  }
  // The root is shared by the whole process, so a later test would otherwise look for its assets
  // in a directory that has been deleted.
  ~SoundTest() override { Resources::SetRoot(assetsRoot); }

  // Pads to two digits: 3 gives "music_03", 12 gives "click_12". From 100 on the number simply has
  // three digits.
  static std::string Numbered(const std::string& prefix, int i) {
    return prefix + (i < 10 ? "0" : "") + std::to_string(i);
  }

  AudioClipPtr Clip(const std::string& name, double seconds) {
    // An existing file is reused whatever its length, so one name must stand for one length within
    // a test. Asking for "click_00" with 1 second would still load the 0.05 second file.
    if (!fs::exists(dir / (name + ".wav"))) testing_support::WriteWavSeconds(dir / (name + ".wav"), seconds);
    return AudioClip::Load(name + ".wav");
  }
  // Lines named voice_<set>_<line> (voicelong_... for longer ones).
  S_SoundCharacter VoiceSet(int set, int lines, double seconds = kShortClip) {
    S_SoundCharacter s{"set" + std::to_string(set), {}};
    // The separate prefix keeps Clip from reusing a short file for a long line. Every long line
    // shares one prefix, so a test may use only one long length per set and line.
    const std::string prefix = seconds == kShortClip ? "voice_" : "voicelong_";
    for (int i = 0; i < lines; ++i)
      s.ma_clip.push_back(Clip(prefix + std::to_string(set) + "_" + Numbered("", i), seconds));
    return s;
  }

  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Clip names the source `object` started, oldest first.
  std::vector<std::string> Played(const std::string& object) const {
    // The history also holds clips that have ended or been cut off, so this counts starts and not
    // what is sounding now. It runs from the start of the test or from the last ClearHistory.
    std::vector<std::string> out;
    for (const auto& r : audio->history())
      if (r.source == object) out.push_back(fs::path(r.clip).stem().string());
    return out;
  }
  // The line numbers the voice said.
  std::vector<int> Lines() const {
    std::vector<int> out;
    for (const std::string& name : Played("Voice"))
      out.push_back(std::stoi(name.substr(name.rfind('_') + 1)));
    return out;
  }
  // Forgets the loaded voice line, so the next request is judged by the drop and the table alone.
  void ForgetVoice() {
    // Stopping keeps the next request from being refused because the voice is busy; clearing the
    // clip leaves the repeat check nothing to compare with.
    sound->ma_character->Stop();
    sound->ma_character->SetClip(nullptr);
  }
  void ReadSwitches(bool music, bool sounds) {
    // Changing the fake's fields has no effect on the player until Set asks the framework again,
    // since f_Init has already read the earlier values.
    zelk.music = music;
    zelk.sound = sounds;
    sound->Set();
  }

  testing_support::LogCapture log;
  testing_support::TempDir dir;
  fs::path assetsRoot;
  testing_support::FakeZelk zelk;
  Engine engine{std::make_unique<ManualClock>()};
  // Both pointers are borrowed: the engine owns the system, and its scene the player.
  AudioSystem* audio = nullptr;
  C_Sound* sound = nullptr;
};

// --- voice lines ---

TEST_F(SoundTest, AboutOneVoiceRequestInThreeIsDropped) {
  // With 3000 requests the share has a standard deviation of about 0.009, so the tolerance of 0.03
  // is wide enough for chance and still tells 2/3 from 1/2 or 3/4. The fixed seed makes the result
  // repeatable.
  constexpr int kRequests = 3000;
  int plays = 0;
  for (int i = 0; i < kRequests; ++i) {
    sound->f_Character(E_GameState::start, 2);  // lines 0 and 1, never silent
    if (sound->ma_character->isPlaying()) ++plays;
    ForgetVoice();
  }
  EXPECT_NEAR(plays / double(kRequests), 2.0 / 3.0, 0.03);
}

TEST_F(SoundTest, EverySituationSaysOnlyTheLinesOfItsTable) {
  struct Case {
    E_GameState state;
    int id;
    std::set<int> lines;  // the table without its silent entries
    // Kept as a fraction of table entries: 4.0 / 16 means four silent entries in a table of
    // sixteen, repeated lines counted each time.
    double silentShare;   // silent entries over all entries
  } cases[] = {
      {E_GameState::start, 1, {1, 2}, 2.0 / 4},
      {E_GameState::start, 2, {0, 1}, 0},
      {E_GameState::start, 3, {8, 9, 10, 11}, 0},
      {E_GameState::game, 0, {3}, 2.0 / 3},
      {E_GameState::game, 1, {4, 5, 6, 7, 8, 9, 13, 16}, 4.0 / 12},
      {E_GameState::game, 2, {4, 5, 7, 8, 11, 12, 13, 16}, 4.0 / 16},
      {E_GameState::photo, 1, {10, 13, 14, 16}, 2.0 / 6},
  };
  // About 1000 of the 1500 requests survive the drop. The rarest line, one entry in sixteen, is
  // then expected some 60 times, so its absence from the set means a wrong table and not bad luck.
  constexpr int kRequests = 1500;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "situation " << int(c.state) << " id " << c.id);
    // Lines reads the whole history, so without this the lines of the previous situation would
    // count for this one.
    audio->ClearHistory();
    for (int i = 0; i < kRequests; ++i) {
      sound->f_Character(c.state, c.id);
      ForgetVoice();
    }
    std::vector<int> said = Lines();
    // Equality catches both a line that does not belong and a line that is never said.
    EXPECT_EQ(std::set<int>(said.begin(), said.end()), c.lines);
    // Dividing by the surviving requests takes the random drop out of the figure. For game 0,
    // about 333 lines out of 1000 give 0.33, which is 1 - 2/3.
    EXPECT_NEAR(said.size() / (kRequests * 2.0 / 3.0), 1 - c.silentShare, 0.06);
  }
}

TEST_F(SoundTest, ColourSprayFavoursItsRepeatedLines) {
  // 12 and 13 stand three times in the colour-spray table, 4 once.
  std::map<int, int> count;
  for (int i = 0; i < 6000; ++i) {
    sound->f_Character(E_GameState::game, 2);
    // Without this the repeat check would reject the frequent lines more often than the rare ones
    // and pull the ratio below three.
    ForgetVoice();
  }
  for (int line : Lines()) ++count[line];
  EXPECT_NEAR(count[12] / double(count[4]), 3.0, 0.5);
  EXPECT_NEAR(count[13] / double(count[4]), 3.0, 0.5);
}

TEST_F(SoundTest, SituationsWithoutATableStaySilentAndSaySo) {
  const int before = log.Count("C_Sound");
  for (auto [state, id] : {std::pair{E_GameState::dress, 1},
                           {E_GameState::start, 0},
                           {E_GameState::game, 3},
                           {E_GameState::photo, 0}}) {
    for (int i = 0; i < 20; ++i) sound->f_Character(state, id);
  }
  EXPECT_TRUE(Played("Voice").empty());
  // Four situations times twenty requests, one log line each. The missing table must be reported
  // before the random drop can act, or only about 53 lines would appear.
  EXPECT_EQ(log.Count("C_Sound") - before, 80);
}

TEST_F(SoundTest, ALineTheVoiceSetLacksIsLoggedAndSilent) {
  sound->l_usedClip.resize(3);
  int attempts = 0;  // requests that were not dropped
  for (int i = 0; i < 300; ++i) {
    const int before = log.Count("out of range");
    sound->f_Character(E_GameState::start, 3);  // lines 8 to 11
    // A dropped request logs nothing, so the growth of the log tells which requests got as far as
    // choosing a line. About 200 of the 300 should.
    attempts += log.Count("out of range") - before;
  }
  EXPECT_TRUE(Played("Voice").empty());
  EXPECT_NEAR(attempts / 300.0, 2.0 / 3.0, 0.08);
}

TEST_F(SoundTest, TheSameLineIsNeverSaidTwiceInARow) {
  for (int i = 0; i < 2000; ++i) {
    sound->f_Character(i % 3 ? E_GameState::start : E_GameState::game, i % 3 ? 2 : 0);
    // ForgetVoice is not used here on purpose: the ended clip must stay on the source, because it
    // is what the next choice is compared with.
    Frames(1);  // the line has ended before the next request
  }
  std::vector<int> said = Lines();
  // The loop below would pass on an empty list, so enough lines must have been said for it to
  // prove something.
  ASSERT_GT(said.size(), 100u);
  // Neighbours in this list may have dropped or silent requests between them, so those must not
  // make the player forget the last line.
  for (size_t i = 1; i < said.size(); ++i) ASSERT_NE(said[i], said[i - 1]) << "at " << i;
}

TEST_F(SoundTest, EntryHundredIsSilentEvenWhenTheSetHasThatManyLines) {
  // With 120 lines, index 100 is a real clip. If the entry were treated as an ordinary index it
  // would be heard here, where a shorter set would hide the mistake behind the range check.
  sound->ma_characterClip[0] = VoiceSet(0, 120);
  // The player speaks from l_usedClip, so a changed set is heard only after f_SetClip has chosen
  // it again.
  sound->f_SetClip();
  for (int i = 0; i < 600; ++i) {
    sound->f_Character(E_GameState::game, 0);  // 3, 100, 100
    ForgetVoice();
  }
  std::vector<int> said = Lines();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(std::set<int>(said.begin(), said.end()), std::set<int>{3});
}

TEST_F(SoundTest, RequestsWhileTheVoiceSpeaksAreDropped) {
  // Two seconds are twenty test frames, long enough to make requests while the line is still
  // sounding.
  sound->ma_characterClip[0] = VoiceSet(0, kVoiceLines, 2);
  sound->f_SetClip();
  // One request may fall to the random drop, so it is repeated until a line starts. Fifty drops in
  // a row are practically impossible.
  for (int i = 0; i < 50 && Played("Voice").empty(); ++i) sound->f_Character(E_GameState::start, 2);
  ASSERT_EQ(Played("Voice").size(), 1u);
  // So many requests of both kinds rule out that the silence comes from the random drop or from
  // silent entries.
  for (int i = 0; i < 100; ++i) {
    sound->f_Character(E_GameState::game, 1);
    sound->f_ChoiseCharacter();
  }
  Frames(5);
  sound->f_Character(E_GameState::start, 3);
  sound->f_ChoiseCharacter();
  EXPECT_EQ(Played("Voice").size(), 1u);
  // Together with the five frames above this makes 2.1 seconds, just past the end of the line.
  Frames(16);  // the 2 s line has ended
  // A pick line is used because it is never dropped at random, so a single call has to be heard.
  sound->f_ChoiseCharacter();
  EXPECT_EQ(Played("Voice").size(), 2u);
}

TEST_F(SoundTest, APickLineIsNeverDroppedAndComesFromThePickTable) {
  constexpr int kRequests = 300;
  for (int i = 0; i < kRequests; ++i) {
    sound->f_ChoiseCharacter();
    Frames(1);  // no repeat check: the same line may follow itself
  }
  std::vector<int> said = Lines();
  EXPECT_EQ(said.size(), size_t(kRequests));
  EXPECT_EQ(std::set<int>(said.begin(), said.end()), (std::set<int>{0, 1, 2, 7, 10, 13}));
}

// --- language ---

TEST_F(SoundTest, FrameworkLanguageChoosesTheVoiceSet) {
  // Finds a set by its code, so the cases do not depend on the order of kVoiceSets. An unknown
  // code gives kSets, which the ASSERT_LT below stops before it is used as an index.
  auto set = [](std::string_view tag) {
    return static_cast<int>(std::find(kVoiceSets.begin(), kVoiceSets.end(), tag) - kVoiceSets.begin());
  };
  struct Case {
    int language, voice;
  } cases[] = {// the long-standing numbers
               {15, 3},
               {30, 1},
               {34, 2},
               {38, 4},
               {10, 0},
               // languages with a voice of their own
               {0, set("af")},
               {27, set("pl")},
               {31, set("sh")},
               {36, set("th")},
               {42, set("hi")},
               // no voice of its own, or one voice for several codes
               {12, set("da")},
               {6, set("zh")},
               {40, set("zh")},
               {41, set("zh")},
               // not a language
               {-1, 0},
               {43, 0},
               {999, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_LT(c.voice, kSets);
    EXPECT_EQ(C_Sound::f_LanguageVoice(c.language), c.voice);
    zelk.language = c.language;
    // The order counts: Set turns the framework's number into m_languageEng, and f_SetClip then
    // picks the clips by it.
    sound->Set();
    sound->f_SetClip();
    EXPECT_EQ(sound->m_languageEng, c.voice);
    EXPECT_EQ(sound->l_usedClip, sound->ma_characterClip[c.voice].ma_clip);
  }
  // Every framework language hears a set of its own code or of the stated fallback.
  std::set<int> heard;
  // Numbers 0 to 42 are the framework's languages. As many different results as there are sets
  // means that no set is out of reach of every language.
  for (int language = 0; language <= 42; ++language) heard.insert(C_Sound::f_LanguageVoice(language));
  EXPECT_EQ(heard.size(), kVoiceSets.size());
}

TEST_F(SoundTest, AMissingVoiceSetFallsBackToEnglishAndNoSetsMeansSilence) {
  // Keeps sets 0 and 1, so set 3 is missing while the English one is still there to fall back on.
  sound->ma_characterClip.resize(2);
  zelk.language = 15;  // German, set 3
  sound->Set();
  sound->f_SetClip();
  EXPECT_EQ(sound->l_usedClip, sound->ma_characterClip[0].ma_clip);
  EXPECT_EQ(log.Count("no voice set 3"), 1);

  sound->ma_characterClip.clear();
  sound->f_SetClip();
  EXPECT_TRUE(sound->l_usedClip.empty());
  // Repeated so that requests get past the random drop and really meet the empty list.
  for (int i = 0; i < 30; ++i) {
    sound->f_Character(E_GameState::start, 2);
    sound->f_ChoiseCharacter();
  }
  EXPECT_TRUE(Played("Voice").empty());
}

TEST_F(SoundTest, WithoutTheFrameworkEverythingIsOnInEnglish) {
  // The fake gets answers that differ from the expected ones, so a Set that still reached it would
  // show as both switches off and voice set 1.
  zelk.music = false;
  zelk.sound = false;
  zelk.language = 30;
  zelk.Uninstall();
  const int before = log.Count("framework is not there");
  sound->Set();
  EXPECT_TRUE(C_Sound::m_isMusic);
  EXPECT_TRUE(C_Sound::m_isSound);
  EXPECT_EQ(sound->m_languageEng, 0);
  EXPECT_EQ(log.Count("framework is not there") - before, 1);
}

TEST_F(SoundTest, InitRegistersReadsTheFrameworkAndStartsOnOneOfTheFirstThreeTracks) {
  EXPECT_EQ(C_Sound::mc_this.get(), sound);
  // Counts the one f_Init of the fixture, so it has to stand before the loop that calls f_Init
  // again.
  EXPECT_EQ(zelk.Count("GetMusic"), 1);
  EXPECT_EQ(zelk.Count("GetSound"), 1);
  std::set<int> first;
  // A fourth track makes index 3 a valid choice, so seeing only 0 to 2 shows that the draw stops
  // at three and does not follow the array's size.
  sound->ma_bgClip.push_back(Clip("music_03", 3));
  for (int seed = 0; seed < 60; ++seed) {
    GameRandom::Seed(seed);
    sound->f_Init();
    first.insert(sound->m_idBg);
  }
  EXPECT_EQ(first, (std::set<int>{0, 1, 2}));

  // With a single track the draw has to shrink to the array, since 1 or 2 would point past its
  // end.
  sound->ma_bgClip.resize(1);
  for (int seed = 0; seed < 10; ++seed) {
    GameRandom::Seed(seed);
    sound->f_Init();
    EXPECT_EQ(sound->m_idBg, 0);
  }
}

// --- music ---

TEST_F(SoundTest, MusicFadesInToExactlyOneAtTwoSeconds) {
  for (double dt : {0.1, 1.0 / 60, 0.02, 0.05, 1.0 / 30}) {
    SCOPED_TRACE(dt);
    // Rounded because the division may land a hair below the whole number, and a plain cast would
    // then lose a frame. The steps give 20, 120, 100, 40 and 60 frames.
    const int frames = static_cast<int>(std::lround(2 / dt));
    sound->m_idBg = 1;
    sound->f_SetBG();
    AudioSource& music = *sound->ma_bg;
    EXPECT_EQ(music.volume(), 0.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip(), sound->ma_bgClip[1]);
    Frames(frames / 2, dt);
    EXPECT_NEAR(music.volume(), 0.5, 1e-4);
    // Stops one frame short of two seconds. For 0.1 that is 10 + 9 = 19 frames and a volume of
    // 0.95; the frames % 2 term makes up for the halving when the count is odd.
    Frames(frames / 2 - 1 + frames % 2, dt);
    EXPECT_LT(music.volume(), 1);
    EXPECT_NEAR(music.volume(), 1 - 0.5 * dt, 1e-4);
    Frames(1, dt);
    // Compared exactly, although the added float steps need not sum to one, so the fade has to end
    // on 1 itself.
    EXPECT_EQ(music.volume(), 1.0f);
    EXPECT_FALSE(sound->IsRoutineRunning("IEAddVolume"));
  }
}

TEST_F(SoundTest, RestartingTheMusicRestartsTheFade) {
  sound->f_SetBG();
  Frames(10);
  EXPECT_NEAR(sound->ma_bg->volume(), 0.5, 1e-4);
  sound->f_SetBG();
  EXPECT_EQ(sound->ma_bg->volume(), 0.0f);
  EXPECT_EQ(sound->ma_bg->time(), 0);
  // A first fade still running beside the second would add 0.05 twice a frame and reach full
  // volume after ten frames, so being below 1 here shows that only one is left.
  Frames(19);
  EXPECT_LT(sound->ma_bg->volume(), 1);
  Frames(1);
  EXPECT_EQ(sound->ma_bg->volume(), 1.0f);
  EXPECT_EQ(Played("Music").size(), 2u);
}

TEST_F(SoundTest, RadioWrapsAndTellsWhetherTheNewTrackIsTheLast) {
  sound->m_idBg = 0;
  struct Step {
    int track;
    // False only for the last track: of three, moving from 1 to 2 gives false, and the next step
    // wraps to 0 and gives true again.
    bool notLast;
  } steps[] = {{1, true}, {2, false}, {0, true}, {1, true}};
  std::vector<std::string> expected;
  for (const Step& s : steps) {
    EXPECT_EQ(sound->f_Radio(), s.notLast);
    EXPECT_EQ(sound->m_idBg, s.track);
    // Asks the same question without moving on to another track.
    EXPECT_EQ(sound->f_GetWorkSound(), s.notLast);
    expected.push_back(Numbered("music_", s.track));
  }
  EXPECT_EQ(Played("Music"), expected);

  sound->m_idBg = 7;  // somehow past the end: back to the first
  EXPECT_TRUE(sound->f_Radio());
  EXPECT_EQ(sound->m_idBg, 0);
}

TEST_F(SoundTest, RadioWithOneTrackOrNoneNeverGoesOutOfRange) {
  sound->ma_bgClip.resize(1);
  // The only track is both first and last, so the step wraps to 0 and still returns false. The
  // track is started all the same.
  EXPECT_FALSE(sound->f_Radio());
  EXPECT_EQ(sound->m_idBg, 0);
  EXPECT_EQ(Played("Music").size(), 1u);

  sound->ma_bgClip.clear();
  // The track started above is still playing at this point, so the call has to stop it as well as
  // leave the index at 0.
  EXPECT_TRUE(sound->f_Radio());
  EXPECT_EQ(sound->m_idBg, 0);
  EXPECT_FALSE(sound->ma_bg->isPlaying());
}

// --- the framework's switches ---

TEST_F(SoundTest, SoundsOffSilenceClicksVoiceAndInstrumentsButNotTheMusic) {
  ReadSwitches(true, false);
  for (int i = 0; i < 30; ++i) {
    // Goes through each click and both break modes; thirty rounds also give the voice enough
    // requests to get past its random drop.
    sound->f_Clik(i % 20, i % 2);
    sound->f_Character(E_GameState::game, 1);
    sound->f_ChoiseCharacter();
    sound->f_Instrument(i % 9);
  }
  sound->f_SetBG();
  EXPECT_TRUE(Played("Click").empty());
  EXPECT_TRUE(Played("Voice").empty());
  EXPECT_TRUE(Played("Instrument").empty());
  EXPECT_EQ(Played("Music").size(), 1u);
}

TEST_F(SoundTest, MusicOffKeepsTheMusicSilentThroughRestartRadioAndTheSoundButton) {
  auto& touch = engine.scene().CreateObject("Touch").AddComponent<C_TouchController>();
  ReadSwitches(false, true);
  // Starts out false so that the check below can only pass if f_SetSoundWork has set it.
  touch.m_clik = false;
  sound->f_SetBG();
  sound->f_Radio();
  sound->f_SetSoundWork();
  Frames(3);
  EXPECT_TRUE(Played("Music").empty());
  EXPECT_TRUE(touch.m_clik);  // the sound button enables touch either way
  sound->f_Clik(4, false);
  EXPECT_EQ(Played("Click").size(), 1u);
}

TEST_F(SoundTest, SoundButtonReplaysTheMusicFromTheStart) {
  sound->f_SetBG();
  Frames(15);
  EXPECT_GT(sound->ma_bg->time(), 1.4);
  sound->f_SetSoundWork();  // no touch controller: logged, the music still restarts
  EXPECT_EQ(sound->ma_bg->time(), 0);
  EXPECT_TRUE(sound->ma_bg->isPlaying());
  EXPECT_EQ(Played("Music").size(), 2u);
  EXPECT_EQ(log.Count("no touch controller"), 1);
}

// --- clicks, instruments, stopping ---

TEST_F(SoundTest, AClickWithoutBreakNeverCutsAPlayingClickAndWithBreakItDoes) {
  // The fixture's clicks end within one frame, so a 1 second clip is needed for anything to be
  // left to cut off.
  sound->ma_clikClip[0] = Clip("click_long", 1);
  sound->f_Clik(0, false);
  sound->f_Clik(1, false);
  Frames(3);
  sound->f_Clik(2, false);
  EXPECT_EQ(Played("Click"), std::vector<std::string>{"click_long"});
  EXPECT_TRUE(sound->ma_clik->isPlaying());

  sound->f_Clik(3, true);
  EXPECT_EQ(Played("Click"), (std::vector<std::string>{"click_long", "click_03"}));
  // The stop time is empty while a clip sounds. The long click is the first record because f_Init
  // itself plays nothing.
  ASSERT_TRUE(audio->history().front().stop.has_value());
  EXPECT_NEAR(*audio->history().front().stop, 0.3, 1e-9);  // cut off when the break came

  Frames(1);  // the short click has ended: a plain click plays again
  sound->f_Clik(5, false);
  EXPECT_EQ(Played("Click").back(), "click_05");
}

TEST_F(SoundTest, InstrumentLoopsUntilStopped) {
  sound->f_Instrument(2);
  Frames(25);  // 2.5 s of a 1 s clip
  EXPECT_TRUE(sound->ma_instrument->isPlaying());
  sound->f_Instrument(7);  // another instrument replaces it
  // Two entries after two and a half rounds of the first clip: a loop is one start, not a new one
  // each time round.
  EXPECT_EQ(Played("Instrument"), (std::vector<std::string>{"instrument_02", "instrument_07"}));
  sound->f_StopInstrument();
  EXPECT_FALSE(sound->ma_instrument->isPlaying());
}

TEST_F(SoundTest, StopAllSilencesEverySourceAndFreezesTheFade) {
  sound->f_SetBG();
  // Leaves the fade at a volume of 0.2, in the middle of its way.
  Frames(4);
  sound->ma_clikClip[0] = Clip("click_long", 1);
  sound->f_Clik(0, false);
  sound->f_Instrument(0);
  // The voice and click need long clips here, or there would be nothing left sounding for
  // f_StopAll to stop.
  sound->ma_characterClip[0] = VoiceSet(0, kVoiceLines, 2);
  sound->f_SetClip();
  sound->f_ChoiseCharacter();
  const float volume = sound->ma_bg->volume();
  sound->f_StopAll();
  for (const char* source : {"Music", "Voice", "Click", "Instrument"}) {
    SCOPED_TRACE(source);
    AudioSource* s = engine.scene().Find(std::string("Sound/") + source)->GetComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_FALSE(sound->IsRoutineRunning("IEAddVolume"));
  Frames(5);
  // An exact match, as the volume must neither keep rising nor be reset by the stop.
  EXPECT_EQ(sound->ma_bg->volume(), volume);
  for (const auto& r : audio->history()) EXPECT_TRUE(r.stop.has_value()) << r.clip;
}

// --- bad input ---

TEST_F(SoundTest, BadIndicesEmptyArraysAndMissingClipsLogOneLineAndPlayNothing) {
  struct Case {
    const char* what;
    std::function<void(C_Sound&)> call;
  } cases[] = {
      {"click below range", [](C_Sound& s) { s.f_Clik(-1, false); }},
      {"click above range", [](C_Sound& s) { s.f_Clik(20, true); }},
      {"instrument above range", [](C_Sound& s) { s.f_Instrument(9); }},
      {"instrument below range", [](C_Sound& s) { s.f_Instrument(-3); }},
      {"track out of range",
       [](C_Sound& s) {
         s.m_idBg = 5;
         s.f_SetBG();
       }},
      {"no clicks",
       [](C_Sound& s) {
         s.ma_clikClip.clear();
         s.f_Clik(0, false);
       }},
      {"no instruments",
       [](C_Sound& s) {
         s.ma_instrumentClip.clear();
         s.f_Instrument(0);
       }},
      {"no tracks",
       [](C_Sound& s) {
         s.ma_bgClip.clear();
         s.f_SetBG();
       }},
      {"missing click",
       [](C_Sound& s) {
         s.ma_clikClip[3] = nullptr;
         s.f_Clik(3, false);
       }},
      {"missing track",
       [](C_Sound& s) {
         // f_Init drew the track at random, so the clip is removed at whichever index it chose.
         s.ma_bgClip[s.m_idBg] = nullptr;
         s.f_SetBG();
       }},
      {"missing pick line",
       [](C_Sound& s) {
         // Any line the pick table may give is then missing, so the outcome does not hang on the
         // random choice.
         s.l_usedClip.assign(17, nullptr);
         s.f_ChoiseCharacter();
       }},
      {"no click source",
       [](C_Sound& s) {
         s.ma_clik = nullptr;
         s.f_Clik(0, true);
       }},
      {"no music source",
       [](C_Sound& s) {
         s.ma_bg = nullptr;
         s.f_SetBG();
         s.f_StopAll();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases empty arrays and null sources, so each works on its own player and copies the
    // clips from the fixture's, which stays unchanged.
    auto& fresh = AddSoundPlayer(engine.scene().CreateObject("Sound"));
    fresh.ma_clikClip = sound->ma_clikClip;
    fresh.ma_instrumentClip = sound->ma_instrumentClip;
    fresh.ma_bgClip = sound->ma_bgClip;
    fresh.ma_characterClip = sound->ma_characterClip;
    fresh.f_Init();
    // Comes after f_Init, as does the log count, so that only the bad call itself is measured.
    audio->ClearHistory();
    const int before = log.Count("C_Sound");
    c.call(fresh);
    // One line per case, even where a case makes two calls: without a music source f_SetBG and
    // f_StopAll together may log just once.
    EXPECT_EQ(log.Count("C_Sound") - before, 1);
    EXPECT_TRUE(audio->history().empty());
    engine.scene().Destroy(fresh.gameObject());
    Frames(1);
  }
}

}  // namespace
