// Small builders the settings overlay and the parental gate make their object trees with: a child
// object, a picture on the overlay layer, a label, and the sorting orders, back to front.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/z_image.h"

namespace engine {
class GameObject;
}

namespace Zelk::SDK::UI::settings {

// Sorting orders on the overlay layer: the settings overlay, its sub-frames, then the gate in front.
enum Order {
  kBackdrop = 20,
  kBar,
  kButtonBg,
  kButtonIcon,
  kButtonText,
  kSubBackdrop = 40,
  kSubPanel,
  kSubButtonBg,
  kSubButtonIcon,
  kSubButtonText,
  kGateDim = 60,
  kGatePanel,
  kGateBox,
  kGateText,
};

// The warm palette of the overlay.
namespace colour {
inline const engine::Color kBackdrop = engine::Color::FromHex("#fff4e6");
inline const engine::Color kBar = engine::Color::FromHex("#ff7eb6");
inline const engine::Color kLine = engine::Color::FromHex("#e0609a");
inline const engine::Color kButton = engine::Color::FromHex("#fffaf5");
inline const engine::Color kText = engine::Color::FromHex("#5a3a4a");
inline const engine::Color kLight = engine::Color::FromHex("#fffaf5");
inline const engine::Color kPlay = engine::Color::FromHex("#7fe0c0");
inline const engine::Color kDim = engine::Color::FromHex("#5a3a4a");
inline const engine::Color kBox = engine::Color::FromHex("#fff4e6");
inline const engine::Color kDigit = engine::Color::FromHex("#7cc8ff");
}  // namespace colour

// Full-screen backdrops overlap the screen's edges a little, so no seam of the game shows through.
inline constexpr float kBleed = 0.04f;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {0, 0, 0});
ZImage Image(engine::GameObject& obj, int order, engine::Color color = engine::Color::White());
engine::TextMesh& Label(engine::GameObject& obj, int order, engine::HAlign align = engine::HAlign::Center,
                        engine::Color color = colour::kText);

}  // namespace Zelk::SDK::UI::settings
