#include "game/photo/button_photo.h"

#include "game/photo/photo.h"

engine::Routine C_ButtonPhoto::IEClik() {
  co_await StartRoutine("Squash", Squash());  // switches input off; the frame's closing switches it on
  co_await engine::WaitSeconds(0.5);
  C_Photo::mc_this.Call(&C_Photo::f_Diactiv, m_save);
}
