// The root of the framework's overlays, on a child of the facade object. For now it holds what start-up
// and the game need: the screen fader (on its own child object), the localisation (Locales) and the
// screen orientation code.
// The overlays themselves (settings, dialogs, ad layouts) are not built yet.
//
//   Layouts& root = child.AddComponent<Layouts>();
//   root.Layouts_Init();          // Layouts::mi_this, the fader (black, transparent, inactive), Locales
//   root.ChangeOrientation(3);    // landscape left
//
// Orientation codes: 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right,
// 5 auto rotation. Main thread only.
#pragma once
#include "engine/core/component.h"
#include "framework/ui/fader.h"

namespace Zelk::SDK::UI {

class Layouts final : public engine::Component {
 public:
  static inline Layouts* mi_this = nullptr;
  static inline int me_screenOrientation = 5;

  ~Layouts() override;
  // Once; a second call changes nothing.
  void Layouts_Init();
  // A change between the portrait and the landscape group is applied; any other code is logged and
  // recorded.
  void ChangeOrientation(int _screenOrientation);

  Fader* fader() const { return mc_fader; }
  bool landscape() const { return m_isLandscape; }

 private:
  Fader* mc_fader = nullptr;
  bool m_isLandscape = true;
};

}  // namespace Zelk::SDK::UI
