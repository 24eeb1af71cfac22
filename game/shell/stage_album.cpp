/*
 * Runs the album stage on top of AlbumStore, which holds the photos and their frame styles.
 * f_Activ chooses between album content and empty notice, and IEActiv builds on that choice: it
 * fills the strip, selects a photo and brings in the buttons. Taps on those buttons reach
 * f_ReactClik and act on m_indexImage, the selected slot. Photos fill the slots without gaps, so
 * slot 0 alone tells whether the album holds anything.
 */
#include "game/shell/stage_album.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "game/photo/album_button.h"
#include "game/photo/album_centre_frame.h"
#include "game/photo/album_frame.h"
#include "game/photo/album_store.h"
#include "game/pickers/scroll.h"
#include "game/shell/player_prefs.h"
#include "game/shell/sound.h"
#include "game/shell/storage_access.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

namespace {
void Touch(bool on) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, on);
}
}  // namespace

C_MG_Albom::~C_MG_Albom() {
  mc_this.Unregister(this);
}

// May run again: registration, album preferences and the share sheet are set up once, while the
// buttons, selection and views are reset each time. c_frame must be filled before the first call,
// since its size is passed on as the number of slots.
void C_MG_Albom::f_Init() {
  if (!registered_) {
    registered_ = true;
    mc_this.RegisterIfEmpty(this);
    C_PlayerPrefs::f_InitAlbom(static_cast<int>(c_frame.size()));
    engine::StorageSystem* storage = GameStorage();
    c_nativeSchere = std::make_unique<engine::ShareSheet>(
        engine::ShareSheet::FolderBeside(storage ? storage->files().Root() : std::filesystem::path(".")));
  }
  f_InitButton();
  m_indexImage = 0;
  for (engine::GameObject* g : mg_obj)
    if (g) g->SetActive(false);
  if (c_frameCentr) c_frameCentr->f_Init();
  A_Level::f_Init();
}

void C_MG_Albom::f_InitButton() {
  for (C_ButtonAlbom* b : c_buttonAlbom)
    if (b) b->f_Init();
}

A_Level* C_MG_Albom::f_Activ() {
  m_indexImage = 0;
  for (engine::GameObject* g : mg_obj)
    if (g) g->SetActive(false);
  if (c_scroll) {
    engine::Transform& t = c_scroll->transform();
    // Without a main camera the edge counts as x = 0. With the edge at -2.8 the strip goes to
    // -2.68; its y and z stay.
    const float left = engine::Camera::main() ? engine::Camera::main()->ScreenToWorld({0, 0, 0}).x : 0;
    const engine::Vec3 p = t.position();
    t.SetPosition({left + kScrollFromEdge, p.y, p.z});
  }
  for (C_FrameAlbom* f : c_frame)
    if (f) f->f_Init();
  // f_ImageEmpty returns true when a photo file exists, so true leads to the album content.
  engine::GameObject* shown = f_ImageEmpty(0) ? mg_obj[0] : mg_obj[1];
  if (shown) shown->SetActive(true);
  return A_Level::f_Activ();
}

// Touch is off while the action runs and on again afterwards, also for an id that matches no
// action.
void C_MG_Albom::f_ReactClik(int _idClik) {
  Touch(false);
  if (_idClik == 2) {
    f_DeliteFrame();
  } else if (_idClik == 1) {
    f_SendScreen();
  } else if (_idClik == 0) {
    f_ChangeFrame();
  }
  Touch(true);
}

engine::Routine C_MG_Albom::IEActiv() {
  C_Sound::mc_this.Call(&C_Sound::f_SetBG);
  if (mg_obj[0] && mg_obj[0]->activeSelf()) {
    f_ShowThumbnails();
    if (c_scroll) c_scroll->f_Reset();
    // Files may exist and yet none decode. Then no thumbnail is shown and the stage falls back to
    // the empty notice.
    if (!f_SelectShown(0)) f_ShowEmpty();
  }
  // Asked again because f_ShowEmpty may just have switched the content off; the buttons must then
  // stay away.
  if (mg_obj[0] && mg_obj[0]->activeSelf()) {
    for (C_ButtonAlbom* b : c_buttonAlbom) {
      if (b) b->f_Activ();
      // The buttons appear one after another. Three of them take 0.3 s, so with the wait below
      // touch comes on after about 0.8 s.
      co_await engine::WaitSeconds(0.1);
    }
  }
  co_await engine::WaitSeconds(0.5);
  C_UI::mc_this.Call(&C_UI::f_ActivButton, true, 6);
  Touch(true);
}

engine::Routine C_MG_Albom::IEDiactiv() {
  C_UI::mc_this.Call(&C_UI::f_ActivButton, false, 6);
  co_await engine::WaitSeconds(0.5);
}

// Hiding all thumbnails first matters after a delete: going from four photos to three, slot 3
// would otherwise keep its old picture. A slot whose photo is missing or does not decode stays
// hidden.
void C_MG_Albom::f_ShowThumbnails() {
  for (C_FrameAlbom* f : c_frame)
    if (f) f->f_Init();
  for (int slot = 0; slot < static_cast<int>(c_frame.size()); ++slot) {
    if (!c_frame[slot]) continue;
    if (engine::SpritePtr picture = f_Load(slot)) c_frame[slot]->f_Activ(picture, f_FrameSprite(slot), slot);
  }
}

// Writes to the store only; the strip shows the photo when f_ShowThumbnails next runs.
void C_MG_Albom::f_Save(std::span<const uint8_t> _png) {
  AlbumStore::f_Save(_png);
}

std::string C_MG_Albom::f_Path(int _slot) {
  return AlbumStore::f_Path(_slot);
}

bool C_MG_Albom::f_ImageEmpty(int _slot) {
  return AlbumStore::f_Exists(_slot);
}

engine::SpritePtr C_MG_Albom::f_Load(int _slot) {
  return AlbumStore::f_Load(_slot);
}

// Returns null when there are no styles at all. With three styles, a stored 5 or -1 gives style 0;
// the stored number is not changed.
engine::SpritePtr C_MG_Albom::f_FrameSprite(int _slot) const {
  if (ms_srFrame.empty()) return nullptr;
  const int style = AlbumStore::f_Style(_slot);
  // A stored style beyond the styles of this build (or negative) shows style 0.
  return ms_srFrame[style >= 0 && style < static_cast<int>(ms_srFrame.size()) ? style : 0];
}

// The slot is recorded before the view is checked, so the buttons act on the right photo even
// without a centre view.
void C_MG_Albom::f_SetCentrImage(engine::SpritePtr _sprite, int _slot) {
  m_indexImage = _slot;
  f_ChoiseFrame(_slot);
  if (!c_frameCentr) return;
  c_frameCentr->f_SetFrame(f_FrameSprite(_slot));
  c_frameCentr->f_Activ(std::move(_sprite));
}

// Clears every mark before setting one, so at most one thumbnail is marked. A hidden or
// out-of-range slot leaves none marked.
void C_MG_Albom::f_ChoiseFrame(int _slot) {
  for (C_FrameAlbom* f : c_frame)
    if (f) f->f_Activ(false);
  if (_slot >= 0 && _slot < static_cast<int>(c_frame.size()) && c_frame[_slot] &&
      c_frame[_slot]->gameObject().activeSelf())
    c_frame[_slot]->f_Activ(true);
}

bool C_MG_Albom::f_ThumbnailShown(int _slot) const {
  return _slot >= 0 && _slot < static_cast<int>(c_frame.size()) && c_frame[_slot] &&
         c_frame[_slot]->gameObject().activeSelf();
}

// With slots 0, 1 and 3 shown and 2 preferred, the pick moves from 0 to 1, and slot 3 ends the
// search: slot 1 is tapped. If only slot 3 is shown, it is taken as the first one found.
bool C_MG_Albom::f_SelectShown(int _preferred) {
  int pick = -1;
  for (int slot = 0; slot < static_cast<int>(c_frame.size()); ++slot) {
    if (!f_ThumbnailShown(slot)) continue;
    if (pick < 0 || slot <= _preferred) pick = slot;  // the preferred, else the nearest below it
    if (slot >= _preferred) break;
  }
  if (pick < 0) return false;
  c_frame[pick]->f_Clik();
  return true;
}

void C_MG_Albom::f_ShowEmpty() {
  f_InitButton();
  if (c_frameCentr) c_frameCentr->f_Init();
  if (mg_obj[0]) mg_obj[0]->SetActive(false);
  if (mg_obj[1]) mg_obj[1]->SetActive(true);
}

bool C_MG_Albom::f_SelectedHasPhoto(const char* _action) const {
  // A photo whose file does not decode has no thumbnail: it is neither shared nor deleted.
  if (f_ImageEmpty(m_indexImage) && f_ThumbnailShown(m_indexImage)) return true;
  engine::LogWarning("C_MG_Albom: ", _action, " ignored, slot ", m_indexImage, " holds no photo");
  return false;
}

void C_MG_Albom::f_ChangeFrame() {
  if (ms_srFrame.empty() || !f_SelectedHasPhoto("frame change")) return;
  // Steps to the next style and wraps: with three styles, 2 becomes 3 and then 0. The new style is
  // stored before the large view and the thumbnail are updated.
  int style = AlbumStore::f_Style(m_indexImage) + 1;
  if (style >= static_cast<int>(ms_srFrame.size()) || style < 0) style = 0;
  AlbumStore::f_SetStyle(m_indexImage, style);
  if (c_frameCentr) c_frameCentr->f_SetFrame(ms_srFrame[style]);
  // A negative index cannot get here, as f_SelectedHasPhoto has already refused it.
  if (m_indexImage < static_cast<int>(c_frame.size()) && c_frame[m_indexImage])
    c_frame[m_indexImage]->f_ChangeFrame(ms_srFrame[style]);
}

// Each step that fails returns before the sheet opens, so it never opens without the file just
// written.
void C_MG_Albom::f_SendScreen() {
  if (!f_SelectedHasPhoto("share")) return;
  engine::SpritePtr picture = f_Load(m_indexImage);
  engine::StorageSystem* storage = GameStorage();
  if (!picture || !storage || !c_nativeSchere) return;
  // The copy holds the photo as decoded here, encoded afresh, so a share never hands on odd bytes.
  std::optional<engine::Image> image = AlbumStore::f_Decode(m_indexImage);
  if (!image) return;
  const std::string copy = AlbumStore::f_Name(m_indexImage) + ".jpg";
  if (!storage->files().WriteFile(copy, engine::EncodePng(*image))) return;
  std::optional<std::filesystem::path> path = storage->files().PathOf(copy);  // on disk once returned
  if (!path) return;
  c_nativeSchere->AddFile(*path);
  c_nativeSchere->Open();
}

// m_indexImage keeps the old slot during the delete and serves as the preferred one. Deleting slot
// 1 of four selects the photo that moved up from slot 2; deleting slot 3 finds nothing there and
// selects slot 2. The strip must be rebuilt before that choice, since f_SelectShown looks only at
// shown thumbnails.
void C_MG_Albom::f_DeliteFrame() {
  if (!f_SelectedHasPhoto("delete")) return;
  AlbumStore::f_Delete(m_indexImage);
  f_ShowThumbnails();
  if (c_scroll) c_scroll->f_Reset();
  // The photo that moved into the slot is selected; after deleting the last photo, the new last one.
  if (!f_ImageEmpty(0) || !f_SelectShown(m_indexImage)) f_ShowEmpty();
}
