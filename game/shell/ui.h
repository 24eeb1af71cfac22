// The game's button layer: shows and hides buttons by their position in c_buttons, dispatches their
// actions, and places the two screen-edge anchors the button layout hangs on.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "game/shell/button.h"

class C_UI : public engine::Component {
 public:
  static inline engine::Service<C_UI> mc_this{"C_UI"};
  ~C_UI() override;

  std::vector<C_Button*> c_buttons;  // by position; entries may be empty
  engine::Ref<engine::Transform> mt_leftAnchor;
  engine::Ref<engine::Transform> mt_rightAnchor;
  // The framework's settings overlay is opening or open: the back key is its own, not the game's.
  bool m_settingsOpen = false;

  void f_Init();
  // Hides every button at once.
  void f_InitButtons();
  void f_ActivButton(bool _activ, int _idButton);
  void f_Clik(E_Buttons _enum);
  // Puts the anchors on the screen's left and right edges.
  void PlaceAnchors();

 protected:
  // Keeps the anchors on the edges when the screen turns or is resized.
  void LateUpdate() override;

 private:
  engine::Vec2 placedFor_{0, 0};  // the screen size the anchors were placed for
};
