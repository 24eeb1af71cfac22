// The album's photos on disk: ten slots, slot n in the data folder's file "Image_n" (PNG bytes, no
// extension), its frame style in the stored integer "IndexImageFrame_n". Photos fill the slots from 0:
// a keep takes the first free slot (slot 0 again when all ten are full), a delete closes the gap.
// Every write goes through the storage's background writer, whole and atomic.
//
//   int slot = AlbumStore::Save(png);         // -1 (logged) without storage
//   engine::SpritePtr pic = AlbumStore::Load(slot);   // null for a missing, empty or broken file
//   AlbumStore::Delete(1);                    // 2 → 1, 3 → 2 ... with their styles
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite.h"

class AlbumStore {
 public:
  static constexpr int kSlots = 10;
  // A photo is three quarters of the screen's height tall and four fifths of that wide (432x540 on a
  // 720-pixel screen). The album decodes nothing larger than a photo taken on a 3400-pixel screen, and
  // reads no file larger than such a photo's PNG could be, so a foreign or damaged file costs nothing.
  static constexpr uint32_t kMaxPhotoWidth = 2048, kMaxPhotoHeight = 2560;
  static constexpr size_t kMaxPhotoFileBytes = 24u << 20;
  // An album picture's pixels per scene unit are its height times this (the photo frame's scale).
  static constexpr float kPixelsPerUnitFactor = 0.7f;

  // "Image_n".
  static std::string f_Name(int _slot);
  // The data folder's path + "/Image_n".
  static std::string f_Path(int _slot);
  static bool f_Exists(int _slot);
  // The number of leading occupied slots.
  static int f_Count();
  // The photo's pixels, or nullopt (logged) when the slot holds none that the album can show.
  static std::optional<engine::Image> f_Decode(int _slot);

  // Writes the bytes to the first free slot (slot 0 when all are full), replacing its content and
  // keeping its frame style. A slot whose name is taken by something that is not a photo (a folder, a
  // pipe) is passed over. The slot, or -1 (logged) when nothing could be written.
  static int f_Save(std::span<const uint8_t> _png);
  // The picture of a slot, pivot at its centre. Null when the file is missing or empty; a file that is
  // not a PNG, or larger than a photo can be, is logged and left where it is.
  static engine::SpritePtr f_Load(int _slot);
  // Removes the slot's photo and moves every later photo down one slot with its frame style. A slot
  // already empty deletes nothing but still closes any gap.
  static void f_Delete(int _slot);

  static int f_Style(int _slot);
  static void f_SetStyle(int _slot, int _style);
};
