// The salon's calls into parts that are assembled beside the instrument controller (item holders and
// their scaler, the photo panel, the hair extension, the delete zone, the new-item
// marks). Each part's scene assembly fills its own entries; an empty entry is skipped, so the salon
// works with whichever parts are in the scene.
#pragma once
#include <functional>
#include <optional>

#include "engine/render/rect.h"

struct S_SalonLinks {
  // C_ItemsController::f_ActivItemsCollider(activ, true): worn items can be touched or not.
  std::function<void(bool _activ)> f_activItemsCollider;
  // Hides the item scaler (C_ItemsController::f_ActivScaller(false, none) / C_ItemsScaler::f_Init).
  std::function<void()> f_hideItemsScaler;
  // C_ItemsController::f_ActivMaskCharacter(inside).
  std::function<void(bool _inside)> f_ActivMaskCharacter;
  // The photo panel: f_Init, f_SetBG(id), its current background id, C_Photo::f_Diactiv(false).
  std::function<void()> f_initPhotoPanel;
  std::function<void(int _idBG)> f_setPhotoBG;
  std::function<int()> f_photoBG;
  // The board rolls up as the strip leaves the photo station (f_SetBG unrolls it again on arrival).
  std::function<void()> f_rollUpPhotoBG;
  std::function<void()> f_closePhoto;
  // C_HairsController::f_ChoiseTail(id): the hair extension.
  std::function<void(int _id)> f_ChoiseTail;
  // Where a dropped worn piece is seen whole: the screen above the current station's table and left of
  // the station tabs, in the world. A piece let go outside comes back into it.
  std::function<std::optional<engine::RectF>()> f_pieceRoom;
  // C_DeleteZone::f_Init and C_ClickItemsBuyController::f_Init.
  std::function<void()> f_initDeleteZone;
  std::function<void()> f_initClickInfo;
};

// The links of the running salon. Tests and scene assembly reset it with `= {}`.
inline S_SalonLinks& SalonLinks() {
  static S_SalonLinks links;
  return links;
}
