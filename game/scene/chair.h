// The client's chair in the salon. It slides between places as the stations change: the middle of
// the screen for positions 0 and 1, to the left (x -1.2) for positions 2 and 3, before the dress
// station's mirror for position 4, and the client in use walks with it (C_Character::f_Muve). On an
// upright screen she stays in the middle; a turn of the screen moves a resting chair to the place for
// the new shape.
//
//   chair.f_Init();      // position 0, at (0, -0.3, -5)
//   chair.f_Muve(2);     // slides left over 1/3 s; nothing when already at 2
#pragma once
#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class C_Chair : public engine::Component {
 public:
  static constexpr float kRestY = -0.3f;
  static constexpr float kDepth = -5;
  static constexpr float kLeftX = -1.2f;

  engine::Ref<engine::Transform> mt_trans;  // the chair's own transform when not set
  int m_activ = 0;                          // the position now, 0 to 3
  // Where positions 2 and 3 are on an upright screen, which has no room beside the client: she stays
  // in the middle and the panels are placed around her.
  float m_leftXPortrait = 0;
  static constexpr int kMirror = 4;
  // Where the mirror of the dress station will be on the screen once the strip is there; none: the
  // middle.
  std::function<float()> mDL_mirrorX;
  // The chair's picture: before the mirror it is drawn small and high with her, so the mirror shows
  // round them both. `m_pictureAt` is its place elsewhere.
  engine::Transform* mt_picture = nullptr;
  engine::Vec3 m_pictureAt{0, 0, 0};

  // The x of positions 2 and 3 for the screen as it is now.
  float f_LeftX() const;

  void f_Init();
  // Nothing when `_activ` is the position now; else the client walks there and the chair slides.
  void f_Muve(int _activ);

 protected:
  void Awake() override;

 private:
  engine::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  engine::Routine IEMuve(int _activ);
  // The picture's place and scale for a position.
  std::pair<engine::Vec3, float> PictureFor(int _activ) const;
  float TargetX(int _activ) const {
    if (_activ == kMirror) return mDL_mirrorX ? mDL_mirrorX() : 0.0f;
    return _activ >= 2 ? f_LeftX() : 0.0f;
  }
};
