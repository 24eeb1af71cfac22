// The gift box of the box scene: it pops in, pulses until it is tapped, then its lid flies off, the
// sparkles burst and the gift's pictures are sent out (through the callback it was given).
#pragma once
#include <array>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/touch.h"

class C_GiftBox : public C_Touch {
 public:
  using f_ActivImage = std::function<void()>;

  engine::Ref<engine::Transform> mt_transTop;  // the lid
  engine::SpriteRenderer* ms_top = nullptr;
  engine::SpriteRenderer* ms_bottom = nullptr;
  std::array<engine::GameObject*, 2> mg_particle{};

  // Sparkles and box hidden.
  void f_Init() override;
  // This gift's lid and box; the box pops in, then waits for a tap.
  void f_SetUsed(engine::SpritePtr _top, engine::SpritePtr _bottom, f_ActivImage _onOpen);
  // The tap: the box opens.
  void f_Down(engine::Vec2 _pos) override;

  bool opened() const { return opened_; }

 private:
  engine::Routine IEActiv();
  engine::Routine IEWait();
  engine::Routine IEWork();
  void StopAll();

  f_ActivImage mf_activImage;
  bool opened_ = false;
};
