// The game's single audio player: background music with a fade-in, the client's voice lines, clicks and
// effects, and the loop of the instrument in use, each on its own AudioSource.
//
//   C_Sound& sound = ...;                  // the scene hands over the four sources and the clip arrays
//   sound.f_Init();                        // registers mc_this, reads the framework's switches and language
//   sound.f_SetBG();                       // music from the start, fading in over 2 s
//   sound.f_Clik(0, false);                // a click, unless one is still sounding
//   C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 1);   // from elsewhere: a voice line
//
// The framework's switches decide what plays: with sounds off no click, voice or instrument sounds, while
// the music follows its own switch. Voice lines are drawn from small per-situation tables and only now
// and then. Every random draw goes through GameRandom. Bad indices, empty arrays, missing clips or
// missing sources log one line and play nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "game/shell/game_state.h"

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

// One voice set: the same lines at the same indices in one language.
struct S_SoundCharacter {
  std::string ms_name;                // a label for the set ("en", "ru", ...)
  std::vector<AudioClipPtr> ma_clip;  // the lines, by line index
};

class C_Sound : public engine::Component {
 public:
  static inline engine::Service<C_Sound> mc_this{"C_Sound"};
  // The framework's switches, on until they are read.
  static inline bool m_isMusic = true;
  static inline bool m_isSound = true;

  // A voice table entry that means "the client stays silent this time".
  static constexpr int kSilentLine = 100;

  ~C_Sound() override;

  // --- scene data ---
  engine::Ref<engine::AudioSource> ma_bg;
  std::vector<AudioClipPtr> ma_bgClip;  // at least 3 tracks
  engine::Ref<engine::AudioSource> ma_character;
  std::vector<S_SoundCharacter> ma_characterClip;  // by voice language number
  std::vector<AudioClipPtr> l_usedClip;            // the voice set in use
  engine::Ref<engine::AudioSource> ma_clik;
  std::vector<AudioClipPtr> ma_clikClip;  // by click number
  engine::Ref<engine::AudioSource> ma_instrument;
  std::vector<AudioClipPtr> ma_instrumentClip;  // by instrument sound number
  int m_idBg = 0;
  int m_languageEng = 0;

  // Registers mc_this, reads the switches, draws the first track among the first three, copies the voice
  // set.
  void f_Init();
  // Reads the music and sound switches and the voice language from the framework (all on and English,
  // with a log line, when the framework is not there).
  void Set();
  // l_usedClip = a copy of the voice set of m_languageEng (set 0 when that set does not exist).
  void f_SetClip();
  // Restarts the current track at volume 0 and fades it in over 2 s. Nothing when music is off.
  void f_SetBG();
  // Next track (0 after the last), restarted with f_SetBG. False when the new track is the last one.
  bool f_Radio();
  // False when the current track is the last one.
  bool f_GetWorkSound() const;
  // A pick line: no drop, no repeat check; nothing while the voice sounds or with sounds off.
  void f_ChoiseCharacter();
  // Now and then a voice line for the situation; see the tables in sound.cpp.
  void f_Character(E_GameState _enum, int _idInstrument);
  // Click `_idClik`. Without `_break` a sounding click is never cut off: the new one is dropped.
  void f_Clik(int _idClik, bool _break);
  // The loop of instrument sound `_idInstrument` (the scene makes the instrument source loop).
  void f_Instrument(int _idInstrument);
  void f_StopInstrument();
  // Instrument, click, voice, the fade-in, then the music.
  void f_StopAll();
  // The sound button: touch on again; the music from the start of its track when music is on.
  void f_SetSoundWork();

  // The voice language number of a framework language id (the table in voice_languages.cpp): German 3,
  // Russian 1, Spanish 2, Ukrainian 4, every other language its own set or the nearest one, 0 (English)
  // for an unknown id.
  static int f_LanguageVoice(int _languageId);
  // The entries of the voice table for a situation, or null when the pair has no table.
  static const std::vector<int>* f_VoiceTable(E_GameState _enum, int _idInstrument);

 private:
  engine::Routine IEAddVolume();
  // The clip at `id` of `clips`, or null with a log line naming `what` when the index or the clip is bad.
  static AudioClipPtr ClipAt(const std::vector<AudioClipPtr>& clips, int id, const char* what);
  // The source, or null with a log line naming `what` when the scene did not hand it over.
  engine::AudioSource* Source(const engine::Ref<engine::AudioSource>& source, const char* what) const;
  // Puts `clip` on `source` and plays it from the start.
  static void PlayClip(engine::AudioSource& source, AudioClipPtr clip);
};
