// The album's photos on disk: ten slots, slot n in the data folder's file "Image_n" (PNG bytes, no
// extension), its frame style in the stored integer "IndexImageFrame_n". Photos fill the slots from 0:
// a keep takes the first free slot (slot 0 again when all ten are full), a delete closes the gap.
// Every write goes through the storage's background writer, whole and atomic.
//
//   int slot = AlbumStore::Save(png);         // -1 (logged) without storage
//   engine::SpritePtr pic = AlbumStore::Load(slot);   // null for a missing, empty or broken file
//   AlbumStore::Delete(1);                    // 2 → 1, 3 → 2 ... with their styles
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/sprite.h"

class AlbumStore {
 public:
  static constexpr int kSlots = 10;
  // An album picture's pixels per scene unit are its height times this (the photo frame's scale).
  static constexpr float kPixelsPerUnitFactor = 0.7f;

  // "Image_n".
  static std::string f_Name(int _slot);
  // The data folder's path + "/Image_n".
  static std::string f_Path(int _slot);
  static bool f_Exists(int _slot);
  // The number of leading occupied slots.
  static int f_Count();

  // Writes the bytes to the first free slot (slot 0 when all are full), replacing its content and
  // keeping its frame style. The slot, or -1 (logged) when nothing could be written.
  static int f_Save(std::span<const uint8_t> _png);
  // The picture of a slot, pivot at its centre. Null when the file is missing or empty; a file that is
  // not a PNG is logged and left where it is.
  static engine::SpritePtr f_Load(int _slot);
  // Removes the slot's photo and moves every later photo down one slot with its frame style. A slot
  // already empty deletes nothing but still closes any gap.
  static void f_Delete(int _slot);

  static int f_Style(int _slot);
  static void f_SetStyle(int _slot, int _style);
};
