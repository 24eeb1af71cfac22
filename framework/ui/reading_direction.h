// Which way the overlays read now. Right to left (the framework's language in force is Arabic or
// Hebrew) the settings overlay mirrors its rows: lists start on the right, icons stand after their
// labels' end, back buttons go to the left, texts align to the right.
//
//   const float x = ReadingSide() * 0.55f;   // the first column: on the left, or on the right
//   label.SetAlignment(ReadingStart());
#pragma once
#include "engine/text/text_layout.h"

namespace Zelk::SDK::UI {

bool OverlaysReadRightToLeft();
// 1, or -1 right to left: the factor every mirrored x is multiplied by.
float ReadingSide();
// Where a line of text starts: left, or right.
engine::HAlign ReadingStart();

}  // namespace Zelk::SDK::UI
