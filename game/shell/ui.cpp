/*
 * Shows and hides buttons by position, carries out their actions and keeps two anchors on the
 * screen edges. f_Init registers the layer, hides the buttons and places the anchors; LateUpdate
 * places them again when the camera's pixel size changes. f_Clik hands most actions to other
 * services. Quit, settings and rate turn touch back on here, while sound, photo and present do so
 * only when the object they need is absent.
 */
#include "game/shell/ui.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/zelk_interfaces.h"
#include "game/gifts/gift_controller.h"
#include "game/photo/photo.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound.h"
#include "game/shell/stage_start.h"
#include "game/shell/touch_controller.h"

namespace {
void EnableTouch() {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
}
void Click(int id) {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, id, false);
}
}  // namespace

C_UI::~C_UI() {
  mc_this.Unregister(this);
}

void C_UI::f_Init() {
  mc_this.RegisterIfEmpty(this);
  f_InitButtons();
  PlaceAnchors();
}

void C_UI::LateUpdate() {
  engine::Camera* cam = engine::Camera::main();
  // placedFor_ starts at zero and is set only when a camera exists, so anchors that could not be
  // placed in f_Init are placed once one appears.
  if (cam && cam->pixelSize() != placedFor_) PlaceAnchors();
}

void C_UI::PlaceAnchors() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec2 px = cam->pixelSize();
  placedFor_ = px;
  auto place = [&](engine::Transform* t, float screenX) {
    if (!t) return;
    engine::Vec3 w = cam->ScreenToWorld({screenX, 0, 0});
    // Only x follows the screen: y is set to 0 and z is kept. On a screen 1920 pixels wide the
    // anchors stand at the world points of pixels 0 and 1920.
    t->SetPosition({w.x, 0, t->position().z});
  };
  place(mt_leftAnchor.get(), 0);
  place(mt_rightAnchor.get(), px.x);
}

void C_UI::f_InitButtons() {
  for (C_Button* b : c_buttons) {
    if (b) b->f_Init();
  }
}

void C_UI::f_ActivButton(bool _activ, int _idButton) {
  // Positions without a button are ignored, so stages may ask for buttons this scene does not
  // have.
  if (_idButton < 0 || _idButton >= static_cast<int>(c_buttons.size()) || !c_buttons[_idButton]) return;
  if (_idButton == static_cast<int>(E_Buttons::photo)) {
    Zelk::IZelkAds* ads = Zelk::ZelkEntry::center ? Zelk::ZelkEntry::center->iAds() : nullptr;
    // The photo button is left as it is, for showing and hiding alike, unless the framework
    // reports the Google Play store.
    if (!ads || ads->eStoreType() != Zelk::EStoreType::_GOOGLE_PLAY) return;
  }
  c_buttons[_idButton]->f_Activ(_activ);
}

void C_UI::f_Clik(E_Buttons _enum) {
  Zelk::IZelkCenter* center = Zelk::ZelkEntry::center;
  switch (_enum) {
    case E_Buttons::quit:
      EnableTouch();
      Click(1);
      if (Zelk::IZelkCenterExtra* extra = Zelk::ZelkEntry::centerExtra) {
        extra->AppQuitTry([](Zelk::EButtonResponse answer) {
          // The centre is looked up again when the answer comes instead of being kept from the
          // click, and any answer but yes leaves the game running.
          if (answer == Zelk::EButtonResponse::_YES && Zelk::ZelkEntry::center)
            Zelk::ZelkEntry::center->AppQuit();
        });
      }
      break;
    case E_Buttons::zelk: {
      Click(2);
      EnableTouch();
      if (!center) break;
      // The callback holds a Ref, not a plain pointer, because this layer may be gone by the time
      // the overlay reports back.
      engine::Ref<C_UI> self = this;
      // Set before the overlay is asked for, so the back key already belongs to it while it loads;
      // without a centre the flag is never set.
      m_settingsOpen = true;
      center->LoadScenaSetting(
          [self](bool status) {
            if (C_UI* ui = self.get()) {
              // Status false means the overlay is opening and hides this layer; true means it has
              // closed and shows the layer again.
              ui->gameObject().SetActive(status);
              if (status) ui->m_settingsOpen = false;  // closed
            }
            C_Sound* sound = C_Sound::mc_this.get();
            if (!sound) return;
            // Sound is handled even if this layer is gone: closing the overlay sets up the sound
            // and background again, opening it stops everything playing.
            if (status) {
              sound->Set();
              sound->f_SetClip();
              sound->f_SetBG();
            } else {
              sound->f_StopAll();
            }
          },
          [] {});
      break;
    }
    case E_Buttons::rate:
      Click(3);
      EnableTouch();
      break;
    case E_Buttons::sound:
      // With a sound controller present, turning touch back on is not done here; the fallback
      // covers a scene without one.
      if (!C_Sound::mc_this.Call(&C_Sound::f_SetSoundWork)) EnableTouch();
      Click(4);
      break;
    case E_Buttons::galary:
      Click(5);
      C_GameMananger::mc_this.Call(&C_GameMananger::f_ChoiseLevel, 1);
      break;
    case E_Buttons::home:
      Click(9);
      C_GameMananger::mc_this.Call(&C_GameMananger::f_ChoiseLevel, 0);
      break;
    case E_Buttons::photo:
      if (!C_Photo::mc_this.Call(&C_Photo::f_Screen)) {
        engine::LogWarning("C_UI: the photo button has no photo controller in this scene");
        EnableTouch();
      }
      break;
    case E_Buttons::newCharacter:
      C_MG_Start::mc_this.Call(&C_MG_Start::f_ChoiseNewCharacter, true);
      break;
    case E_Buttons::lastCharacter:
      C_MG_Start::mc_this.Call(&C_MG_Start::f_ChoiseNewCharacter, false);
      break;
    case E_Buttons::returnChoise:
      // Going back reuses the stage's f_Activ, which hides the two frames and shows the scroll
      // again.
      C_MG_Start::mc_this.Call(&C_MG_Start::f_Activ);
      break;
    case E_Buttons::present:
      if (C_GiftController::_get) {
        C_GiftController::_get->f_ActivWindow(true);  // input returns when the window has opened
      } else {
        engine::LogWarning("C_UI: the present button has no gift controller in this scene");
        EnableTouch();
      }
      break;
    default:
      break;  // no action: touch stays off
  }
}
