/*
 * Keeps the state of the daily gifts: which are open or collected, when the last one was taken and
 * whether the next is due. The blocks live in a file, with a collected count and the last gift
 * time held apart from it, so a lost or damaged file can be rebuilt. Update opens the next gift
 * once the wait is over; a tap goes through f_SetClikGift, which saves the collection and then
 * starts the box scene. f_Init has to come first, as it sets the path and loads the blocks.
 */
#include "game/gifts/gift_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device_system.h"
#include "game/gifts/get_gift.h"
#include "game/gifts/gift_time.h"
#include "game/gifts/gift_window.h"
#include "game/shell/player_prefs.h"
#include "game/shell/storage_access.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

namespace {

void Touch(bool on) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, on);
}

engine::DataFolder* Files() {
  engine::StorageSystem* s = GameStorage();
  return s ? &s->files() : nullptr;
}

engine::KeyValueStore* Prefs() {
  engine::StorageSystem* s = GameStorage();
  return s ? &s->prefs() : nullptr;
}

}  // namespace

C_GiftController::~C_GiftController() {
  // A second controller going away must not unregister the one that is in use.
  if (_get == this) _get = nullptr;
}

// A clock set on the controller comes first, then the device of the running engine, then the
// system clock.
std::int64_t C_GiftController::NowMillis() const {
  if (mc_clock) return mc_clock->UnixMillis();
  if (engine::Engine* e = engine::Engine::Current()) {
    if (auto* device = e->GetSystem<engine::DeviceSystem>()) return device->device().UnixMillis();
  }
  static const engine::SystemWallClock system;
  return system.UnixMillis();
}

std::int64_t C_GiftController::NowSeconds() const {
  const std::int64_t ms = NowMillis();
  // Rounds down for times before 1970 too, where plain division would round towards zero: -1500 ms
  // gives -2 and -1000 ms gives -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

S_GiftsInfoBlock C_GiftController::f_WorkGift() {
  if (_get) return _get->c_gift.f_GetWorkGift();
  return {true, false, 0};
}

void C_GiftController::f_Init() {
  // Loading happens on the first call; later calls just reset the windows and keep the blocks in
  // memory.
  if (!registered_) {
    registered_ = true;
    if (!_get) _get = this;
    ms_path = kFile;
    c_gift.c_gift = f_GetUsedInfo(c_gift.c_gift);
    // The first gift has no wait, so it is opened at once and the change is saved.
    if (!c_gift.c_gift.empty() && !c_gift.c_gift[0].m_activ) {
      c_gift.c_gift[0].m_activ = true;
      f_SetUsedInfo(c_gift.c_gift);
    }
  }
  f_InitWindow();
}

void C_GiftController::f_InitWindow() {
  if (c_window) c_window->f_Init();
  if (c_getGift) c_getGift->f_Init();
}

// Marks the first blocks as open and collected, as many as the stored count says, and tells
// whether that changed anything. With a count of 3 and one collected block, blocks 1 and 2 are
// filled in. It takes no mark away, so a count lower than the file's has no effect.
bool C_GiftController::RestoreCollected(std::vector<S_GiftsInfoBlock>& _blocks) const {
  engine::KeyValueStore* prefs = Prefs();
  if (!prefs) return false;
  const int collected = std::clamp(prefs->GetInt(kCollectedKey, 0), 0, static_cast<int>(_blocks.size()));
  bool changed = false;
  for (int i = 0; i < collected; ++i) {
    S_GiftsInfoBlock& b = _blocks[static_cast<size_t>(i)];
    if (b.m_giftsDone && b.m_activ) continue;
    b.m_activ = b.m_giftsDone = true;
    changed = true;
  }
  return changed;
}

std::vector<S_GiftsInfoBlock> C_GiftController::f_GetUsedInfo(
    const std::vector<S_GiftsInfoBlock>& _defaults) {
  engine::DataFolder* files = Files();
  // Without storage the defaults are used as they are and nothing is written.
  if (!files) return _defaults;
  std::vector<S_GiftsInfoBlock> blocks = _defaults;
  if (!files->Exists(ms_path)) {
    if (RestoreCollected(blocks))
      engine::LogWarning("C_GiftController: ", ms_path, " is missing; the collected gifts are restored");
    f_SetUsedInfo(blocks);
    return blocks;
  }
  std::optional<std::string> text = files->ReadFile(ms_path, kMaxFileBytes);
  // An unreadable file is treated like a damaged one: it gets a problem text and takes the else
  // branch below.
  GiftsRead read = text ? GiftsFromText(*text) : GiftsRead{{}, "it could not be read", {}};
  bool rewrite = false;
  if (read.ok()) {
    blocks = std::move(read.blocks);
    std::string changed = NormaliseGifts(blocks, _defaults);
    if (!read.damage.empty()) changed = read.damage + (changed.empty() ? "" : ", " + changed);
    if (!changed.empty()) {
      // The file is rewritten in shape; what it held is kept beside it first.
      const bool kept = files->SetAside(ms_path);
      engine::LogWarning("C_GiftController: ", ms_path, " holds ", changed, "; it is brought into shape",
                         kept ? engine::Cat(", the original is kept as ", ms_path, ".bad") : "");
      rewrite = true;
    }
  } else {
    const bool kept = files->SetAside(ms_path);
    engine::LogWarning("C_GiftController: ", ms_path, " is damaged (", read.problem,
                       "); the gifts start over",
                       kept ? engine::Cat(" from the collected count, the file is kept as ", ms_path, ".bad")
                            : " from the collected count");
    rewrite = true;
  }
  // Runs for a good file as well as a damaged one. In the damaged case blocks still holds the
  // defaults, so the stored count is what brings the collected gifts back.
  if (RestoreCollected(blocks)) rewrite = true;
  if (rewrite) f_SetUsedInfo(blocks);
  return blocks;
}

void C_GiftController::f_SetUsedInfo(const std::vector<S_GiftsInfoBlock>& _blocks) {
  engine::DataFolder* files = Files();
  if (!files) return;
  if (!files->WriteFile(ms_path, GiftsToText(_blocks)))
    engine::LogError("C_GiftController: ", ms_path, " could not be written");
}

// Gives the time the wait counts from. If none is stored, the present time is the default; if the
// stored one is unreadable or lies in the future, the present time is saved in its place, so the
// full wait runs again instead of lasting until that future date.
std::optional<std::int64_t> C_GiftController::t_lastTime() {
  const std::int64_t now = NowSeconds();
  const std::string text = C_PlayerPrefs::f_GetLastTime(GiftTimeText(now));
  std::optional<std::int64_t> last = ParseGiftTime(text);
  if (!last) {
    engine::LogWarning("C_GiftController: the last gift time '", text,
                       "' cannot be read; the wait for the next gift starts now");
  } else if (*last > now) {
    engine::LogWarning("C_GiftController: the last gift time ", text, " lies after now (", GiftTimeText(now),
                       "): the clock was changed; the wait for the next gift starts now");
  } else {
    return last;
  }
  t_lastTime(now);
  return now;
}

void C_GiftController::t_lastTime(std::int64_t _unixSeconds) {
  C_PlayerPrefs::f_SetTime(GiftTimeText(_unixSeconds));
}

bool C_GiftController::f_CheckTimer() {
  const std::int64_t last = t_lastTime().value_or(NowSeconds());
  // Whole waits that have passed: with the day-long wait, 86399 s gives 0 and 86400 s gives 1.
  return (NowSeconds() - last) / kGiftWaitSeconds > 0;
}

std::string C_GiftController::f_GetTime() {
  const std::int64_t last = t_lastTime().value_or(NowSeconds());
  const std::int64_t leftMillis = (last + kGiftWaitSeconds) * 1000 - NowMillis();
  // Whole seconds left, rounded down: the text reads 23:59:59 right after a collection.
  return CountdownText(std::clamp<std::int64_t>(leftMillis / 1000, 0, kGiftWaitSeconds - 1));
}

int C_GiftController::f_GetTimeValue() {
  const std::int64_t last = t_lastTime().value_or(NowSeconds());
  // Full hours waited, not hours left: 7300 s gives 2, and the value stays at 23 once the wait is
  // over.
  return static_cast<int>(std::clamp<std::int64_t>((NowSeconds() - last) / 3600, 0, 23));
}

// True while the last gift is still to be collected, and so while there is something to wait for;
// false for an empty list.
bool C_GiftController::f_CheckDone() const {
  return !c_gift.c_gift.empty() && !c_gift.c_gift.back().m_giftsDone;
}

void C_GiftController::f_GetGivDone() {
  t_lastTime(NowSeconds());
}

bool C_GiftController::WorkGiftDue() {
  const S_GiftsInfoBlock work = c_gift.f_GetWorkGift();
  if (work.m_giftsDone) return false;
  // An opened gift stays due even if the clock is set back later, because its flag is saved; the
  // timer is asked only for a gift not opened yet.
  return work.m_activ || work.m_id == 0 || f_CheckTimer();
}

bool C_GiftController::f_SetClikGift(int _day) {
  const S_GiftsInfoBlock work = c_gift.f_GetWorkGift();
  // The tile's request is checked again here, so a day other than the one at hand is refused. A
  // refusal turns input back on, since the tap's bounce has switched it off.
  if (_day != work.m_id || work.m_giftsDone || !WorkGiftDue()) {
    engine::LogWarning("C_GiftController: day ", _day, " cannot be collected now (the gift at hand is day ",
                       work.m_id, work.m_giftsDone ? ", all collected)" : ")");
    Touch(true);
    return false;
  }
  S_GiftsInfoBlock& block = c_gift.c_gift[static_cast<size_t>(_day)];
  block.m_activ = true;
  block.m_giftsDone = true;
  // Saved before the scene starts, so quitting during the animation does not lose the gift.
  f_SetUsedInfo(c_gift.c_gift);
  if (engine::KeyValueStore* prefs = Prefs())
    prefs->SetInt(kCollectedKey, std::max(prefs->GetInt(kCollectedKey, 0), c_gift.CollectedRun()));
  Touch(false);
  // Restarts the wait from now; the next gift counts from the moment of collection, not from when
  // this one became ready.
  f_GetGivDone();
  StartRoutine("IEGetGift", IEGetGift(_day));
  return true;
}

engine::Routine C_GiftController::IEGetGift(int _day) {
  if (c_window) c_window->f_Activ(false, true);
  // Leaves the window time to go before the box appears.
  co_await engine::WaitSeconds(0.5);
  if (c_getGift) {
    c_getGift->f_ActivGifts(_day);
  } else {
    f_ActivWindow(false);  // no box to show: straight back to the start screen
  }
}

void C_GiftController::f_ClikWindowClose() {
  const S_GiftsInfoBlock work = c_gift.f_GetWorkGift();
  // Closing the window while a gift is due collects it instead. The button that ends the box scene
  // comes through here too; by then the collection has restarted the wait, so the call goes on to
  // close.
  if (!work.m_giftsDone && (work.m_id == 0 || f_CheckTimer())) {
    f_SetClikGift(work.m_id);
  } else {
    f_ActivWindow(false);
  }
}

void C_GiftController::f_ActivWindow(bool _open) {
  const S_GiftsInfoBlock work = c_gift.f_GetWorkGift();
  if (_open && work.m_id >= S_GiftController::kDays - 1 && work.m_giftsDone) {
    Touch(true);  // all seven taken: nothing to open
    return;
  }
  if (C_UI* ui = C_UI::mc_this.get()) {
    // These start screen buttons are the reverse of the window: away while it is open, back when
    // it closes.
    for (int id : {0, 13, 14}) ui->f_ActivButton(!_open, id);
  }
  if (c_window) c_window->f_Activ(_open, false);
  if (c_getGift) c_getGift->f_Diactiv();
  // A window that is moving turns input back on when it has settled.
  if (!c_window || !c_window->moving()) Touch(true);
}

void C_GiftController::Update() {
  if (!registered_ || !f_CheckDone()) return;
  const S_GiftsInfoBlock work = c_gift.f_GetWorkGift();
  // The first gift needs no countdown, and an opened one has finished its own. The second check
  // also keeps the save below to a single frame, as the flag is set there.
  if (work.m_id == 0 || work.m_activ) return;
  if (f_CheckTimer()) {
    c_gift.c_gift[static_cast<size_t>(work.m_id)].m_activ = true;
    f_SetUsedInfo(c_gift.c_gift);
    if (c_window) c_window->f_SetTime(work.m_id);
  } else if (c_window) {
    c_window->f_SetTime(f_GetTime(), work.m_id, f_GetTimeValue());
  }
}
