// The daily gifts: seven gifts, the first ready at the first start and each later one 24 hours after the
// previous one was collected. The blocks live in "GiftInfo.json", the time of the last collection in the
// key "Giv_version1"; each collected gift opens the next block of items in the item scrolls.
//
//   S_GiftsInfoBlock w = C_GiftController::f_WorkGift();                   // for the item blocks
//   C_GiftController::_get->f_ActivWindow(true);                            // the present button
//
// Clock faults on a child's tablet are mended where they are met, each with one log line: a stored time
// that cannot be read, or one that lies after now (the clock was set back, or the time was stored while
// the clock ran ahead), is replaced by now, so the wait restarts and never exceeds 24 hours. A clock set far
// ahead makes the waiting gift ready once; collecting it stores that time, so nothing more is handed out
// until 24 hours after it. Collected gifts are also counted in the key "GiftsCollected": a gift file that
// is lost or damaged is rebuilt from it, so no collected gift is ever taken back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/platform/wall_clock.h"
#include "game/gifts/gift_state.h"

class C_GiftWindow;
class C_GetGift;

class C_GiftController : public engine::Component {
 public:
  static inline C_GiftController* _get = nullptr;
  static constexpr const char* kFile = "GiftInfo.json";
  // One line of at most kMaxGiftDays days of about 50 bytes: far below this.
  static constexpr size_t kMaxFileBytes = 64u << 10;
  static constexpr const char* kCollectedKey = "GiftsCollected";

  ~C_GiftController() override;

  C_GiftWindow* c_window = nullptr;
  C_GetGift* c_getGift = nullptr;
  // The scene's value is the fresh-install state; f_Init replaces it with the saved one.
  S_GiftController c_gift = S_GiftController::f_Fresh();
  // Where "now" comes from: this clock when set (tests), else the engine's device, else the system.
  const engine::WallClock* mc_clock = nullptr;

  // The running game's work gift; without a gift controller in the scene, a fresh install's first
  // gift (ready, not collected, day 0), so only what is open from the start is open.
  static S_GiftsInfoBlock f_WorkGift();

  // Loads the state (first call) and resets the window and the box (every call).
  void f_Init();
  void f_InitWindow();
  // The saved blocks; the defaults are written first when there is no file.
  std::vector<S_GiftsInfoBlock> f_GetUsedInfo(const std::vector<S_GiftsInfoBlock>& _defaults);
  void f_SetUsedInfo(const std::vector<S_GiftsInfoBlock>& _blocks);

  // The time of the last collection in Unix seconds (mended as above; a first read stores now).
  std::optional<std::int64_t> t_lastTime();
  void t_lastTime(std::int64_t _unixSeconds);

  // At least 24 hours since the last collection.
  bool f_CheckTimer();
  // The time left until the next gift, "HH:MM:SS", at most 23:59:59.
  std::string f_GetTime();
  // Whole hours since the last collection, 0 to 23.
  int f_GetTimeValue();
  // A gift is left: the last day is not collected.
  bool f_CheckDone() const;
  // The last collection is now.
  void f_GetGivDone();
  // Collects day `_day`: only the work gift, and only when it is ready. False (logged) otherwise.
  bool f_SetClikGift(int _day);
  // The window's close button: collects a ready gift, else closes.
  void f_ClikWindowClose();
  void f_ActivWindow(bool _open);

  // Now, in Unix milliseconds, from the clock described at mc_clock.
  std::int64_t NowMillis() const;

 protected:
  void Update() override;

 private:
  engine::Routine IEGetGift(int _day);
  bool WorkGiftDue();  // the work gift may be collected now
  std::int64_t NowSeconds() const;
  // Days below the stored count of collected gifts are collected again. True when something changed.
  bool RestoreCollected(std::vector<S_GiftsInfoBlock>& _blocks) const;

  std::string ms_path = kFile;
  bool registered_ = false;
};
