// The album stage: up to ten kept photos in a thumbnail strip from the screen's left edge, the selected
// one large in the centre in a frame style the player can cycle, and three buttons that change the
// style, share the photo and delete it. Deleting closes the gap, so photos always fill slots 0 to n - 1.
// With no photo the stage shows only the empty-album notice and the home button.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/sprite.h"
#include "game/shell/level.h"

class C_FrameAlbom;
class C_FrameCentr;
class C_ButtonAlbom;
class C_Scroll;

class C_MG_Albom : public A_Level {
 public:
  static inline engine::Service<C_MG_Albom> mc_this{"C_MG_Albom"};
  static constexpr float kScrollFromEdge = 0.12f;  // the strip's x right of the screen's left edge

  ~C_MG_Albom() override;

  // Scene links (set by the scene assembly).
  std::vector<C_FrameAlbom*> c_frame;  // one thumbnail per slot, in slot order
  C_Scroll* c_scroll = nullptr;
  C_FrameCentr* c_frameCentr = nullptr;
  std::vector<engine::SpritePtr> ms_srFrame;    // the frame styles
  std::array<engine::GameObject*, 2> mg_obj{};  // 0 the album content, 1 the empty-album notice
  std::vector<C_ButtonAlbom*> c_buttonAlbom;    // change style, share, delete
  std::unique_ptr<engine::ShareSheet> c_nativeSchere;
  int m_indexImage = 0;  // the selected slot

  void f_Init() override;
  A_Level* f_Activ() override;
  void f_ReactClik(int _idClik) override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;

  // A kept photo from the salon.
  void f_Save(std::span<const uint8_t> _png);
  static std::string f_Path(int _slot);
  // True when the slot's photo file exists.
  static bool f_ImageEmpty(int _slot);
  static engine::SpritePtr f_Load(int _slot);
  void f_SetCentrImage(engine::SpritePtr _sprite, int _slot);
  void f_ChoiseFrame(int _slot);
  void f_ChangeFrame();
  void f_SendScreen();
  void f_DeliteFrame();

 private:
  void f_InitButton();
  // Every thumbnail hidden, then shown again for each slot holding a photo.
  void f_ShowThumbnails();
  engine::SpritePtr f_FrameSprite(int _slot) const;
  bool f_ThumbnailShown(int _slot) const;
  // Taps the thumbnail of `_preferred`, or else the nearest shown one below it, or else the first
  // shown one. False when no thumbnail is shown.
  bool f_SelectShown(int _preferred);
  // The empty-album notice alone: no buttons, no large view.
  void f_ShowEmpty();
  // The selected slot holds a photo; otherwise logged, for an action that must not run on nothing.
  bool f_SelectedHasPhoto(const char* _action) const;
  bool registered_ = false;
};
