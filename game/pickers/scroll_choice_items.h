// C_SrollChoiseItems: An item choice scroll: a strip of item buttons that opens above its instrument-panel
// button while the button is raised (eyelash shapes, stickers, glasses, hats, earrings, jewellery, dresses,
// trousers, photo backgrounds). It sits on the strip's own object, next to its C_Scroll, so showing or hiding
// one shows or hides both.
//
// Opening fades the sprites of mi_image in over 0.25 s after a fresh layout of the strip; closing hides
// at once. The block variant (C_ScrollChoiseItemsBlock) also holds buttons unlocked one block per
// collected daily gift, and fades out over about 0.17 s when it closes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/a_choice_panel.h"
#include "game/pickers/scroll.h"

class C_SrollChoiseItems : public engine::Component, public A_ChoicePanel {
 public:
  static constexpr float kFadeInSpeed = 4;   // alpha per second: 0.25 s
  static constexpr float kFadeOutSpeed = 6;  // about 0.17 s

  engine::Ref<C_Scroll> c_scroll;                             // the strip on this object
  std::vector<engine::Ref<engine::SpriteRenderer>> mi_image;  // fade with the scroll

  // The strip's own reset, every sprite of mi_image transparent (colour kept), the scroll hidden.
  void f_Init() override;
  // Opens or closes; nothing when the scroll already is in that state.
  void f_Activ(bool _activ) override;
  // Every sprite of mi_image keeps its colour and takes alpha `_a`.
  void f_SetColorImage(float _a);
  // Shown and not on its way out.
  bool f_IsOpen() const;

 protected:
  // The fade: in (after a fresh layout) or out (then hidden).
  engine::Routine IEActiv(bool _activ);
  // Hides the item scaler and plays the scroll's click.
  void f_OpenCloseFeedback();
  void f_StartActiv(bool _activ);

 private:
  bool m_closing = false;  // fading out; the object hides when the fade ends
};

// One block of a block scroll: its label and its button objects.
struct S_ItemsBlock {
  std::string name;
  std::vector<engine::Ref<engine::GameObject>> mg_blockShop;
};

class C_ScrollChoiseItemsBlock : public C_SrollChoiseItems {
 public:
  std::vector<S_ItemsBlock> c_items;  // in unlocking order

  // Refreshes every block against the daily gifts, then fades in or out; nothing when the scroll
  // already is in that state.
  void f_Activ(bool _activ) override;
  // Block `_i` is open when gift _i has been collected (the work gift is past it, or is it and
  // collected). Open buttons are shown and refresh their badges; closed ones are hidden and drop out of
  // the strip's layout.
  void f_ActivBlock(const std::vector<engine::Ref<engine::GameObject>>& _obj, int _i);
};
