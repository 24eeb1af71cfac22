// The label and countdown bar of a day tile: the day's label while the day is open, the time left and a
// bar that fills through the 24 hours while it waits.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text_mesh.h"

class C_ProgressGift : public engine::Component {
 public:
  engine::GameObject* mg_done = nullptr;       // shown once the day is open
  engine::GameObject* mg_progress = nullptr;   // the countdown bar group
  engine::Ref<engine::Transform> mt_progress;  // the bar, scaled along x
  engine::TextMesh* mt_text = nullptr;
  engine::Ref<engine::SpriteMask> ms_mask;  // clips the filling bar to its track, on while it shows
  float m_labelSize = 0.1f;                 // text sizes: the day's label, the longer countdown
  float m_countdownSize = 0.07f;

  // Remembers and shows the label; bar and done group hidden, the bar empty.
  void f_Init(const std::string& _day);
  // Open: the done group and the label; else the bar.
  void f_SetDone(bool _open);
  // The countdown text, and the bar at `_value` whole hours (0 to 23) of the wait.
  void f_SetTime(const std::string& _text, int _value);

  const std::string& day() const { return m_day; }

 private:
  void ShowLabel();
  std::string m_day;
};
