// C_FrameAlbom: One thumbnail of the album strip: a photo with its frame style, drawn small. A tap shows it
// large; the selected thumbnail stands a little raised.
#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/pickers/scroll_button.h"

class C_FrameAlbom : public C_ScrollButton {
 public:
  static constexpr float kScale = 0.2f;
  static constexpr float kRaise = 0.05f;

  engine::Ref<engine::Transform> mt_trans;
  engine::SpriteRenderer* ms_iconSprite = nullptr;  // the photo
  engine::SpriteRenderer* ms_farme = nullptr;       // its frame style
  int m_indexImage = 0;                             // its slot

  void f_Init();
  // Shows the photo of `_slot` with its frame, lowered.
  void f_Activ(engine::SpritePtr _picture, engine::SpritePtr _frame, int _slot);
  // Raised (true) or back in line (false).
  void f_Activ(bool _raised);
  void f_Clik() override;
  void f_ChangeFrame(engine::SpritePtr _frame);
  const engine::SpritePtr& f_Picture() const;

  engine::Routine IERaise();

 protected:
  void Awake() override;
};
