/*
 * Keeps photos as numbered files and treats the slot order as the album order. Saving searches for
 * a place and writes, loading decodes a file into an image and then a sprite, and deleting shifts
 * later files and their styles down. No list of photos is held in memory: occupied slots are found
 * by asking the storage folder, and without storage nothing is found or kept.
 */
#include "game/photo/album_store.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/shell/player_prefs.h"
#include "game/shell/storage_access.h"

namespace {

engine::DataFolder* Files() {
  engine::StorageSystem* s = GameStorage();
  return s ? &s->files() : nullptr;
}

bool ValidSlot(int slot) {
  return slot >= 0 && slot < AlbumStore::kSlots;
}

}  // namespace

std::string AlbumStore::f_Name(int _slot) {
  return "Image_" + std::to_string(_slot);
}

std::string AlbumStore::f_Path(int _slot) {
  engine::DataFolder* files = Files();
  const std::string root = files ? files->Root().string() : std::string(".");
  return root + "/" + f_Name(_slot);
}

bool AlbumStore::f_Exists(int _slot) {
  engine::DataFolder* files = Files();
  return files && ValidSlot(_slot) && files->Exists(f_Name(_slot));
}

// Counting stops at the first gap: with slots 0, 1 and 3 filled the result is 2.
int AlbumStore::f_Count() {
  int n = 0;
  while (n < kSlots && f_Exists(n)) ++n;
  return n;
}

int AlbumStore::f_Save(std::span<const uint8_t> _png) {
  engine::DataFolder* files = Files();
  if (!files || _png.empty()) {
    engine::LogError("album: the photo could not be kept (", files ? "no bytes" : "no storage", ")");
    return -1;
  }
  // A slot is free when nothing has its name; one taken by a folder or a pipe cannot hold a photo.
  auto usable = [&](int slot) { return files->Exists(f_Name(slot)) || !files->Taken(f_Name(slot)); };
  int slot = 0;
  while (slot < kSlots && (f_Exists(slot) || !usable(slot))) {
    if (!usable(slot))
      engine::LogWarning("album: ", f_Name(slot), " is not a file; the photo goes to the next slot");
    ++slot;
  }
  if (slot == kSlots) {
    // The first search ran past the end, so this one accepts a slot that already holds a photo,
    // and its file is overwritten. It still skips names held by something else: with slot 0
    // blocked, slot 1 is taken.
    slot = 0;
    while (slot < kSlots && !usable(slot)) ++slot;
  }
  if (slot == kSlots || !files->WriteFile(f_Name(slot), _png)) {
    engine::LogError("album: the photo was not kept: ",
                     slot == kSlots ? "no slot can hold it" : "writing failed");
    return -1;
  }
  return slot;
}

std::optional<engine::Image> AlbumStore::f_Decode(int _slot) {
  engine::DataFolder* files = Files();
  if (!files || !ValidSlot(_slot)) return std::nullopt;
  std::optional<std::string> bytes = files->ReadFile(f_Name(_slot), kMaxPhotoFileBytes);
  if (!bytes || bytes->empty()) return std::nullopt;
  std::optional<engine::Image> image = engine::DecodePng(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
      kMaxPhotoWidth, kMaxPhotoHeight);
  if (!image || image->empty()) {
    engine::LogWarning("album: ", f_Name(_slot),
                       " is not a picture the album shows; it is skipped and left in place");
    return std::nullopt;
  }
  return image;
}

engine::SpritePtr AlbumStore::f_Load(int _slot) {
  std::optional<engine::Image> image = f_Decode(_slot);
  if (!image) return nullptr;
  // Read before the image is moved into the texture. A height of 540 gives 378 pixels per unit, so
  // the sprite is 540 / 378, about 1.43 units high.
  const float perUnit = image->height * kPixelsPerUnitFactor;
  auto texture = engine::Texture::FromImage(std::move(*image));
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture, std::nullopt, {0.5f, 0.5f}, perUnit);
}

void AlbumStore::f_Delete(int _slot) {
  engine::DataFolder* files = Files();
  if (!files || !ValidSlot(_slot)) return;
  if (files->Exists(f_Name(_slot))) files->Delete(f_Name(_slot));
  // Ascending order matters, since a copy lands in the slot just vacated. Deleting 1 from slots 0
  // to 3 copies 2 to 1 and then 3 to 2, leaving 0 to 2 filled.
  for (int j = _slot + 1; j < kSlots; ++j) {
    if (!files->Exists(f_Name(j))) continue;
    std::optional<std::string> bytes = files->ReadFile(f_Name(j), kMaxPhotoFileBytes);
    // The copy is written before the original goes, so a stop in between leaves a photo twice, never
    // none. When a move fails the rest stay where they are: moving on would overwrite this one.
    if (!bytes || !files->WriteFile(f_Name(j - 1), *bytes)) {
      engine::LogError("album: could not move ", f_Name(j), " to ", f_Name(j - 1), "; later photos stay");
      return;
    }
    files->Delete(f_Name(j));
    // The style follows only after its photo has moved, so a failed move leaves both together.
    f_SetStyle(j - 1, f_Style(j));
  }
}

int AlbumStore::f_Style(int _slot) {
  return C_PlayerPrefs::f_GetIndexImageFrame(_slot);
}

void AlbumStore::f_SetStyle(int _slot, int _style) {
  C_PlayerPrefs::f_SetIndexImageFrame(_slot, _style);
}
