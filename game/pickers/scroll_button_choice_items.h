// C_ScrollButtonChoiseItems: The item buttons of a choice scroll. A tap reports (category, item number) to
// the instrument controller, which puts the item on the client (or the background behind the photo) and saves
// it. The badge variant shows a "new" badge until its item has been tapped once; the marks are kept by the
// new-item store (C_ClickItemsBuyController), so a badge stays gone after a restart.
#pragma once
#include "engine/core/ref.h"
#include "game/characters/e_scroll_choice_category.h"
#include "game/pickers/scroll_button.h"

namespace engine {
class GameObject;
}

class C_ScrollButtonChoiseItems : public C_ScrollButton {
 public:
  E_ScrollChoiseCategory e_enum = E_ScrollChoiseCategory::glasse;
  int m_id = 0;

  // Reports the item, then f_Activ(true).
  void f_Clik() override;
  // `_clik`: the item was just tapped. Nothing here.
  virtual void f_Activ(bool /*_clik*/) {}
};

class C_ScrollButtonChoiseItemsIconNew : public C_ScrollButtonChoiseItems {
 public:
  engine::Ref<engine::GameObject> mg_icon;  // the badge

  // A tap clears the item's mark; the badge then shows exactly while the mark is still set.
  void f_Activ(bool _clik) override;

 protected:
  // Every time its scroll opens.
  void OnEnable() override { f_Activ(false); }
};
