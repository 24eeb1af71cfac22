/*
 * Shows, resets and records one hair extension by handing each call on to its pieces, and supplies
 * the pictures they wear. f_SetPictures sizes the look lists, and f_GetHair fills a slot of them
 * on first request and keeps it in the mutable s_tailFormInfo. f_GetInfo and f_SetStart mirror
 * each other: what one reads from the pieces, the other puts back in the same piece order.
 */
#include "game/characters/s_tail.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/resources.h"
#include "game/characters/hair_tail.h"

namespace {

// A missing text and a text that yields no sprite both end in the placeholder.
engine::SpritePtr TailSprite(const std::optional<std::string>& _text, const std::string& _name) {
  engine::SpritePtr sprite = _text ? engine::Sprite::FromSvg(*_text, _name, {0.5f, 1.0f}) : nullptr;
  return sprite ? sprite : engine::Resources::Placeholder();
}

}  // namespace

void S_Tail::f_SetPictures(std::array<S_TailPictures, kHairIronCount> _pictures,
                           std::vector<S_HairGradient> _gradients) {
  ml_pictures = std::move(_pictures);
  ml_gradients = std::move(_gradients);
  // Slot 0 is the plain look and slot g belongs to ml_gradients[g - 1], so 3 gradients need 4
  // slots. Assigning drops looks already drawn; a pointer from an earlier f_GetHair must not be
  // used afterwards.
  for (S_HairFormInfo& form : s_tailFormInfo) form.ms_hair.assign(ml_gradients.size() + 1, S_HairLook());
}

void S_Tail::f_Init() {
  for (C_HairTail* piece : c_tail) piece->f_Init();
}

void S_Tail::f_SetStart(const S_TailInfoUsed& _info, int _idClient) {
  for (size_t i = 0; i < c_tail.size(); ++i) {
    C_HairTail& piece = *c_tail[i];
    piece.f_Place(_idClient);
    piece.f_SetColor(_info.m_colorTail[i]);
    piece.mc_usedColor = _info.m_colorTail[i];  // also when the sprite already showed that colour
    piece.f_SetPlaice(static_cast<E_Instrument>(_info.m_idFormTail[i]));
    piece.f_SetGradient(_info.m_idGradientTail[i]);
    engine::Transform& t = piece.transform();
    // The saved length is the piece's natural length again, as it was before the look was saved.
    piece.m_yScaleHair = _info.m_scaleTail[i];
    t.SetLocalScale({piece.m_xScale, _info.m_scaleTail[i], 1});
    t.SetLocalRotation(engine::Transform::EulerToQuat({0, 0, _info.m_rotateTail[i]}));
    piece.gameObject().SetActive(true);
  }
}

void S_Tail::f_SetUsed(engine::Color _color, E_Instrument _enumPlase, int _idClient) {
  for (C_HairTail* piece : c_tail) {
    piece->f_Place(_idClient);
    piece->f_SetColor(_color);
    piece->mc_usedColor = _color;
    piece->f_SetPlaice(_enumPlase);
    piece->gameObject().SetActive(true);
  }
}

void S_Tail::f_Hairdryer(engine::Vec3 _pos) {
  for (C_HairTail* piece : c_tail)
    if (piece->gameObject().activeSelf()) piece->f_UsedHairdryer(_pos);
}

bool S_Tail::f_CheckActiv() const {
  return !c_tail.empty() && c_tail.front()->gameObject().activeSelf();
}

S_TailInfoUsed S_Tail::f_GetInfo(int _id) const {
  S_TailInfoUsed info;
  // Shifted by one so that 0 can mean no extension: index 2 is saved as 3.
  info.m_idTail = _id + 1;
  for (const C_HairTail* piece : c_tail) {
    info.m_idFormTail.push_back(static_cast<int>(piece->e_hairPlase));
    info.m_idGradientTail.push_back(piece->m_idGardient);
    info.m_colorTail.push_back(piece->mc_usedColor);
    info.m_scaleTail.push_back(piece->f_Length());
    info.m_rotateTail.push_back(piece->f_Tilt());
  }
  return info;
}

const S_HairLook* S_Tail::f_GetHair(E_Instrument _enum, int _idGradient) const {
  // Irons count from hair_iron_0, so an instrument before it gives a negative form and is refused
  // below.
  const int form = static_cast<int>(_enum) - static_cast<int>(E_Instrument::hair_iron_0);
  if (form < 0 || form >= kHairIronCount) return nullptr;
  S_HairFormInfo& info = s_tailFormInfo[static_cast<size_t>(form)];
  const size_t g = info.f_GetForm(_idGradient) ? static_cast<size_t>(_idGradient) : 0;
  if (g >= info.ms_hair.size()) return nullptr;
  S_HairLook& look = info.ms_hair[g];
  // An empty dry list marks a look not drawn yet. Drawing leaves one entry even when it is the
  // placeholder, so a missing picture is not tried again on each request.
  if (look.ms_dry.empty()) {
    // A piece's length does not change its picture: one stage.
    const S_TailPictures& p = ml_pictures[static_cast<size_t>(form)];
    auto text = [&](const std::optional<std::string>& plain) -> std::optional<std::string> {
      if (!plain || g == 0 || g > ml_gradients.size()) return plain;
      return GradientStrandSvg(*plain, ml_gradients[g - 1]);
    };
    // Each colouring gets its own sprite name: gradient 2 takes ml_gradients[1] and the suffix
    // "#gradient2", with "_wet" added for the wet picture.
    const std::string name = g == 0 ? p.m_name : engine::Cat(p.m_name, "#gradient", g);
    look.ml_stageFrom = {0};
    look.ms_dry = {TailSprite(text(p.m_dry), name)};
    look.ms_wet = {TailSprite(text(p.m_wet), name + "_wet")};
  }
  return &look;
}
