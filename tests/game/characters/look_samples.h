// Sample looks for the roster tests: a start look and a worked-on look whose floats are awkward to write
// (thirds, values one step off a round number, tiny and large magnitudes), so a lossy save shows.
#pragma once
#include <cmath>
#include <string>

#include "game/characters/s_used_character_info.h"

namespace looks {

inline float Odd(int i) {
  return std::nextafter(0.1f * static_cast<float>(i + 1), 10.0f) / 3.0f;
}

inline S_HairStartPosInfo Strand(int i, int seed) {
  S_HairStartPosInfo s;
  s.e_hairForm = static_cast<E_Instrument>(8 + (i + seed) % 5);
  s.m_startRotation = glm::angleAxis(Odd(i + seed), engine::Vec3(0, 0, 1));
  s.m_startParentSize = (i % 2) ? -1 : 1;
  s.m_startSize = 0.3f + Odd(i) * 4;
  s.m_zPosStart = -static_cast<float>(i % 3);
  s.mc_color = engine::Color(Odd(seed), 1.0f / 3, 0.77f, 1);
  s.m_idGradient = (i + seed) % 3;
  return s;
}

inline S_ClothingAndDress Item(int id, int sprites, int seed) {
  S_ClothingAndDress item;
  item.m_usedId = id;
  for (int k = 0; k < sprites; ++k) {
    item.l_path.push_back("Sprite/Items/item_" + std::to_string(id) + "_" + std::to_string(k));
    item.l_usedPos.push_back({Odd(k + seed), -Odd(k), 1e-7f * static_cast<float>(k + 1)});
  }
  item.m_rotate = -45.5f + Odd(seed);
  item.m_scale = 1.0f + Odd(id);
  return item;
}

// What the scene gives: start strands, makeup, lash style and a start outfit.
inline S_UsedCharacterInfo StartLook(int strands, int seed) {
  S_UsedCharacterInfo look;
  for (int i = 0; i < strands; ++i) look.l_allHair.push_back(Strand(i, seed));
  look.m_colorLipstick = engine::Color(0.95f, 0.54f, 0.61f, 1);
  look.m_colorBruchCheeks = engine::Color(1, 0.6f, 0.65f, 0.5f);
  look.m_idYelashes = seed % 4;
  look.m_colorBrow = engine::Color(0.43f, 0.27f, 0.2f, 1);
  look.m_colorBrushEylids = engine::Color(0.96f, 0.81f, 0.69f, 1);
  look.m_colorPupil = engine::Color(0.54f, 0.35f, 0.23f, 1);
  S_ClothingAndDress empty;
  empty.m_usedId = -1;
  empty.l_path = {"Empty"};
  look.s_glasses.l_info = {empty};
  look.s_hats.l_info = {Item(seed, 1, seed)};
  look.s_earrings.l_info = {empty};
  look.s_jewelry.l_info = {empty};
  look.s_dress.l_info = {Item(2, 3, seed), Item(2, 2, seed)};
  look.s_pants.l_info = {Item(1, 2, seed)};
  look.s_stick.l_info = {empty};
  return look;
}

// A look after a makeover: every kind of field moved away from the start.
inline S_UsedCharacterInfo WorkedLook(int strands, int seed) {
  S_UsedCharacterInfo look = StartLook(strands, seed + 1);
  look.m_used = true;
  for (S_HairStartPosInfo& s : look.l_allHair) {
    s.m_startSize = std::nextafter(s.m_startSize, 0.0f);
    s.mc_color.a = 0.25f;
  }
  look.s_tail = S_TailInfoUsed(
      seed + 1, {8, 12, 10}, {0, 2, 1},
      {engine::Color(Odd(1), Odd(2), Odd(3), 1), engine::Color(1, 1, 1, 1), engine::Color(0, 0, 0, 0)},
      {0.5f, Odd(4), 1.75f}, {-12.5f, 0, Odd(5) * 100});
  look.m_colorLipstick = engine::Color(Odd(7), 0, 1e-30f, 1);
  look.m_idYelashes = 3;
  look.m_colorPupil = engine::Color(0.2f, Odd(8), 0.9f, 0.99f);
  look.m_idPupil = 4;
  look.s_glasses.l_info = {Item(5, 1, seed), Item(6, 1, seed)};
  look.s_earrings.l_info = {Item(3, 2, seed), Item(3, 2, seed + 1)};
  look.s_stick.l_info = {Item(17, 1, seed), Item(4, 1, seed), Item(17, 1, seed + 2)};
  return look;
}

}  // namespace looks
