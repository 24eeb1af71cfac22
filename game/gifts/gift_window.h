// The gift window: the seven day tiles and a close button on a dimmed screen in front of the start
// stage. It pops open (the start stage's clients shrink away) and shrinks shut; a closing that hands over
// a gift keeps the clients away for the gift box that follows.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"

class C_ButtonGift;
class C_ChoiseCharacter;

struct S_WindowActiv {
  bool m_activ = false;    // the window opens
  bool m_getGift = false;  // the window closes to hand over a gift
};

class C_GiftWindow : public engine::Component {
 public:
  engine::SpriteRenderer* ms_back = nullptr;  // the full-screen dimming
  engine::Ref<engine::Transform> mt_window;   // the panel
  std::vector<engine::Ref<C_ChoiseCharacter>> c_character;
  std::vector<C_ButtonGift*> c_bonus;  // seven day tiles in day order, then the close button

  // Hidden, every tile reset, the dimming clear, the panel at scale 0.
  void f_Init();
  void f_Activ(bool _open, bool _getGift);
  // The start stage's clients pop in (true) or shrink away.
  void f_SetCharacter(bool _show);
  // Day `_day`'s tile takes its ready look.
  void f_SetTime(int _day);
  // Day `_day`'s tile shows the countdown and its bar.
  void f_SetTime(const std::string& _text, int _day, int _value);

  // True while it opens or closes.
  bool moving() const { return IsRoutineRunning("IEActiv"); }

 private:
  engine::Routine IEActiv(S_WindowActiv _info);
  engine::Routine IEActivBonus();
  C_ButtonGift* Tile(int _day) const;
};
