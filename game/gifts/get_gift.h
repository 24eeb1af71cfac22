// The gift box scene that follows a collection: the day's box pops in, a tap opens it, the pictures of
// the gift's items fly out one after another and a button ends the scene.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

class C_GiftBox;
class C_ImageGiftMuve;
class C_ButtonGift;

struct S_GiftSpriteInfo {
  std::string ms_nameGroup;  // what the gift brings, for the log and the scene data
  engine::SpritePtr ms_boxTop;
  engine::SpritePtr ms_boxBottom;
  std::vector<engine::SpritePtr> ms_imageSprite;  // at least as many as c_image
};

class C_GetGift : public engine::Component {
 public:
  C_GiftBox* c_box = nullptr;
  std::vector<C_ImageGiftMuve*> c_image;
  std::vector<S_GiftSpriteInfo> c_info;  // one per day
  C_ButtonGift* c_button = nullptr;      // ends the scene

  // Hidden; button, pictures and box reset.
  void f_Init();
  // Shows day `_day`'s box.
  void f_ActivGifts(int _day);
  // Resets the scene if it is shown.
  void f_Diactiv();
  // The box was opened: the pictures fly out 0.1 s apart, then the button pops in.
  void f_SetImageWork();

  int day() const { return m_id; }

 private:
  engine::Routine IEImage();
  int m_id = 0;
};
