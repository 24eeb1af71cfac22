// C_ReactClikScroll: Folds the menu's button group in whenever a pointer goes down on this object's collider
// (an item strip, say), whether or not game input is switched on: a press on the strip closes the menu.
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/shell/button_menu.h"

class C_ReactClikScroll : public engine::Component {
 public:
  engine::Ref<C_ButtonMenu> c_button;  // the menu button

 protected:
  void Update() override;
};
