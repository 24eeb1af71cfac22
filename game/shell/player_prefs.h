// The game's small saved values in the key-value store: colour slots of the spray frame, the first
// colour pick, album frame styles and album keys, and the time of the last daily gift. The help hints
// read and write their "Help" key themselves. Missing keys read as their defaults.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

class C_PlayerPrefs : public engine::Component {
 public:
  static inline engine::Service<C_PlayerPrefs> mc_this{"C_PlayerPrefs"};
  static constexpr const char* mk_used = "mk_Used_v1_";

  bool m_clear = false;  // scene setting: erase the whole store at start-up

  ~C_PlayerPrefs() override { mc_this.Unregister(this); }

  void f_Init();

  // Creates "UsedColor_N" = 0, "Color_N" = "FFFFFF", "ColorPosX_N" = "ColorPosY_N" = 0 for every button,
  // and "FirstFrame" = 1, unless "Color_0" already exists.
  static void f_InitFrameColor(int _length);
  static bool f_GetFirstFrame();
  static void f_SetFirstFrame();
  static bool f_GetUsedColor(int _id);
  // "#" + the stored RRGGBBAA (or "FFFFFF") text.
  static std::string f_GetColor(int _id);
  static float f_GetColorPosX(int _id);
  static float f_GetColorPosY(int _id);
  static void f_SaveColor(int _id, const engine::Color& _color, engine::Vec2 _pos);

  // Creates "LastIndex" = -1, "LastIndexUsed" = 0 and "ImageCount_N" = 0, unless "LastIndex" exists.
  static void f_InitAlbom(int _length);
  static int f_GetIndexImageFrame(int _idFrame);
  static void f_SetIndexImageFrame(int _idFrame, int _id);

  // The stored time of the last gift; stores `_value` first when there is none.
  static std::string f_GetLastTime(const std::string& _value);
  static void f_SetTime(const std::string& _currenttime);

  // Eight upper-case hex digits RRGGBBAA.
  static std::string ColorToHex(const engine::Color& c);
};

class C_Path {
 public:
  // The persistent data folder joined with `_path`. When `_path` is a file's name, the file's pending
  // writes are on disk by the time the path is returned.
  static std::string f_GetPath(const std::string& _path);
};
