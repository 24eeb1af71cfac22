// A vertical drag of a column of text (the legal documents): the pointer's travel moves the content,
// up only while its lowest element is still below the frame (its world y - kBottomMargin under the
// frame's world y), down only while the content is above its top rest (local y kTopY), never below it.
//
//   auto& scroll = dragArea.AddComponent<Scroll>();
//   scroll.mh_transFrameLegalDetails = &frame.transform();
//   scroll.mh_transScroll = &body.transform();
//   scroll.ResetPosition(&lastLine.transform());
//   scroll.Down(pointerWorldY);  ...  scroll.Moving(pointerWorldY);   // every frame the pointer is held
//
// The transforms must outlive the scroll (they are its own frame's). Main thread only.
#pragma once
#include "engine/core/component.h"
#include "framework/ui/layout_interfaces.h"

namespace Zelk::SDK::UI {

class Scroll final : public engine::Component, public IScroll {
 public:
  static constexpr float kTopY = 2;
  static constexpr float kBottomMargin = 0.21f;

  engine::Transform* mh_transFrameLegalDetails = nullptr;
  engine::Transform* mh_transScroll = nullptr;

  void SetPositionDefault(engine::Transform* _transMaxDown) override;
  void ResetPosition(engine::Transform* _transMaxDown) override;
  void Down(float _posStart_Y) override;
  void Moving(float _posY) override;

 private:
  void Place(float localY, engine::Transform* maxDown);

  float m_posStart_Y = 0;
  float m_posDown_Y = 0;
  engine::Transform* m_transMaxDown = nullptr;
};

}  // namespace Zelk::SDK::UI
