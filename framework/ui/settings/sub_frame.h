// A page that rises over a frame of the settings overlay (the language list, a legal document): its
// backdrop fades in while the page rises (time 0 to 1 at m_showSpeed per second: backdrop alpha = time,
// page y = 2 × (acShowPopUp(time) − 1)); at the top the back button appears. Back lowers it again at
// m_hideSpeed and tells the frame underneath (mDL_onHidden), which takes input again.
//
// A page may carry a drag area (a Scroll): a press on it that moves drags the content, one that does
// not move presses the button under the finger, so the list can be dragged from any of its buttons.
// Main thread only.
#pragma once
#include <functional>

#include "framework/ui/settings/a_frame.h"
#include "framework/ui/z_image.h"

namespace engine {
class TextMesh;
}

namespace Zelk::SDK::UI {

class AButtonSetting;
class Scroll;

class ASubFrame : public AFrame {
 public:
  engine::Transform* mh_transButBack = nullptr;
  AButtonSetting* mc_butBack = nullptr;
  ZImage mc_ysButBack;
  ZImageWithBox mc_ysBgFon;
  engine::Transform* mh_rise = nullptr;  // the page that rises; the backdrop stays
  std::function<void()> mDL_onHidden;

  void Show() override;
  // Lowers the page (ignored while it moves).
  void Close();
  bool dragging() const { return m_dragging; }

 protected:
  // Makes the backdrop, the rising page and the back button (kind _BACK).
  void BuildBase(int order);
  // After an orientation change: backdrop at the screen's size, back button in the top right corner.
  void LayoutBase(bool landscape);
  virtual void OnShown() {}
  virtual void OnClosing() {}

  // A masked window on the page whose content (made here and returned) the finger drags; taps that do
  // not drag still press the content's buttons.
  engine::GameObject& BuildDragArea(const char* name, engine::Color color, const char* contentName);
  // Puts the window between page heights `top` and `bottom`, `width` wide, the mask `maskInset` shorter.
  // The content rests with its top `topPad` under the window's top and rises until its end is
  // `bottomPad` above the window's bottom.
  void PlaceDragArea(float top, float bottom, float width, engine::SpritePtr sprite, float maskInset,
                     float topPad, float bottomPad);

  void Update() override;
  float m_showSpeed = 1.8f;
  float m_hideSpeed = 2.1f;
  Scroll* m_scroll = nullptr;  // the drag area's scroll, when the page has one
  ZImageWithBox m_dragArea;
  engine::Transform* m_dragTop = nullptr;     // parent of the content
  engine::Transform* m_dragBottom = nullptr;  // the level the content's end stops at

 private:
  engine::Routine IEShow();
  engine::Routine IEHide();
  void Place(float t, const engine::AnimationCurve& curve);

  bool m_pressed = false;
  bool m_dragging = false;
  float m_pressY = 0;
  AButton* m_pressButton = nullptr;
};

}  // namespace Zelk::SDK::UI
