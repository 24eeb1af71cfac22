// A day tile of the gift window: locked (waiting), counting down, ready (glowing, tappable) or collected
// (checked). A tap on the ready tile collects its day; any other tap only bounces it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/gifts/button_gift.h"

class C_ProgressGift;
class C_GiftsWait;

class C_BonusWindow : public C_ButtonGift {
 public:
  C_ProgressGift* c_progress = nullptr;
  std::vector<C_GiftsWait*> c_gifts;       // the small gift pictures on the tile
  engine::GameObject* mt_check = nullptr;  // the check mark of a collected day
  engine::GameObject* mg_light = nullptr;  // the glow of the ready day
  engine::SpriteRenderer* ms_sr = nullptr;
  std::array<engine::SpritePtr, 2> ms_sprite;  // 0 locked, 1 open
  engine::Ref<engine::SpriteMask>
      ms_mask;          // the tile's outline: the shine shows inside it, on the ready tile
  std::string ms_name;  // the day's label

  void f_Init() override;
  // The small pictures pop in 0.1 s apart.
  void f_DoneActiv() override;
  // The ready tile collects its day; others only turn input back on.
  void f_DoneClik() override;
  void f_SetWork(bool _ready, bool _collected) override;
  void f_SetTime(const std::string& _text, int _value) override;
  // The ready look.
  void f_SetTime() override;

  bool work() const { return m_work; }

 private:
  engine::Routine IEGifts();
  void Look(bool _open);

  bool m_work = false;
};
