// The smallest text the overlays draw. Every fitting step (a title made smaller to fit its panel, a
// question shrunk above its buttons) stops here; a text that still does not fit wraps or its panel grows.
//
//   DialogParts::FitFont(title, 0.11f, room);   // never below ReadableTextSize()
//
// The size is an em of 11 dp on the narrowest phone we lay out for (360 dp across its short side):
// 11/360 of the screen's shorter side, 0.061 units on a wide 16:9 screen, 0.034 on an upright one.
#pragma once

namespace Zelk::SDK::UI {

inline constexpr float kReadableShareOfShortSide = 11.0f / 360.0f;

// In world units for the layout root's screen (an upright 16:9 screen without a root).
float ReadableTextSize();

}  // namespace Zelk::SDK::UI
