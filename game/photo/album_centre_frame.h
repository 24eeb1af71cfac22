// C_FrameCentr: The album's large view of the selected photo inside its frame style. A new photo pops in.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"

class C_FrameCentr : public engine::Component {
 public:
  static constexpr float kScale = 0.7f;

  engine::Ref<engine::Transform> mt_trans;
  engine::SpriteRenderer* ms_sr = nullptr;       // the photo
  engine::SpriteRenderer* ms_srFrame = nullptr;  // the frame style

  void f_Init();
  // Shows `_sprite`; nothing when it is already the one shown.
  void f_Activ(engine::SpritePtr _sprite);
  void f_SetFrame(engine::SpritePtr _frame);
  bool f_Shown() const { return gameObject().activeSelf(); }

  engine::Routine IEActiv();

 protected:
  void Awake() override {
    if (!mt_trans) mt_trans = &transform();
  }
};
