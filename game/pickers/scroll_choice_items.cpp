/*
 * Opens and closes an item strip by fading its sprites and switching its object. f_Activ compares
 * the request with f_IsOpen, and f_StartActiv starts the IEActiv fade or jumps to its end state
 * when a parent is hidden. Any running fade is stopped first, so two never write the alpha
 * together. m_closing marks a fade-out, during which the object is still active but counts as
 * closed.
 */
#include "game/pickers/scroll_choice_items.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/instruments/salon_links.h"
#include "game/pickers/scroll_button_choice_items.h"
#include "game/pickers/work_gift.h"
#include "game/shell/sound.h"

void C_SrollChoiseItems::f_Init() {
  StopRoutine("IEActiv");
  m_closing = false;
  if (c_scroll) c_scroll->f_Init();
  f_SetColorImage(0);
  gameObject().SetActive(false);
}

void C_SrollChoiseItems::f_SetColorImage(float _a) {
  const float a = std::clamp(_a, 0.0f, 1.0f);
  for (const auto& image : mi_image) {
    if (engine::SpriteRenderer* sr = image.get()) {
      engine::Color c = sr->color();
      c.a = a;
      sr->SetColor(c);
    }
  }
}

bool C_SrollChoiseItems::f_IsOpen() const {
  return gameObject().activeSelf() && !m_closing;
}

void C_SrollChoiseItems::f_OpenCloseFeedback() {
  if (SalonLinks().f_hideItemsScaler) SalonLinks().f_hideItemsScaler();
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 0, false);
}

void C_SrollChoiseItems::f_StartActiv(bool _activ) {
  StopRoutine("IEActiv");
  m_closing = !_activ;
  // Activated before the check below, so activeInHierarchy can be false only because of a hidden
  // parent.
  gameObject().SetActive(true);
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEActiv", IEActiv(_activ));
    return;
  }
  // No frames run under a hidden parent: the scroll comes to its end state at once.
  if (!_activ) {
    f_Init();
    return;
  }
  if (c_scroll) c_scroll->f_ResetWork();
  f_SetColorImage(1);
}

void C_SrollChoiseItems::f_Activ(bool _activ) {
  if (f_IsOpen() == _activ) return;
  f_OpenCloseFeedback();
  if (_activ) {
    f_StartActiv(true);
  } else {
    // No fade here; the fade-out in IEActiv is reached through the block variant.
    f_Init();
  }
}

engine::Routine C_SrollChoiseItems::IEActiv(bool _activ) {
  if (_activ) {
    float step = 0;
    if (c_scroll) c_scroll->f_ResetWork();
    f_SetColorImage(step);
    while (step < 1) {
      co_await engine::NextFrame();
      // The last step may overshoot, say from 0.8 to 1.2 in a 0.1 s frame; f_SetColorImage clamps
      // it.
      step += kFadeInSpeed * engine::Time::deltaTime();
      f_SetColorImage(step);
    }
  } else {
    // Fades from wherever a fade-in had got to.
    float step = 1;
    // Closing at alpha 0.5 starts from 0.5 and takes about 0.08 s.
    for (const auto& image : mi_image)
      if (image) step = std::min(step, image->color().a);
    while (step > 0) {
      co_await engine::NextFrame();
      step -= kFadeOutSpeed * engine::Time::deltaTime();
      f_SetColorImage(step);
    }
    m_closing = false;
    gameObject().SetActive(false);
  }
}

void C_ScrollChoiseItemsBlock::f_Activ(bool _activ) {
  if (f_IsOpen() == _activ) return;
  // Blocks are switched before f_StartActiv, because its layout depends on which buttons are
  // shown.
  for (size_t j = 0; j < c_items.size(); ++j) f_ActivBlock(c_items[j].mg_blockShop, static_cast<int>(j));
  f_OpenCloseFeedback();
  f_StartActiv(_activ);
}

void C_ScrollChoiseItemsBlock::f_ActivBlock(const std::vector<engine::Ref<engine::GameObject>>& _obj,
                                            int _i) {
  const S_WorkGift gift = f_WorkGiftForBlocks();
  // With m_id 2, blocks 0 and 1 are open; block 2 joins them once m_giftsDone is set.
  const bool open = _i < gift.m_id || (_i == gift.m_id && gift.m_giftsDone);
  for (const auto& ref : _obj) {
    engine::GameObject* go = ref.get();
    if (!go) continue;
    go->SetActive(open);
    if (!open) continue;
    // Passing false refreshes the badge without clearing the item's mark.
    if (auto* button = go->GetComponent<C_ScrollButtonChoiseItems>()) button->f_Activ(false);
  }
}
