// Keeps a seated client's hat on her own strands: where strands stand up above the hair drawn on her
// head (an afro's curls), the hat's anchor rises to rest on them, and it comes back down when they are
// cut or combed flat. It never goes below the anchor's own place, which fits the hair on her head.
//
//   auto& fit = hatAnchor.AddComponent<C_HatFit>();
//   fit.m_idClient = id;                      // follows the strands while she is the client in use
//   fit.mt_head = &head;                      // the anchor's parent, the frame the heights are in
// Every frame, after the strands have moved.
#pragma once
#include "engine/core/component.h"
#include "engine/core/transform.h"

class C_HatFit : public engine::Component {
 public:
  static constexpr float kBand = 0.3f;   // half the width, in head units, over which a hat's crown rests
  static constexpr float kSink = 0.08f;  // how far a hat settles into standing strands
  static constexpr int kRaster = 48;     // the height of the strand pictures it looks at, in pixels
  static constexpr int kColumns = 5;     // and how many columns of them

  int m_idClient = -1;
  engine::Ref<engine::Transform> mt_head;
  float m_baseY = 0;  // the anchor's own height over the head

  // The highest point of the client's strands over her head within the band, or the base height when
  // no strand rises above it.
  float f_TargetY() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
