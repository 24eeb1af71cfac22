// The photo at the photo station: the photo button renders the salon once without its UI, copies the
// photo area into a picture and pops it up in a tilted paper frame after a camera flash; the keep button
// sends it to the album as PNG bytes, the discard button throws it away.
//
//   photo.f_Init();            // at start and after every photo: everything hidden
//   photo.f_Screen();          // the photo button: capture, flash, frame, then the two buttons
//   photo.f_Diactiv(true);     // keep (false: discard; also when the salon is left)
//
// States: idle (hidden) → capturing (one frame) → flashing (1 s) → popping (0.5 s) → shown (buttons live,
// input on) → closing (0.25 s) → idle. Input is off from the capture until the buttons are up, and from
// a button press until the frame has gone.
#pragma once
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/physics/collider2d.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

class C_ButtonPhoto;

class C_Photo : public engine::Component {
 public:
  static inline engine::Service<C_Photo> mc_this{"C_Photo"};
  // The photo sprite's pixels per scene unit are its height times this, so a photo is 1 / 0.7 ≈ 1.43
  // scene units high on any screen.
  static constexpr float kPixelsPerUnitFactor = 0.7f;

  ~C_Photo() override;

  // Scene links (set by the scene assembly).
  engine::BoxCollider2D* mc_collider2D = nullptr;  // the photo area
  engine::GameObject* mg_frame = nullptr;          // the paper frame
  engine::Ref<engine::Transform> mt_frame;
  engine::SpriteRenderer* ms_image = nullptr;      // the picture in the frame
  engine::SpriteRenderer* ms_light = nullptr;      // the white flash
  engine::SpriteRenderer* ms_bgFon = nullptr;      // backdrop shown only while capturing
  engine::SpriteRenderer* ms_bgUsedFon = nullptr;  // the chosen photo background
  engine::GameObject* mg_bgFon = nullptr;
  engine::GameObject* mg_ui = nullptr;      // hidden while capturing
  engine::GameObject* mg_bg = nullptr;      // the shade behind the frame
  engine::GameObject* mg_table = nullptr;   // hidden while capturing
  engine::GameObject* mg_scroll = nullptr;  // the choice scroll area, kept out of the picture
  // Further parts hidden while capturing (the station tabs, which an upright screen's area reaches).
  std::vector<engine::Ref<engine::GameObject>> mg_hide;
  std::array<engine::GameObject*, 2> mg_particle{};
  std::array<C_ButtonPhoto*, 2> c_button{};

  // The pixel size of a photo of an area `_size` scene units large on a screen `_screenHeight` pixels
  // high: the camera shows 2 scene units top to bottom, so each unit is _screenHeight / 2 pixels.
  static engine::Vec2 f_PhotoPixels(engine::Vec2 _size, int _screenHeight);

  void f_Init();
  void f_Screen();
  // Only while a photo is on screen: `_save` sends it to the album; then the frame closes.
  void f_Diactiv(bool _save);

  // The last photo (kept until the next capture); empty before the first.
  const engine::Image& f_ScreenShot() const { return mt_screenShot; }
  // A photo is up or on its way (the object is shown).
  bool f_Shown() const { return gameObject().activeSelf(); }

  engine::Routine IEFotoWork();
  engine::Routine IEDiactiv();

 protected:
  void Awake() override;

 private:
  // Renders the scene without the UI and copies the photo area; false (logged) when it cannot.
  bool f_Capture();
  void f_SetFrameScale(float _scale);
  void f_CoverArea(const engine::SpritePtr& _background);

  engine::Image mt_screenShot;
  bool m_closing = false;
};
