/*
 * Sets the hat anchor's height each frame from the strands' visible pixels. LateUpdate asks
 * f_TargetY for the height and changes y alone. f_TargetY samples each active strand's picture,
 * carries the opaque samples into the head's frame and keeps the highest one inside the band.
 */
#include "game/items/hat_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"

void C_HatFit::Awake() {
  // Taken once, before LateUpdate moves the anchor; reading it again later would make the raised
  // height the new base.
  m_baseY = transform().localPosition().y;
  if (!mt_head) mt_head = transform().parent();
}

float C_HatFit::f_TargetY() const {
  const C_HairsController* hair = C_HairsController::mc_this.get();
  if (!hair || !mt_head || hair->f_Client() != m_idClient) return m_baseY;
  // Starting kSink above the base makes the final subtraction give the base back, so a strand
  // lifts the hat only when it stands more than 0.08 above it.
  float top = m_baseY + kSink;
  for (size_t i = 0; i < hair->f_StrandCount() && i < hair->c_hair.size(); ++i) {
    const C_Hair* s = hair->c_hair[i];
    if (!s || !s->ms_hair || !s->ms_hair->sprite() || !s->gameObject().activeInHierarchy()) continue;
    // Where the strand's picture is drawn (a curl fills only part of its box): a coarse look at its
    // pixels, top row first, through the strand's own turn and length.
    const engine::SpriteRenderer& sr = *s->ms_hair;
    const engine::Image* px = sr.sprite()->ReadPixels(kRaster);
    if (!px || px->empty()) continue;
    const engine::Vec2 size = sr.drawnSize(), pivot = sr.sprite()->pivot();
    for (int row = 0; row < px->height; ++row)
      for (int k = 0; k < kColumns; ++k) {
        // Samples the middle of five equal columns: a picture 50 wide is read at 5, 15, 25, 35 and
        // 45.
        const int col = (2 * k + 1) * px->width / (2 * kColumns);
        if (px->At(col, row).a < 128) continue;
        // Image rows count downwards while local y goes up, hence the 1 - row term; the half pixel
        // aims at the pixel's centre.
        const engine::Vec3 local{((col + 0.5f) / px->width - pivot.x) * size.x,
                                 (1 - (row + 0.5f) / px->height - pivot.y) * size.y, 0};
        const engine::Vec3 p = mt_head->InverseTransformPoint(sr.transform().TransformPoint(local));
        if (std::abs(p.x) <= kBand) top = std::max(top, p.y);
      }
  }
  return top - kSink;
}

void C_HatFit::LateUpdate() {
  const engine::Vec3 p = transform().localPosition();
  const float y = f_TargetY();
  if (p.y != y) transform().SetLocalPosition({p.x, y, p.z});
}
