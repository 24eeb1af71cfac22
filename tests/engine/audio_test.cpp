// Sound: clip loading and length, the simulated audio clock, loop/stop/pause/seek, volume and mute,
// one-shots, the mixer following the clock, and missing clips.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/resources.h"
#include "support/log_capture.h"
#include "support/wav_file.h"

using namespace engine;
using testing_support::WriteWav;
namespace fs = std::filesystem;

namespace {

// Passing -1 asks SDL_mixer for the number of channels in use. It also counts paused channels, so
// it cannot prove that something is audible.
int MixerChannelsPlaying() {
  return Mix_Playing(-1);
}

class AudioTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's directory. The
  // old resource root is read in the initializer list, before the body replaces it, so that the
  // destructor can put it back.
  AudioTest()
      : dir_(fs::temp_directory_path() / ("salon_audio_" + std::to_string(::getpid()))),
        oldRoot_(Resources::root()) {
    fs::create_directories(dir_);
    Resources::SetRoot(dir_);
    audio_ = &engine_.EmplaceSystem<AudioSystem>();
    source_ = &engine_.scene().CreateObject("Music").AddComponent<AudioSource>();
  }
  ~AudioTest() override {
    Resources::SetRoot(oldRoot_);
    fs::remove_all(dir_);
  }

  // A clip of `seconds` at the device rate, so its length is exact.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    // The file is written under the temporary root but loaded by its name relative to that root,
    // as game code would do.
    fs::path path = dir_ / (name + ".wav");
    testing_support::WriteWavSeconds(path, seconds);
    return AudioClip::Load(name + ".wav");
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine_.Step(dt);
  }
  // Needs at least one record: calling back() on an empty history is undefined.
  const AudioSystem::PlayRecord& Last() const { return audio_->history().back(); }

  fs::path dir_;
  fs::path oldRoot_;
  Engine engine_{std::make_unique<ManualClock>()};
  AudioSystem* audio_;
  AudioSource* source_;
};

TEST_F(AudioTest, ClipLengthComesFromTheDecodedSampleCount) {
  ASSERT_TRUE(audio_->deviceOpen()) << "tests run on the dummy driver";
  struct Case {
    // Frames are counted per channel: 11025 stereo frames at 22050 Hz are 0.5 s, and 12000 at 8000
    // Hz are 1.5 s. The first row expects the default frequency to be 44100.
    int rate, channels, frames;
    double seconds;
  } cases[] = {{MIX_DEFAULT_FREQUENCY, 1, 22050, 0.5}, {22050, 2, 11025, 0.5}, {8000, 1, 12000, 1.5}};
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own file name, because clips are shared by path and a reused name could
    // return the earlier clip.
    fs::path path = dir_ / ("len" + std::to_string(n++) + ".wav");
    WriteWav(path, c.rate, c.channels, c.frames);
    auto clip = AudioClip::Load(path.filename().string());
    EXPECT_FALSE(clip->silent()) << path;
    EXPECT_NEAR(clip->length(), c.seconds, 1.0 / c.rate + 1e-3) << path;  // resampling may add a sample
    EXPECT_EQ(clip->name(), path.stem().string());
  }
}

TEST_F(AudioTest, ClipsAreSharedByPathAndFoundWithoutExtension) {
  auto a = Clip("beep", 0.25);
  auto b = AudioClip::Load("beep.wav");
  auto c = AudioClip::Load("beep");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(c->silent());
  EXPECT_DOUBLE_EQ(c->length(), a->length());
}

TEST_F(AudioTest, NonLoopingClipPlaysForExactlyItsLengthInFrameTime) {
  source_->SetClip(Clip("half", 0.5));
  source_->Play();
  EXPECT_EQ(MixerChannelsPlaying(), 1);
  Frames(4, 0.1);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.4, 1e-9);
  Frames(1, 0.1);
  EXPECT_FALSE(source_->isPlaying());
  // A clip that has run out rewinds its position to 0; when it ended can be read only from the
  // history record.
  EXPECT_EQ(source_->time(), 0);
  EXPECT_EQ(MixerChannelsPlaying(), 0) << "the real mixer stops with the simulated clock";

  ASSERT_EQ(audio_->history().size(), 1u);
  EXPECT_EQ(Last().clip, "half.wav");
  EXPECT_EQ(Last().source, "Music");
  EXPECT_DOUBLE_EQ(Last().start, 0);
  ASSERT_TRUE(Last().stop);
  EXPECT_NEAR(*Last().stop, 0.5, 1e-9);
}

TEST_F(AudioTest, EndTimeIsExactWhenFramesOvershootAndIgnoresTimeScale) {
  Time::SetTimeScale(0);  // a paused game still hears its music run out
  // Moves the audio clock to 0.25 s before playing, so that start and stop times differ from
  // positions within the clip.
  engine_.Step(0.25);
  source_->SetClip(Clip("half", 0.5));
  source_->Play();
  Frames(1, 0.3);
  EXPECT_TRUE(source_->isPlaying());
  Frames(1, 0.3);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_DOUBLE_EQ(Last().start, 0.25);
  // The second frame ends at 0.85 s on the clock, but the recorded stop is start plus length, 0.25
  // + 0.5 = 0.75.
  EXPECT_NEAR(*Last().stop, 0.75, 1e-9);
}

TEST_F(AudioTest, LoopKeepsPlayingAndWrapsItsTimeUntilStopped) {
  source_->SetClip(Clip("half", 0.5));
  source_->SetLoop(true);
  source_->Play();
  Frames(12, 0.1);
  EXPECT_TRUE(source_->isPlaying());
  // 1.2 s is two full passes of 0.5 s and 0.2 s of the third. The record has no stop time until
  // Stop is called.
  EXPECT_NEAR(source_->time(), 0.2, 1e-6);
  EXPECT_FALSE(Last().stop);
  EXPECT_TRUE(Last().loop);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_NEAR(*Last().stop, 1.2, 1e-9);
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

TEST_F(AudioTest, PauseHoldsThePositionAndSeekMovesIt) {
  source_->SetClip(Clip("one", 1.0));
  source_->Play();
  Frames(2, 0.1);
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  Frames(5, 0.1);
  EXPECT_NEAR(source_->time(), 0.2, 1e-9);
  source_->UnPause();
  // The clock stands at 0.7 s here, after 0.2 s of playing and 0.5 s of pause. Seeking to 0.7
  // leaves 0.3 s of the clip, so it ends at clock time 1.0.
  source_->SetTime(0.7);
  Frames(2, 0.1);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(MixerChannelsPlaying(), 1);
  Frames(1, 0.1);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_NEAR(*Last().stop, 1.0, 1e-9);
}

TEST_F(AudioTest, PlayRestartsAndANewClipStopsTheOldOne) {
  auto a = Clip("a", 1.0);
  source_->SetClip(a);
  source_->Play();
  Frames(3, 0.1);
  source_->Play();
  EXPECT_NEAR(source_->time(), 0, 1e-9);
  source_->SetClip(Clip("b", 1.0));
  EXPECT_FALSE(source_->isPlaying());
  ASSERT_EQ(audio_->history().size(), 2u);
  // Restarting closes the first record at 0.3 s and opens a second. Changing the clip closes that
  // one at the same moment, as no frame has passed.
  EXPECT_NEAR(*audio_->history()[0].stop, 0.3, 1e-9);
  EXPECT_NEAR(*audio_->history()[1].stop, 0.3, 1e-9);
}

TEST_F(AudioTest, VolumeIsClampedAndMuteSilencesWithoutStopping) {
  source_->SetClip(Clip("one", 1.0));
  source_->SetVolume(1.7f);
  EXPECT_EQ(source_->volume(), 1.0f);
  source_->SetVolume(-2);
  EXPECT_EQ(source_->volume(), 0.0f);
  source_->SetVolume(0.5f);
  source_->Play();
  EXPECT_FLOAT_EQ(Last().volume, 0.5f);
  int channel = -1;
  // An argument of -1 only reads the number of channels. The search is needed because the source
  // does not tell which mixer channel it was given.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
    if (Mix_Playing(c)) channel = c;
  }
  ASSERT_GE(channel, 0);
  // Reading with -1 leaves the volume unchanged; 0.5 maps to half of SDL_mixer's maximum.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  source_->SetMute(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  Frames(3, 0.1);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.3, 1e-9);
  source_->Play();
  // The record holds the volume in effect, so a start while muted gives 0 although the source's
  // own volume is still 0.5.
  EXPECT_EQ(Last().volume, 0.0f);
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndCountAsPlaying) {
  auto music = Clip("music", 1.0);
  auto click = Clip("click", 0.1);
  source_->SetVolume(0.8f);
  source_->PlayOneShot(click, 0.5f);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(source_->clip(), nullptr);
  EXPECT_TRUE(Last().oneShot);
  // The one-shot's scale multiplies the source's volume: 0.8 · 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Last().volume, 0.4f);
  Frames(1, 0.1);
  EXPECT_FALSE(source_->isPlaying());

  source_->SetClip(music);
  source_->Play();
  source_->PlayOneShot(click);
  EXPECT_EQ(MixerChannelsPlaying(), 2);
  // The 0.1 s click has ended by now while the music goes on in its own channel. Stop then ends
  // the music too.
  Frames(2, 0.1);
  EXPECT_EQ(MixerChannelsPlaying(), 1);
  source_->Stop();
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceStopsIt) {
  auto clip = Clip("one", 1.0);
  source_->SetClip(clip);
  source_->Play();
  source_->gameObject().SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(Last().stop);
  {
    testing_support::LogCapture log;
    // Playing on an inactive object is refused with a log line; nothing is queued for when it
    // becomes active again.
    source_->Play();
    EXPECT_EQ(log.Count("disabled source"), 1);
  }
  source_->gameObject().SetActive(true);
  source_->Play();
  Frames(1, 0.1);
  engine_.scene().Destroy(source_->gameObject());
  // The destroyed source is stopped during this frame, at 0.2 s rather than at the 0.1 s of the
  // Destroy call. source_ must not be used after it, so the checks go through the audio system.
  Frames(1, 0.1);
  EXPECT_NEAR(*Last().stop, 0.2, 1e-9);
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

TEST_F(AudioTest, MissingBrokenOrOutsideClipsAreSilentWithOneLogLine) {
  testing_support::LogCapture log;
  auto clip = AudioClip::Load("Sound/nope");
  // The failed load is remembered: asking again for the same path adds no second log line.
  auto again = AudioClip::Load("Sound/nope");
  EXPECT_TRUE(clip->silent());
  EXPECT_EQ(clip->length(), 0);
  EXPECT_EQ(log.Count("Sound/nope"), 1);

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load below.
  std::ofstream(dir_ / "garbage.wav") << "not a sound";
  EXPECT_TRUE(AudioClip::Load("garbage.wav")->silent());
  EXPECT_EQ(log.Count("garbage.wav"), 1);

  // The file exists and is valid, so the paths below, one absolute and one climbing out and back
  // in, can fail only because of their form.
  Clip("secret", 0.1);
  for (std::string outside :
       {(dir_ / "secret.wav").string(), "../" + dir_.filename().string() + "/secret.wav"}) {
    EXPECT_TRUE(AudioClip::Load(outside)->silent()) << outside;
    EXPECT_EQ(log.Count(outside), 1) << outside;
  }

  source_->SetClip(clip);
  source_->Play();
  source_->PlayOneShot(clip);
  EXPECT_FALSE(source_->isPlaying());
  // A silent clip never counts as playing and leaves no record, neither from Play nor as a
  // one-shot.
  EXPECT_TRUE(audio_->history().empty());
}

TEST_F(AudioTest, PlayingInAnEngineWithoutAnAudioSystemIsRefusedWithALogLine) {
  auto clip = Clip("one", 1.0);
  testing_support::LogCapture log;
  Engine bare{std::make_unique<ManualClock>()};
  auto& source = bare.scene().CreateObject("s").AddComponent<AudioSource>();
  // The clip itself is good, so the refusal comes from the engine alone. Play and PlayOneShot
  // share a single log line.
  source.SetClip(clip);
  source.Play();
  source.PlayOneShot(clip);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.Count("no AudioSystem"), 1);
  // The fixture's engine has an audio system, but a source in another engine must not reach it.
  EXPECT_TRUE(audio_->history().empty());
}

}  // namespace
