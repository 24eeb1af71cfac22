/*
 * Takes a picture of the salon and shows it until the player keeps or discards it. f_Screen hides
 * the interface, captures at once, restores the scene and starts IEFotoWork, which flashes, pops
 * the frame up and enables the buttons. f_Diactiv optionally hands PNG bytes to the album and
 * starts IEDiactiv, which shrinks the frame and returns to the hidden state through f_Init. The
 * object's own active flag marks a photo in progress, m_closing blocks a second closing, and
 * mt_screenShot carries the pixels from capture to saving.
 */
#include "game/photo/photo.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/snapshot.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/instruments/instrument_controller.h"
#include "game/photo/button_photo.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"
#include "game/shell/stage_album.h"
#include "game/shell/touch_controller.h"

namespace {

void Touch(bool on) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, on);
}
void Click(int id) {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, id, true);
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

C_Photo::~C_Photo() {
  mc_this.Unregister(this);
}

void C_Photo::Awake() {
  mc_this.RegisterIfEmpty(this);
}

// Half the height is an integer division, and both results are cut to whole pixels. On a 720-pixel
// screen a unit is 360 pixels, so 1.2 by 1.5 units become 432 by 540.
engine::Vec2 C_Photo::f_PhotoPixels(engine::Vec2 _size, int _screenHeight) {
  const int perUnit = _screenHeight / 2;
  return {static_cast<float>(static_cast<int>(_size.x * perUnit)),
          static_cast<float>(static_cast<int>(_size.y * perUnit))};
}

void C_Photo::f_Init() {
  mc_this.RegisterIfEmpty(this);
  m_closing = false;
  for (C_ButtonPhoto* b : c_button)
    if (b) b->f_Init();
  for (engine::GameObject* p : mg_particle) Show(p, false);
  Show(mg_bg, false);
  Show(mg_bgFon, false);
  Show(mg_frame, false);
  Show(mg_table, true);
  if (ms_light) ms_light->SetEnabled(false);
  // Last step: it makes f_Shown false, which is what lets f_Screen accept the next photo.
  gameObject().SetActive(false);
}

void C_Photo::f_Screen() {
  if (f_Shown()) {
    engine::LogWarning("C_Photo: a photo is already on screen; the new one is not taken");
    return;
  }
  // Outside the salon nothing would run the flash and the frame: input would stay off for good.
  if (const engine::Transform* parent = transform().parent();
      parent && !parent->gameObject().activeInHierarchy()) {
    engine::LogWarning("C_Photo: the photo station is not on screen; no photo is taken");
    Touch(true);
    return;
  }
  // The object must be active before the routine below is started on it, and from here f_Shown
  // turns a second call away.
  gameObject().SetActive(true);
  Touch(false);
  Show(mg_scroll, false);
  if (ms_bgFon && ms_bgUsedFon) f_CoverArea(ms_bgUsedFon->sprite());
  Show(mg_bgFon, true);
  Show(mg_table, false);
  Show(mg_ui, false);
  std::vector<engine::GameObject*> hidden;  // only what was shown comes back
  for (const engine::Ref<engine::GameObject>& h : mg_hide)
    if (engine::GameObject* go = h.get(); go && go->activeSelf()) {
      go->SetActive(false);
      hidden.push_back(go);
    }
  Show(mg_frame, false);
  if (mt_frame) {
    // Zero scale keeps the frame out of sight when IEFotoWork activates it, until the pop-up grows
    // it after the flash.
    mt_frame->SetLocalScale({0, 0, 1});
    mt_frame->SetLocalEulerAngles({0, 0, 0});
  }
  if (!f_Capture()) engine::LogWarning("C_Photo: the photo could not be taken; the frame stays empty");
  // Reached whether or not the capture worked, so a failure cannot leave the scene hidden.
  Show(mg_bgFon, false);
  Show(mg_table, true);
  Show(mg_ui, true);
  for (engine::GameObject* go : hidden) go->SetActive(true);
  // An open choice scroll stays out of the picture and closes behind the shade; its area comes back
  // for the next one.
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_InitScroll);
  Show(mg_scroll, true);
  StartRoutine("IEFotoWork", IEFotoWork());
}

bool C_Photo::f_Capture() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !mc_collider2D) {
    engine::LogError("C_Photo: no camera or no photo area");
    return false;
  }
  const engine::Vec2 centre = mc_collider2D->bounds().center();
  const engine::Vec3 onScreen = cam->WorldToScreen({centre.x, centre.y, 0});
  const engine::Vec2 pixels = f_PhotoPixels(mc_collider2D->size(), static_cast<int>(cam->pixelSize().y));
  std::optional<engine::Image> shot =
      engine::CaptureRegion(*cam, engine::PixelRectAround({onScreen.x, onScreen.y}, pixels));
  if (!shot) return false;
  mt_screenShot = std::move(*shot);
  // The image is passed on without being moved, so the pixels stay in mt_screenShot for f_Diactiv
  // to encode.
  auto texture = engine::Texture::FromImage(mt_screenShot);
  if (ms_image && texture) {
    ms_image->SetSprite(engine::Sprite::Create(texture, std::nullopt, {0.5f, 0.5f},
                                               mt_screenShot.height * kPixelsPerUnitFactor));
  }
  return true;
}

void C_Photo::f_CoverArea(const engine::SpritePtr& _background) {
  if (!_background || !mc_collider2D) {
    ms_bgFon->SetSprite(_background);
    return;
  }
  // The board's sprite hangs from its top edge; a centred pivot makes the backdrop sit evenly over
  // the area.
  ms_bgFon->SetSprite(engine::Sprite::Derive(*_background, {0.5f, 0.5f}, _background->pixelsPerUnit()));
  // Stretched to cover the whole area at the picture's own proportions; only the area is photographed.
  const engine::Vec2 area = mc_collider2D->size();
  const engine::Vec2 own = _background->size();
  if (own.x <= 0 || own.y <= 0) return;
  // The larger ratio wins so that neither side falls short: an area of 1.2 by 1.5 with a 2 by 1
  // picture gives k = 1.5 and a size of 3 by 1.5.
  const float k = std::max(area.x / own.x, area.y / own.y);
  ms_bgFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
  ms_bgFon->SetSize(own * k);
}

void C_Photo::f_SetFrameScale(float _scale) {
  if (mt_frame) mt_frame->SetLocalScale({_scale, _scale, 1});
}

engine::Routine C_Photo::IEFotoWork() {
  for (engine::GameObject* p : mg_particle) Show(p, true);
  if (ms_light) {
    ms_light->SetColor({1, 1, 1, 1});
    ms_light->SetEnabled(true);
  }
  Show(mg_bg, true);
  Show(mg_frame, true);
  Click(15);

  engine::AnimationCurve flash = C_Curve::f_GetCurve(1, 1, 0, 0.5f);
  for (float t = 0; t < 1;) {
    t += engine::Time::deltaTime();
    if (ms_light) ms_light->SetColor({1, 1, 1, flash.Evaluate(t)});
    co_await engine::NextFrame();
  }
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, 8);
  Click(16);
  if (ms_light) ms_light->SetEnabled(false);

  const float tilt = static_cast<float>(GameRandom::Range(-25, 24));
  const float rest = static_cast<float>(GameRandom::Range(-10, 9));
  engine::AnimationCurve scale = C_Curve::f_GetCurve(0, 1, 0.8f, 0.7f);
  engine::AnimationCurve turn = C_Curve::f_GetCurve(0, tilt, rest, 0.5f);
  for (float t = 0; t < 1;) {
    t += 2 * engine::Time::deltaTime();
    f_SetFrameScale(scale.Evaluate(t));
    if (mt_frame) mt_frame->SetLocalEulerAngles({0, 0, turn.Evaluate(t)});
    co_await engine::NextFrame();
  }
  for (C_ButtonPhoto* b : c_button)
    if (b) b->f_Activ(true);
  if (C_TouchController* touch = C_TouchController::mc_this.get()) touch->m_clik = true;
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::photo, 1);
  co_await engine::WaitSeconds(1);
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
}

void C_Photo::f_Diactiv(bool _save) {
  if (!f_Shown() || m_closing) return;
  m_closing = true;
  // The photo may be closed during the flash or pop-up, for example on leaving the salon. Left
  // running, that routine would keep scaling the frame and bring the buttons up again.
  StopRoutine("IEFotoWork");
  if (ms_light) ms_light->SetEnabled(false);
  if (_save) {
    if (mt_screenShot.empty()) {
      engine::LogWarning("C_Photo: no picture to keep");
    } else if (C_MG_Albom* album = C_MG_Albom::mc_this.get(); !album) {
      engine::LogError("C_Photo: no album in the scene; the photo is not kept");
    } else {
      std::vector<uint8_t> png = engine::EncodePng(mt_screenShot);
      if (!png.empty()) album->f_Save(png);
    }
  }
  StartRoutine("IEDiactiv", IEDiactiv());
}

engine::Routine C_Photo::IEDiactiv() {
  for (C_ButtonPhoto* b : c_button)
    if (b) b->f_Activ(false);
  Click(16);
  engine::AnimationCurve scale = C_Curve::f_GetCurve(0, 1, 0.8f, 0.7f);
  for (float t = 1; t > 0;) {
    t -= 4 * engine::Time::deltaTime();
    // t runs from 1 down past 0, so it is clamped to play the pop-up curve backwards to its start.
    // The final step does not wait, and the clean-up follows in the same frame.
    f_SetFrameScale(scale.Evaluate(std::max(t, 0.0f)));
    if (t > 0) co_await engine::NextFrame();
  }
  Touch(true);
  Show(mg_frame, false);
  // f_Init deactivates the object this routine runs on, so it has to come last; it also clears
  // m_closing.
  f_Init();
}
