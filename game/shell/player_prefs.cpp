/*
 * Keeps small game values under text keys, with numbered slots formed as prefix plus index. Each
 * call asks for the storage again: without it reads give their fallback and writes do nothing. The
 * two list initialisers write defaults once, using a single key as the sign that the whole set
 * exists.
 */
#include "game/shell/player_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "game/shell/storage_access.h"

namespace {

engine::KeyValueStore* Prefs() {
  engine::StorageSystem* s = GameStorage();
  return s ? &s->prefs() : nullptr;
}

std::string Key(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

int GetInt(const std::string& key, int fallback) {
  auto* p = Prefs();
  return p ? p->GetInt(key, fallback) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  auto* p = Prefs();
  return p ? p->GetFloat(key, fallback) : fallback;
}

}  // namespace

void C_PlayerPrefs::f_Init() {
  mc_this.RegisterIfEmpty(this);
  // Erasing has to come before f_InitFrameColor and f_InitAlbom: it removes the keys they test, so
  // they write the defaults anew. Run after them, it would wipe what they had just stored.
  if (m_clear) {
    if (auto* p = Prefs()) {
      engine::LogInfo("C_PlayerPrefs: m_clear is set, erasing every saved key");
      p->DeleteAll();
    }
  }
}

void C_PlayerPrefs::f_InitFrameColor(int _length) {
  auto* p = Prefs();
  // "Color_0" stands for the whole set, so saved colours survive later starts. A slot with no keys
  // still reads as unused, white and at 0, 0 through the getters' fallbacks.
  if (!p || p->Has("Color_0")) return;
  for (int i = 0; i < _length; ++i) {
    p->SetInt(Key("UsedColor_", i), 0);
    p->SetString(Key("Color_", i), "FFFFFF");
    p->SetFloat(Key("ColorPosX_", i), 0);
    p->SetFloat(Key("ColorPosY_", i), 0);
  }
  p->SetInt("FirstFrame", 1);
}

bool C_PlayerPrefs::f_GetFirstFrame() {
  return GetInt("FirstFrame", 1) != 0;
}

// Stores 0, after which f_GetFirstFrame returns false.
void C_PlayerPrefs::f_SetFirstFrame() {
  if (auto* p = Prefs()) p->SetInt("FirstFrame", 0);
}

bool C_PlayerPrefs::f_GetUsedColor(int _id) {
  return GetInt(Key("UsedColor_", _id), 0) == 1;
}

// The "#" is added on reading because the store holds bare digits. A saved colour gives eight
// digits after it, the default six.
std::string C_PlayerPrefs::f_GetColor(int _id) {
  auto* p = Prefs();
  std::string color = "#";
  color += p ? p->GetString(Key("Color_", _id), "FFFFFF") : std::string("FFFFFF");
  return color;
}

float C_PlayerPrefs::f_GetColorPosX(int _id) {
  return GetFloat(Key("ColorPosX_", _id), 0);
}
float C_PlayerPrefs::f_GetColorPosY(int _id) {
  return GetFloat(Key("ColorPosY_", _id), 0);
}

// Marks the slot as used along with its colour and position, so f_GetUsedColor turns true with the
// first save.
void C_PlayerPrefs::f_SaveColor(int _id, const engine::Color& _color, engine::Vec2 _pos) {
  auto* p = Prefs();
  if (!p) return;
  p->SetInt(Key("UsedColor_", _id), 1);
  p->SetString(Key("Color_", _id), ColorToHex(_color));
  p->SetFloat(Key("ColorPosX_", _id), _pos.x);
  p->SetFloat(Key("ColorPosY_", _id), _pos.y);
}

void C_PlayerPrefs::f_InitAlbom(int _length) {
  auto* p = Prefs();
  if (!p || p->Has("LastIndex")) return;
  p->SetInt("LastIndex", -1);
  p->SetInt("LastIndexUsed", 0);
  for (int i = 0; i < _length; ++i) p->SetInt(Key("ImageCount_", i), 0);
}

int C_PlayerPrefs::f_GetIndexImageFrame(int _idFrame) {
  return GetInt(Key("IndexImageFrame_", _idFrame), 0);
}

void C_PlayerPrefs::f_SetIndexImageFrame(int _idFrame, int _id) {
  if (auto* p = Prefs()) p->SetInt(Key("IndexImageFrame_", _idFrame), _id);
}

// The first call with "100" stores and returns "100"; a later call with "200" still returns "100",
// until f_SetTime replaces it.
std::string C_PlayerPrefs::f_GetLastTime(const std::string& _value) {
  auto* p = Prefs();
  if (!p) return _value;
  if (!p->Has("Giv_version1")) p->SetString("Giv_version1", _value);
  return p->GetString("Giv_version1", _value);
}

void C_PlayerPrefs::f_SetTime(const std::string& _currenttime) {
  if (auto* p = Prefs()) p->SetString("Giv_version1", _currenttime);
}

std::string C_PlayerPrefs::ColorToHex(const engine::Color& c) {
  // Clamping keeps every channel within two hex digits, so the text always fills the eight
  // characters plus terminator of buf. Channels 1, 0.5, 0, 1 give FF8000FF, as 127.5 rounds to
  // 128.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

std::string C_Path::f_GetPath(const std::string& _path) {
  engine::StorageSystem* s = GameStorage();
  if (!s) return _path;
  // A file's own name: its pending writes are put on disk first, since whoever asks reads the path.
  if (engine::IsValidDataName(_path)) return s->files().PathOf(_path)->string();
  // Anything that is not a valid data name is simply joined to the storage root.
  return (s->files().Root() / _path).string();
}
