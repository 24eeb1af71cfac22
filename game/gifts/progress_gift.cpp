/*
 * Switches a tile between its day label and its countdown, which share one text object. f_SetDone
 * chooses the groups to show, and f_SetTime fills the text and bar.
 */
#include "game/gifts/progress_gift.h"

#include <algorithm>

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::SpriteMask* mask, bool on) {
  if (mask) mask->SetEnabled(on);
}
}  // namespace

void C_ProgressGift::ShowLabel() {
  if (!mt_text) return;
  mt_text->SetFontSize(m_labelSize);
  mt_text->SetText(m_day);
}

void C_ProgressGift::f_Init(const std::string& _day) {
  m_day = _day;
  ShowLabel();
  Show(mg_progress, false);
  if (mt_progress) mt_progress->SetLocalScale({0, 1, 1});
  Show(mg_done, false);
  Show(ms_mask.get(), false);
}

void C_ProgressGift::f_SetDone(bool _open) {
  Show(mg_progress, !_open);
  Show(ms_mask.get(), !_open);
  Show(mg_done, _open);
  // f_SetTime leaves the countdown's text and smaller size behind, so opening restores both.
  if (_open) ShowLabel();
}

// Hours outside the range are clamped: 24 draws as 23, -1 as 0.
void C_ProgressGift::f_SetTime(const std::string& _text, int _value) {
  if (mt_text) {
    mt_text->SetFontSize(m_countdownSize);
    mt_text->SetText(_text);
  }
  // The bar's art is one hour long: the scale counts the whole hours gone (23 fills the track).
  if (mt_progress) mt_progress->SetLocalScale({static_cast<float>(std::clamp(_value, 0, 23)), 1, 1});
}
