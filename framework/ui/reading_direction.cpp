/*
 * Derives the side factor and the alignment from one language test, so both flip together; without
 * Locales everything reads left to right.
 */
#include "framework/ui/reading_direction.h"

#include "engine/text/fonts.h"
#include "framework/ui/locales.h"

namespace Zelk::SDK::UI {

bool OverlaysReadRightToLeft() {
  return Locales::mi_this && engine::ReadsRightToLeft(Locales::mi_this->GetLanguage());
}

float ReadingSide() {
  return OverlaysReadRightToLeft() ? -1.0f : 1.0f;
}

engine::HAlign ReadingStart() {
  return OverlaysReadRightToLeft() ? engine::HAlign::Right : engine::HAlign::Left;
}

}  // namespace Zelk::SDK::UI
