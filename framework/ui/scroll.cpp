#include "framework/ui/scroll.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace Zelk::SDK::UI {

void Scroll::Place(float localY, engine::Transform* maxDown) {
  m_transMaxDown = maxDown;
  if (!mh_transScroll) return;
  const engine::Vec3 p = mh_transScroll->localPosition();
  mh_transScroll->SetLocalPosition({p.x, localY, p.z});
}

void Scroll::SetPositionDefault(engine::Transform* maxDown) {
  Place(0, maxDown);
}

void Scroll::ResetPosition(engine::Transform* maxDown) {
  Place(kTopY, maxDown);
}

void Scroll::Down(float posStartY) {
  m_posStart_Y = posStartY;
  m_posDown_Y = mh_transScroll ? mh_transScroll->localPosition().y : 0;
}

void Scroll::Moving(float posY) {
  if (!mh_transScroll) return;
  const engine::Vec3 p = mh_transScroll->localPosition();
  float y = m_posDown_Y + (posY - m_posStart_Y);
  if (y > p.y) {
    // Up: while the end of the text has not yet come up into the frame.
    if (!m_transMaxDown || !mh_transFrameLegalDetails) return;
    if (m_transMaxDown->position().y - kBottomMargin >= mh_transFrameLegalDetails->position().y) return;
  } else if (y < p.y) {
    // Down: back to the top rest at most.
    if (p.y <= kTopY) return;
    y = std::max(y, kTopY);
  } else {
    return;
  }
  mh_transScroll->SetLocalPosition({p.x, y, p.z});
}

}  // namespace Zelk::SDK::UI
