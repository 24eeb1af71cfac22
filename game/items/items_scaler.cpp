/*
 * Holds the piece being adjusted and passes slider values on to it. f_Activ chooses the target and
 * starts a fade, f_Work changes the piece live, and f_DoneWork has the result recorded. The object
 * stays active while fading out, so m_hiding, not the active flag alone, tells whether the panel
 * counts as shown. Update puts it away after the timeout or a press on a bare track.
 */
#include "game/items/items_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/items/items_mover.h"
#include "game/items/items_scaler_button.h"
#include "game/shell/screen_shape.h"
#include "game/shell/touch_controller.h"

namespace {
// A turn about the view axis read as -180..180 degrees, so a piece turned a little clockwise (stored as
// 350) sits just right of the middle of the track rather than off its end.
float Signed(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and -190 becomes 170. Exactly -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
}  // namespace

C_ItemsScaler::~C_ItemsScaler() {
  mc_this.Unregister(this);
}

void C_ItemsScaler::f_Init() {
  mc_this.RegisterIfEmpty(this);
  PlaceForScreen();
  StopRoutine("IEActiv");
  m_hiding = false;
  gameObject().SetActive(false);
  for (const engine::Ref<C_ItemsScalerButton>& b : c_button)
    if (b) b->f_Init();
  SetLineAlpha(0);
}

void C_ItemsScaler::f_Activ(bool _activ, C_ItemsMuve* _items) {
  m_timeWait = 0;
  const bool retarget = _items && _items != c_items.get();
  // Set before the early returns, so hiding drops the target at once and f_Work and f_DoneWork do
  // nothing during the fade-out.
  c_items = _items;
  // A panel that is fading out counts as not shown, so a new request to show it gets past this
  // check and replaces the running fade.
  if (_activ == shown()) {
    // Already up: no fade, but the sliders move to show the new piece's own scale and turn.
    if (_activ && retarget) PlaceButtons(false);
    return;
  }
  const engine::Transform* parent = transform().parent();
  if (parent && !parent->gameObject().activeInHierarchy()) return;
  StopRoutine("IEActiv");
  if (_activ) PlaceForScreen();  // the screen may have turned since the panel was last put away
  gameObject().SetActive(true);
  m_hiding = !_activ;
  StartRoutine("IEActiv", IEActiv(_activ));
}

void C_ItemsScaler::f_Work(float _value, int _idWork) {
  C_ItemsMuve* piece = c_items.get();
  if (!piece) return;
  switch (_idWork) {
    case kScale:
      piece->transform().SetLocalScale({_value, _value, 1});
      break;
    case kRotate:
      piece->transform().SetEulerAngles({0, 0, _value});
      break;
    case kLayer:
      piece->f_SetLayer();
      break;
    default:
      break;
  }
}

void C_ItemsScaler::f_DoneWork() {
  if (C_ItemsMuve* piece = c_items.get()) piece->f_ChangeItemsInfo();
}

void C_ItemsScaler::Update() {
  if (!shown()) return;
  m_timeWait += engine::Time::deltaTime();
  // Putting the panel away also makes shown() false, so this does not fire again on the next
  // frame.
  if (m_timeWait > kTimeout || PressedOnLine()) f_Activ(false, nullptr);
}

bool C_ItemsScaler::PressedOnLine() const {
  if (!engine::Input::pointerPressed()) return false;
  const engine::Vec3 w = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  const auto hit = engine::Physics3D::Raycast(w, {0, 0, 1}, C_TouchController::kRayLength);
  if (!hit) return false;
  // Compares the collider that was hit, so a press stopped by a knob in front of the track does
  // not count.
  return std::any_of(mc_lines.begin(), mc_lines.end(),
                     [&](const engine::Ref<engine::BoxCollider3D>& c) { return c.get() == hit->collider; });
}

void C_ItemsScaler::PlaceButtons(bool _show) {
  C_ItemsMuve* piece = c_items.get();
  const float values[3] = {piece ? piece->transform().localScale().x : 1.0f,
                           piece ? Signed(piece->transform().eulerAngles().z) : 0.0f,
                           piece ? Signed(piece->transform().eulerAngles().z) : 0.0f};
  for (size_t i = 0; i < c_button.size(); ++i) {
    C_ItemsScalerButton* b = c_button[i].get();
    if (!b) continue;
    if (_show) {
      b->f_Activ(values[i]);
    } else {
      b->f_Place(values[i]);
    }
  }
}

void C_ItemsScaler::PlaceForScreen() {
  const S_ScreenShape shape = f_ScreenShape();
  const S_Layout& layout = shape.portrait ? m_portrait : m_landscape;
  if (ms_line[0]) {
    engine::Transform& track = ms_line[0]->transform();
    // Only one axis is replaced per track. For the scale track, a right edge at 1.78 with inset
    // 0.1 gives x 1.68, and its height is kept.
    const engine::Vec3 p = track.position();
    track.SetPosition({shape.rightEdge - layout.edgeInset, p.y, p.z});
  }
  if (ms_line[1]) {
    engine::Transform& track = ms_line[1]->transform();
    const engine::Vec3 p = track.position();
    track.SetPosition({p.x, layout.rotateY, p.z});
  }
  if (engine::GameObject* spot = mg_layerSpot.get())
    spot->transform().SetLocalPosition({layout.layerAt.x, layout.layerAt.y, 0});
}

void C_ItemsScaler::SetLineAlpha(float _alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& line : ms_line)
    if (line) line->SetColor({1, 1, 1, _alpha});
}

engine::Routine C_ItemsScaler::IEActiv(bool _activ) {
  if (_activ) {
    // The alpha is set before the exit test, so the fade ends at exactly 1, after about a quarter
    // of a second at speed 4. The knobs appear only then, with the values of whichever piece is
    // the target at that moment.
    for (float step = 0;;) {
      step += kShowSpeed * engine::Time::deltaTime();
      SetLineAlpha(std::min(step, 1.0f));
      if (step >= 1) break;
      co_await engine::NextFrame();
    }
    PlaceButtons(true);
  } else {
    // The knobs are told to go before the tracks start to fade.
    for (const engine::Ref<C_ItemsScalerButton>& b : c_button)
      if (b) b->f_Diactiv();
    for (float step = 1;;) {
      step -= kHideSpeed * engine::Time::deltaTime();
      SetLineAlpha(std::max(step, 0.0f));
      if (step <= 0) break;
      co_await engine::NextFrame();
    }
    // Switches the object off and clears m_hiding, ready for the next showing.
    f_Init();
  }
}
