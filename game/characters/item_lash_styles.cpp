/*
 * Replaces roster entries by numbered lash pictures, probing upwards from 0 and stopping at the
 * first gap or after 32.
 */
#include "game/characters/item_lash_styles.h"

#include "engine/core/log.h"
#include "engine/render/resources.h"

std::vector<std::string> WithItemLashStyles(std::vector<std::string> _roster) {
  constexpr size_t kMaxStyles = 32;
  for (size_t n = 0; n < kMaxStyles; ++n) {
    std::string path = engine::Cat("Sprite/Lashes/lashes_", n);
    if (!engine::Resources::FindSprite(path)) break;
    // A roster of 3 grows to 4 when picture 3 exists.
    if (_roster.size() <= n) _roster.resize(n + 1);
    _roster[n] = std::move(path);
  }
  return _roster;
}
