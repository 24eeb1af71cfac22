/*
 * Matches the head's drawn top parts to the strands by comparing colourings as short text keys.
 * Each LateUpdate counts the keys of the strands in use, and only when the winning key differs
 * from the one remembered in md_applied does it call f_Apply. That swaps pictures and tints on the
 * parts stored by f_AddPart, with gradient pictures made once per part and kept.
 */
#include "game/characters/hair_top.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/characters/hairs_controller.h"

namespace {
// Strands count as one colouring when their gradient, or their colour to 8 bits, is the same.
std::string Key(const engine::Color& c, int g) {
  // The strand's colour is left out here, so two strands with gradient 3 both give "g3" whatever
  // their tints; the leading letter keeps gradient and colour keys apart.
  if (g > 0) return "g" + std::to_string(g);
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  char buf[32];
  std::snprintf(buf, sizeof buf, "c%d,%d,%d,%d", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}
}  // namespace

C_HairTop::~C_HairTop() {
  mc_this.Unregister(this);
}

void C_HairTop::Awake() {
  mc_this.RegisterIfEmpty(this);
}

void C_HairTop::f_AddPart(int _idClient, engine::SpriteRenderer* _sr, std::string _svg) {
  if (!_sr) return;
  // The sprite and colour the renderer has now are kept as the part's plain look, so a part must
  // be added while it still shows them. The renderer is not owned and must outlive this component.
  md_parts[_idClient].push_back({_sr, _sr->sprite(), _sr->color(), std::move(_svg), {}});
}

engine::SpritePtr C_HairTop::GradientSprite(Part& _part, int _idGradient) {
  auto it = _part.gradients.find(_idGradient);
  if (it != _part.gradients.end()) return it->second;
  engine::SpritePtr made;
  if (!_part.svg.empty() && _part.plain) {
    if (auto text = GradientStrandSvg(_part.svg, ml_gradients[static_cast<size_t>(_idGradient - 1)]))
      made = engine::Sprite::FromSvg(*text, _part.plain->name() + "#gradient" + std::to_string(_idGradient),
                                     _part.plain->pivot());
  }
  // A null result is stored too, so a part that cannot have a gradient picture is not tried again
  // for that id.
  _part.gradients[_idGradient] = made;
  return made;
}

void C_HairTop::f_Apply(int _idClient, const engine::Color& _color, int _idGradient, bool _natural) {
  auto parts = md_parts.find(_idClient);
  if (parts == md_parts.end()) return;
  // An id beyond the list counts as no gradient; this check also keeps the n - 1 lookups below in
  // range.
  const bool gradient = _idGradient > 0 && static_cast<size_t>(_idGradient) <= ml_gradients.size();
  for (Part& p : parts->second) {
    if (gradient) {
      if (engine::SpritePtr s = GradientSprite(p, _idGradient)) {
        p.sr->SetSprite(s);
        p.sr->SetColor(engine::Color::White());
      } else {
        p.sr->SetSprite(p.plain);
        p.sr->SetColor(ml_gradients[static_cast<size_t>(_idGradient - 1)].mc_root);
      }
    } else {
      p.sr->SetSprite(p.plain);
      // Alpha is forced to 1, so a strand's transparency is not passed on to the top.
      p.sr->SetColor(_natural ? p.tint : engine::Color{_color.r, _color.g, _color.b, 1});
    }
  }
}

void C_HairTop::LateUpdate() {
  C_HairsController* hair = C_HairsController::mc_this.get();
  if (!hair) return;
  const int id = hair->f_Client();
  if (id < 0 || !md_parts.count(id)) return;
  // The colouring most strands have; the first strand's wins a tie.
  std::vector<std::pair<std::string, int>> counts;
  const C_Hair* chosen = nullptr;
  int best = 0;
  for (size_t i = 0; i < hair->f_StrandCount() && i < hair->c_hair.size(); ++i) {
    const C_Hair* s = hair->c_hair[i];
    if (!s) continue;
    const std::string k = Key(s->mc_usedColor, s->m_idGardient);
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == k; });
    if (it == counts.end()) it = counts.insert(counts.end(), {k, 0});
    // Only a strictly higher count takes the lead: with colourings A, B, B, A, the B reaches 2
    // first and stays chosen.
    if (++it->second > best) best = it->second, chosen = s;
  }
  if (!chosen) return;
  const std::string key = Key(chosen->mc_usedColor, chosen->m_idGardient);
  // A client not seen before gets an empty string, which no key equals, so her first pass here
  // always applies.
  std::string& applied = md_applied[id];
  if (applied == key) return;
  applied = key;
  // The natural colour is compared through Key, so float differences that vanish in 8 bits still
  // count as natural.
  const bool natural = chosen->m_idGardient <= 0 &&
                       static_cast<size_t>(id) < hair->mc_colorSparyStart.size() &&
                       Key(hair->mc_colorSparyStart[static_cast<size_t>(id)], 0) == key;
  f_Apply(id, chosen->mc_usedColor, chosen->m_idGardient, natural);
}
