/*
 * Tints lists of sprites, passing over dead references, and switches the one eyelash style that is
 * visible.
 */
#include "game/characters/face_parts.h"

#include "engine/core/log.h"

void TintSprites(const std::vector<SpriteRef>& sprites, const engine::Color& color) {
  for (const SpriteRef& sr : sprites)
    if (sr) sr->SetColor(color);
}

void C_Yelashes::f_ChangeYelashes(int _id) {
  if (_id < 0 || _id >= static_cast<int>(mg_yelashes.size())) {
    engine::LogWarning("C_Yelashes: no eyelash style ", _id, " (", mg_yelashes.size(), " styles)");
    return;
  }
  for (auto& style : mg_yelashes)
    if (style) style->SetActive(false);
  // mc_color may be shorter than mg_yelashes; the closed lashes then keep their previous tint
  // while the style still changes.
  if (_id < static_cast<int>(mc_color.size()))
    TintSprites(ms_yelashesClose, mc_color[static_cast<size_t>(_id)]);
  if (auto& shown = mg_yelashes[static_cast<size_t>(_id)]) shown->SetActive(true);
  m_idShown = _id;
}
