/*
 * Drives the gift box scene: f_ActivGifts hands the day's sprites and a callback to the box, the
 * box calls back when it is opened, and IEImage then releases the pictures and the closing button
 * in turn. f_Init stops that sequence and resets everything.
 */
#include "game/gifts/get_gift.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/gifts/button_gift.h"
#include "game/gifts/gift_box.h"
#include "game/gifts/image_gift_mover.h"

void C_GetGift::f_Init() {
  StopRoutine("IEImage");
  gameObject().SetActive(false);
  if (c_button) c_button->f_Init();
  for (C_ImageGiftMuve* image : c_image)
    if (image) image->f_Init();
  if (c_box) c_box->f_Init();
}

void C_GetGift::f_ActivGifts(int _day) {
  // Days count from 0, so with 7 boxes day 7 is already out of range and shows box 0.
  if (_day < 0 || _day >= static_cast<int>(c_info.size())) {
    engine::LogWarning("C_GetGift: no box for day ", _day, "; the first day's box stands in");
    _day = 0;
  }
  m_id = _day;
  gameObject().SetActive(true);
  if (!c_box || c_info.empty()) return;
  const S_GiftSpriteInfo& info = c_info[static_cast<size_t>(m_id)];
  // The box keeps this callback, so it holds a checked reference and does nothing if the scene
  // object has been destroyed by then.
  engine::Ref<C_GetGift> self = this;
  c_box->f_SetUsed(info.ms_boxTop, info.ms_boxBottom, [self] {
    if (C_GetGift* g = self.get()) g->f_SetImageWork();
  });
}

void C_GetGift::f_Diactiv() {
  if (gameObject().activeSelf()) f_Init();
}

void C_GetGift::f_SetImageWork() {
  StopRoutine("IEImage");
  StartRoutine("IEImage", IEImage());
}

engine::Routine C_GetGift::IEImage() {
  // The pointer stays in use across the waits below, so c_info must not change while the pictures
  // are flying out.
  const std::vector<engine::SpritePtr>* sprites =
      m_id < static_cast<int>(c_info.size()) ? &c_info[static_cast<size_t>(m_id)].ms_imageSprite : nullptr;
  for (size_t i = 0; i < c_image.size(); ++i) {
    if (!c_image[i]) continue;
    // A gift with fewer pictures than places leaves the rest empty.
    if (!sprites || i >= sprites->size() || !(*sprites)[i]) continue;
    c_image[i]->f_Activ((*sprites)[i]);
    co_await engine::WaitSeconds(0.1);
  }
  // Outside the loop, so the button comes even when the gift has no pictures.
  if (c_button) c_button->f_Activ();
}
