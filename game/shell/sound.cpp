/*
 * Plays the shell's sounds on four separate sources and decides whether a request is heard at all.
 * A play request first checks the static switch for music or sounds, then gets its source and clip
 * through Source and ClipAt, which log and return null when something is missing. Clip arrays and
 * sources must be in place before f_Init, which reads the switches, draws a track and copies a
 * voice set. Music then starts with f_SetBG, whose fade runs as the routine "IEAddVolume" and is
 * stopped by that name.
 */
#include "game/shell/sound.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/zelk_interfaces.h"
#include "game/shell/game_random.h"
#include "game/shell/touch_controller.h"
#include "game/shell/voice_languages.h"

using engine::AudioSource;
using engine::LogWarning;

namespace {

// Frame times are floats summed up: twenty frames of 0.1 s must count as the full two seconds.
constexpr double kFadeEpsilon = 1e-6;
constexpr double kFadeSpeed = 0.5;  // volume per second

// One situation is the pair of state and id; f_VoiceTable looks up both together, so the same id
// may appear under several states.
struct VoiceTable {
  E_GameState state;
  int id;
  std::vector<int> entries;
};

// Voice lines per situation: indices into the voice set in use, 100 for silence. Repeated entries weigh
// a line more.
const std::vector<VoiceTable>& VoiceTables() {
  static const std::vector<VoiceTable> tables = {
      {E_GameState::start, 1, {1, 2, 100, 100}},  // a new client picked, a choice frame tapped
      {E_GameState::start, 2, {0, 1}},            // the start stage opened
      {E_GameState::start, 3, {8, 9, 10, 11}},    // a gift box opened
      {E_GameState::game, 0, {3, 100, 100}},      // the shower released
      // an instrument released; the client's kiss or wonder
      {E_GameState::game, 1, {4, 5, 6, 7, 8, 9, 13, 16, 100, 100, 100, 100}},
      // a colour spray released
      {E_GameState::game, 2, {4, 5, 7, 8, 11, 12, 13, 12, 13, 12, 13, 16, 100, 100, 100, 100}},
      {E_GameState::photo, 1, {10, 13, 14, 16, 100, 100}},  // a photo background chosen, the photo taken
  };
  return tables;
}

// The lines a client may say when picked.
constexpr std::array<int, 6> kPickLines = {0, 1, 2, 7, 10, 13};

}  // namespace

C_Sound::~C_Sound() {
  mc_this.Unregister(this);
}

// Set has to come before f_SetClip, which picks the voice set by the language number that Set
// stores. The track is only chosen here; nothing sounds until f_SetBG.
void C_Sound::f_Init() {
  mc_this.Register(this);
  Set();
  const int tracks = static_cast<int>(ma_bgClip.size());
  if (tracks < 3) LogWarning("C_Sound: ", tracks, " music tracks, the game expects at least 3");
  m_idBg = GameRandom::Range(0, std::min(2, tracks - 1));
  f_SetClip();
}

// Changes the switches and the language number only. l_usedClip keeps the old language until
// f_SetClip runs again.
void C_Sound::Set() {
  Zelk::IZelkCenter* center = Zelk::ZelkEntry::center;
  if (!center) {
    LogWarning("C_Sound: the framework is not there; music and sound on, voice in English");
    m_isMusic = true;
    m_isSound = true;
    m_languageEng = 0;
    return;
  }
  m_isMusic = center->GetMusic();
  m_isSound = center->GetSound();
  m_languageEng = f_LanguageVoice(center->GetLanguage());
}

int C_Sound::f_LanguageVoice(int _languageId) {
  return VoiceSetFor(_languageId);
}

// Falls back to set 0 without changing m_languageEng: language 4 with three sets loaded logs a
// line and uses set 0, and the fourth set's absence is logged again on the next call.
void C_Sound::f_SetClip() {
  const int sets = static_cast<int>(ma_characterClip.size());
  int set = m_languageEng;
  if (set < 0 || set >= sets) {
    if (sets == 0) {
      LogWarning("C_Sound: no voice sets; the client stays silent");
      l_usedClip.clear();
      return;
    }
    LogWarning("C_Sound: no voice set ", set, " (", sets, " sets); using set 0");
    set = 0;
  }
  l_usedClip = ma_characterClip[set].ma_clip;
}

void C_Sound::f_SetBG() {
  if (!m_isMusic) return;
  AudioSource* music = Source(ma_bg, "music");
  if (!music) return;
  // A fade still running from the previous track would go on raising the volume beside the new
  // one.
  StopRoutine("IEAddVolume");
  music->SetVolume(0);
  AudioClipPtr track = ClipAt(ma_bgClip, m_idBg, "music track");
  // The volume is already 0 here, so the old track is stopped instead of running on unheard.
  if (!track) {
    music->Stop();
    return;
  }
  PlayClip(*music, std::move(track));
  // Without a routine (the sound object is inactive) the music would stay at volume 0 for good.
  if (!StartRoutine("IEAddVolume", IEAddVolume()).running()) music->SetVolume(1);
}

// Raises the volume by 0.5 per second, so it reaches 1 after 1 / 0.5 = 2 s. The sum is kept in a
// double here and not read back from the source. The source is fetched anew each frame because it
// may vanish while the routine waits.
engine::Routine C_Sound::IEAddVolume() {
  double volume = 0;
  for (;;) {
    co_await engine::NextFrame();
    AudioSource* music = ma_bg.get();
    if (!music) co_return;
    volume += kFadeSpeed * engine::Time::deltaTime();
    if (volume + kFadeEpsilon >= 1) {
      music->SetVolume(1);
      co_return;
    }
    music->SetVolume(static_cast<float>(volume));
  }
}

// With three tracks the index goes 0, 1, 2, 0, and the results are true, false, true. An index
// outside the list also restarts at 0. The index moves on even with music off, when f_SetBG
// returns at once.
bool C_Sound::f_Radio() {
  const int last = static_cast<int>(ma_bgClip.size()) - 1;
  m_idBg = (m_idBg >= 0 && m_idBg < last) ? m_idBg + 1 : 0;
  f_SetBG();
  return f_GetWorkSound();
}

bool C_Sound::f_GetWorkSound() const {
  return m_idBg != static_cast<int>(ma_bgClip.size()) - 1;
}

void C_Sound::f_ChoiseCharacter() {
  if (!m_isSound) return;
  AudioSource* voice = Source(ma_character, "voice");
  // A request made while a line sounds is dropped, not queued.
  if (!voice || voice->isPlaying()) return;
  const int line = kPickLines[GameRandom::Range(0, static_cast<int>(kPickLines.size()) - 1)];
  if (AudioClipPtr clip = ClipAt(l_usedClip, line, "voice line")) PlayClip(*voice, std::move(clip));
}

// The pointer leads into the static tables, so it stays valid after the call and must not be
// freed.
const std::vector<int>* C_Sound::f_VoiceTable(E_GameState _enum, int _idInstrument) {
  for (const VoiceTable& t : VoiceTables()) {
    if (t.state == _enum && t.id == _idInstrument) return &t.entries;
  }
  return nullptr;
}

// Two draws thin out the voice: one request in three ends at the first, and silent entries swallow
// more. For game 0 a line comes in 2/3 * 1/3 = 2/9 of the requests, before the checks for a busy
// voice and a repeated clip.
void C_Sound::f_Character(E_GameState _enum, int _idInstrument) {
  if (!m_isSound) return;
  const std::vector<int>* table = f_VoiceTable(_enum, _idInstrument);
  if (!table) {
    LogWarning("C_Sound: no voice lines for situation ", static_cast<int>(_enum), " id ", _idInstrument);
    return;
  }
  if (GameRandom::Range(0, 2) == 0) return;  // one request in three stays unanswered
  AudioSource* voice = Source(ma_character, "voice");
  if (!voice || voice->isPlaying()) return;
  const int line = (*table)[GameRandom::Range(0, static_cast<int>(table->size()) - 1)];
  if (line == kSilentLine) return;
  AudioClipPtr clip = ClipAt(l_usedClip, line, "voice line");
  // The voice source still holds its last clip, including one put there by f_ChoiseCharacter, so a
  // pick line is not repeated here either.
  if (!clip || clip == voice->clip()) return;  // never the same line twice in a row
  PlayClip(*voice, std::move(clip));
}

void C_Sound::f_Clik(int _idClik, bool _break) {
  if (!m_isSound) return;
  AudioSource* click = Source(ma_clik, "click");
  if (!click || (!_break && click->isPlaying())) return;
  if (AudioClipPtr clip = ClipAt(ma_clikClip, _idClik, "click")) PlayClip(*click, std::move(clip));
}

// Has no check for a playing source: a new instrument replaces the loop that is sounding.
void C_Sound::f_Instrument(int _idInstrument) {
  if (!m_isSound) return;
  AudioSource* instrument = Source(ma_instrument, "instrument");
  if (!instrument) return;
  if (AudioClipPtr clip = ClipAt(ma_instrumentClip, _idInstrument, "instrument sound"))
    PlayClip(*instrument, std::move(clip));
}

// Ignores the sound switch, so a loop started before sounds went off can still be ended.
void C_Sound::f_StopInstrument() {
  if (AudioSource* s = ma_instrument.get()) s->Stop();
}

void C_Sound::f_StopAll() {
  f_StopInstrument();
  if (AudioSource* s = ma_clik.get()) s->Stop();
  if (AudioSource* s = ma_character.get()) s->Stop();
  // The fade ends before the music stops, otherwise it would keep changing the volume of a stopped
  // source.
  StopRoutine("IEAddVolume");
  if (AudioSource* s = ma_bg.get()) s->Stop();
}

void C_Sound::f_SetSoundWork() {
  if (C_TouchController* touch = C_TouchController::mc_this.get()) {
    touch->f_DoneTouch(true);
  } else {
    LogWarning("C_Sound: no touch controller to enable");
  }
  if (!m_isMusic) return;
  AudioSource* music = Source(ma_bg, "music");
  if (!music) return;
  // A clip already on the source is kept, so a track is looked up only when f_SetBG has not yet
  // put one there. No fade is started and the volume is left as it is.
  if (!music->clip()) {
    AudioClipPtr track = ClipAt(ma_bgClip, m_idBg, "music track");
    if (!track) return;
    music->SetClip(std::move(track));
  }
  music->Play();
}

// The range check must come first, as clips[id] is unchecked. The caller gets its own shared
// pointer, which keeps the clip alive even if the array is replaced.
AudioClipPtr C_Sound::ClipAt(const std::vector<AudioClipPtr>& clips, int id, const char* what) {
  if (id < 0 || id >= static_cast<int>(clips.size())) {
    LogWarning("C_Sound: ", what, " ", id, " is out of range (", clips.size(), " clips); nothing plays");
    return nullptr;
  }
  if (!clips[id]) LogWarning("C_Sound: ", what, " ", id, " has no clip; nothing plays");
  return clips[id];
}

AudioSource* C_Sound::Source(const engine::Ref<AudioSource>& source, const char* what) const {
  AudioSource* s = source.get();
  if (!s) LogWarning("C_Sound on '", gameObject().name(), "': no ", what, " source; nothing plays");
  return s;
}

void C_Sound::PlayClip(AudioSource& source, AudioClipPtr clip) {
  source.SetClip(std::move(clip));
  source.Play();
}
