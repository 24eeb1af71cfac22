// The sound player in the scene and the catalogue that fills its clip arrays.
#include "game/shell/sound_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/resources.h"
#include "game/shell/voice_languages.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each test gets an engine with an audio system and a sound player, with the resource root pointed
// at a temporary folder, so the catalogue's relative paths resolve to clips written by the test.
class SoundCatalogTest : public ::testing::Test {
 protected:
  // The old root is saved in the initialiser list, before the body replaces it.
  SoundCatalogTest() : assetsRoot(Resources::root()) {
    Resources::SetRoot(dir.Path());
    engine.EmplaceSystem<AudioSystem>();
    sound = &AddSoundPlayer(engine.scene().CreateObject("Sound"));
  }
  // The root is shared by the whole process, so later tests would look for their assets in this
  // temporary folder if it were not put back.
  ~SoundCatalogTest() override { Resources::SetRoot(assetsRoot); }

  // A list of `n` fresh clips prefix_i.wav, by their paths under the assets folder.
  json Paths(const std::string& prefix, int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) {
      const std::string name = prefix + "_" + std::to_string(i) + ".wav";
      // The files are real, very short sounds, because the loader is expected to produce clips
      // that are not silent.
      testing_support::WriteWavSeconds(dir / name, 0.05);
      list.push_back(name);
    }
    return list;
  }
  // A catalogue without faults: 20 clicks, 9 instruments, 3 music tracks and 17 lines for each
  // voice set, in the order of kVoiceSets. Tests that need a fault damage their own copy.
  json Complete() {
    json voices = json::array();
    for (std::string_view name : kVoiceSets)
      voices.push_back({{"name", name}, {"clips", Paths("voice_" + std::string(name), 17)}});
    return {{"clicks", Paths("click", 20)},
            {"instruments", Paths("instrument", 9)},
            {"music", Paths("music", 3)},
            {"voices", voices}};
  }

  // Declared first and so destroyed last, which keeps the capture in place while the engine is
  // built and torn down.
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  std::filesystem::path assetsRoot;
  Engine engine{std::make_unique<ManualClock>()};
  C_Sound* sound = nullptr;
};

TEST_F(SoundCatalogTest, PlayerGetsFourSourcesAndOnlyMusicAndInstrumentLoop) {
  struct Case {
    const char* path;
    Ref<AudioSource> C_Sound::*field;
    bool loop;
  } cases[] = {{"Sound/Music", &C_Sound::ma_bg, true},
               {"Sound/Voice", &C_Sound::ma_character, false},
               {"Sound/Click", &C_Sound::ma_clik, false},
               {"Sound/Instrument", &C_Sound::ma_instrument, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* go = engine.scene().Find(c.path);
    ASSERT_NE(go, nullptr);
    // Compares addresses: the field must point at the very source on that child object, so two
    // swapped fields would fail even where their loop settings agree.
    EXPECT_EQ((sound->*c.field).get(), go->GetComponent<AudioSource>());
    EXPECT_EQ((sound->*c.field)->loop(), c.loop);
  }
}

TEST_F(SoundCatalogTest, ACompleteCatalogueFillsEveryArrayInOrder) {
  json catalog = Complete();
  EXPECT_TRUE(LoadSoundCatalog(*sound, catalog));
  EXPECT_EQ(log.Count(""), 0);
  ASSERT_EQ(sound->ma_clikClip.size(), 20u);
  ASSERT_EQ(sound->ma_instrumentClip.size(), 9u);
  ASSERT_EQ(sound->ma_bgClip.size(), 3u);
  ASSERT_EQ(sound->ma_characterClip.size(), kVoiceSets.size());
  EXPECT_EQ(sound->ma_clikClip[19]->name(), "click_19");
  EXPECT_EQ(sound->ma_instrumentClip[8]->name(), "instrument_8");
  EXPECT_FALSE(sound->ma_bgClip[2]->silent());
  // Voice sets are found by position, so index 3 has to be the German one; its last line is 16
  // because there are 17.
  EXPECT_EQ(sound->ma_characterClip[3].ms_name, "de");
  ASSERT_EQ(sound->ma_characterClip[3].ma_clip.size(), 17u);
  EXPECT_EQ(sound->ma_characterClip[3].ma_clip[16]->name(), "voice_de_16");
}

TEST_F(SoundCatalogTest, AFaultyCatalogueLoadsWhatItCanAndLogsTheRest) {
  json catalog = Complete();
  catalog["clicks"] = "click.wav";  // not a list: the clicks stay as they were
  catalog.erase("instruments");     // missing: the same
  catalog["music"][1] = 7;          // a bad entry keeps its slot
  catalog["voices"][0]["clips"][5] = "";
  catalog["voices"][1] = "ru";          // not a set: that language stays silent
  catalog["voices"][2].erase("name");   // unnamed, still loaded
  catalog["voices"][3]["name"] = "uk";  // a known language at the wrong place
  catalog["voices"][4]["clips"] = {catalog["voices"][4]["clips"][0]};  // too few lines
  // The sizes 2 and 4 match neither an emptied array nor a filled one of 20 or 9, so finding them
  // unchanged shows that the loader left these arrays alone.
  sound->ma_clikClip.assign(2, nullptr);
  sound->ma_instrumentClip.assign(4, nullptr);

  EXPECT_FALSE(LoadSoundCatalog(*sound, catalog));
  EXPECT_EQ(sound->ma_clikClip.size(), 2u);
  EXPECT_EQ(sound->ma_instrumentClip.size(), 4u);
  ASSERT_EQ(sound->ma_bgClip.size(), 3u);
  EXPECT_EQ(sound->ma_bgClip[0]->name(), "music_0");
  // The bad entry becomes a null clip instead of being dropped. Otherwise music_2 would slide down
  // to index 1 and code that picks clips by number would play the wrong one.
  EXPECT_EQ(sound->ma_bgClip[1], nullptr);
  EXPECT_EQ(sound->ma_bgClip[2]->name(), "music_2");
  ASSERT_EQ(sound->ma_characterClip.size(), kVoiceSets.size());
  EXPECT_EQ(sound->ma_characterClip[0].ma_clip.size(), 17u);
  EXPECT_EQ(sound->ma_characterClip[0].ma_clip[5], nullptr);
  EXPECT_TRUE(sound->ma_characterClip[1].ma_clip.empty());
  EXPECT_EQ(sound->ma_characterClip[2].ma_clip.size(), 17u);
  // A misplaced name is only reported; the clips still load into the slot they were listed in.
  EXPECT_EQ(sound->ma_characterClip[3].ma_clip.size(), 17u);
  EXPECT_EQ(sound->ma_characterClip[4].ma_clip.size(), 1u);
  for (const char* fault :
       {"'clicks' is not a list", "no 'instruments'", "music[1]", "voices[0].clips[5]", "voices[1] is not",
        "voices[2] has no name", "expects 'de'", "voices[4].clips has 1"}) {
    EXPECT_EQ(log.Count(fault), 1) << fault;
  }
  // Eight faults give exactly eight messages, so no fault sets off a second one: the unnamed set,
  // for instance, is not also reported as a wrong language.
  EXPECT_EQ(log.Count("sound catalogue"), 8);
}

TEST_F(SoundCatalogTest, SomethingOtherThanAnObjectLoadsNothing) {
  sound->ma_bgClip.assign(3, nullptr);
  // Parsing "{" with exceptions turned off yields a discarded value, which is what a caller holds
  // after reading a broken file.
  for (const json& bad : {json::array({1, 2}), json("sounds"), json::parse("{", nullptr, false)}) {
    EXPECT_FALSE(LoadSoundCatalog(*sound, bad));
    EXPECT_EQ(sound->ma_bgClip.size(), 3u);
  }
  EXPECT_EQ(log.Count("not a JSON object"), 3);
}

TEST_F(SoundCatalogTest, TheShippedCatalogueIsCompleteAndEveryClipDecodes) {
  // The constructor pointed the root at the empty temporary folder, so the real assets folder has
  // to be set again for this test.
  Resources::SetRoot(assetsRoot);
  std::optional<json> catalog = Resources::ReadJson("data/sound_catalog.json");
  if (!catalog) GTEST_SKIP() << "no sound catalogue in the assets folder";
  EXPECT_TRUE(LoadSoundCatalog(*sound, *catalog));
  // A copy, so gathering every clip in one list leaves the player's own click array as it was
  // loaded.
  auto all = sound->ma_clikClip;
  all.insert(all.end(), sound->ma_instrumentClip.begin(), sound->ma_instrumentClip.end());
  all.insert(all.end(), sound->ma_bgClip.begin(), sound->ma_bgClip.end());
  for (const S_SoundCharacter& set : sound->ma_characterClip)
    all.insert(all.end(), set.ma_clip.begin(), set.ma_clip.end());
  for (const AudioClipPtr& clip : all) {
    // Has to stop the test on a null clip, because the next line dereferences it.
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->silent()) << clip->path();
  }
}

}  // namespace
