/*
 * Places the salon's stations for the current screen and slides the backdrop and the table between
 * them. f_Layout fills two lists with one scene x per station, which f_MuveBG checks its argument
 * against and IEMuve interpolates between, so a layout must have succeeded before a move is
 * accepted. Update turns a swipe into a call of f_MuveBG, which switches m_idPos and the tabs at
 * once and leaves the movement to IEMuve. While a slide runs, m_idPos is thus already the station
 * ahead and m_fromPos the one left behind.
 */
#include "game/scene/bg_mover.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/instruments/choice_button_group.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/salon_links.h"
#include "game/shell/banner_strip.h"
#include "game/shell/curve.h"
#include "game/shell/help.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

using engine::Vec3;

namespace {

void SetX(engine::Transform& t, float x) {
  Vec3 p = t.position();
  t.SetPosition({x, p.y, p.z});
}

}  // namespace

C_BGMuver::C_BGMuver() {
  mc_this.RegisterIfEmpty(this);
}

C_BGMuver::~C_BGMuver() {
  mc_this.Unregister(this);
}

// The slide is stopped and m_pressed cleared so that nothing begun before this opening moves the
// new strip. m_idPos must be 0 before f_Layout, which places the strip at that station.
void C_BGMuver::f_Init() {
  StopRoutine("IEMuve");
  m_pressed = false;
  m_idPos = 0;
  m_fromPos = 0;
  if (!f_Layout()) {
    engine::LogError(
        "C_BGMuver: needs a backdrop, its marker, the table, a camera and two stations or more (",
        f_StationCount(), " given); the strip stays where it is");
    return;
  }
  f_SetInstrumentWork();
}

bool C_BGMuver::f_Layout() {
  const int n = f_StationCount();
  engine::Camera* cam = engine::Camera::main();
  if (!mt_bg || !mt_target || !mt_table || n < 2 || !cam) return false;
  const engine::RectF view = cam->VisibleWorldRect();
  const float left = view.x, right = view.x + view.width;
  m_stepMuveBG.assign(static_cast<size_t>(n), 0);
  m_stepMuveTable.assign(static_cast<size_t>(n), 0);

  SetX(*mt_bg, left);
  // The offset is taken from the authored height each time: the salon opens many times in a run.
  const float banner = f_BannerStrip();
  if (!m_tableY) m_tableY = mt_table->position().y;
  Vec3 tp = mt_table->position();
  mt_table->SetPosition({left, *m_tableY - 0.115f + banner, tp.z});
  if (mt_ChoisePanel) {
    Vec3 cp = mt_ChoisePanel->position();
    mt_ChoisePanel->SetPosition({cp.x, banner - 0.9f, cp.z});
  }
  FitTabs(view.y + banner);

  // The marker moves with the backdrop, so it is read only once the backdrop stands at the left
  // edge. For a wall 7 wide and a half width of 1.78 it is at -1.78 + 5.22 = 3.44; eight stations
  // give steps of 3.44 / 7, about 0.49, and at the last one the wall's right edge is at 1.78.
  const Vec3 target = cam->WorldToScreen(mt_target->position());
  const float f = (target.x - cam->pixelSize().x / 2) / cam->pixelsPerUnit();
  m_stepMuveBG[0] = mt_bg->position().x;
  for (int i = 1; i < n; ++i) m_stepMuveBG[i] = m_stepMuveBG[i - 1] - f / static_cast<float>(n - 1);

  const float step = kTableStep * right;
  // The groups get scene positions while the table is at its station 0 place; with the table
  // elsewhere they would all be off by its shift. At a half width of 1.78 the step is 4.45, so
  // group 2 is put at 8.9 and the table's third place, -1.78 - 8.9 = -10.68, brings it to the
  // centre.
  if (mt_instrument[0]) SetX(*mt_instrument[0], 0);
  m_stepMuveTable[0] = mt_table->position().x;
  float groupX = 0;
  for (int i = 0; i + 1 < n; ++i) {
    groupX += step;
    if (mt_instrument[i + 1]) SetX(*mt_instrument[i + 1], groupX);
    m_stepMuveTable[i + 1] = m_stepMuveTable[i] - step;
  }
  // The strip stands at the current station (a running slide goes on from here, see IEMuve).
  m_idPos = std::clamp(m_idPos, 0, n - 1);
  m_fromPos = std::clamp(m_fromPos, 0, n - 1);
  SetX(*mt_bg, m_stepMuveBG[m_idPos]);
  SetX(*mt_table, m_stepMuveTable[m_idPos]);
  return true;
}

void C_BGMuver::f_SetInstrumentWork() {
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ChangeGroupInstrument);
  for (C_ChoiseButtonGroup* b : c_button)
    if (b) b->f_Init();
  // The mark comes after the f_Init of all tabs. The tab list may be shorter than the strip; then
  // no tab is marked.
  if (m_idPos >= 0 && static_cast<size_t>(m_idPos) < c_button.size() && c_button[m_idPos])
    c_button[m_idPos]->f_SetUsed(true);
}

void C_BGMuver::f_MuveBG(int _station) {
  C_TouchController* touch = C_TouchController::mc_this.get();
  // Without a touch controller the move goes ahead. With one, it is dropped, not queued, while
  // m_clik is off or a touch is held.
  if (touch && (!touch->m_clik || touch->c_touch)) return;
  if (_station < 0 || _station >= static_cast<int>(m_stepMuveBG.size())) {
    engine::LogWarning("C_BGMuver::f_MuveBG: no station ", _station, " (", m_stepMuveBG.size(), " laid out)");
    return;
  }
  if (C_Help::_get) C_Help::_get->f_BreakHelp();
  if (SalonLinks().f_hideItemsScaler) SalonLinks().f_hideItemsScaler();
  StopRoutine("IEMuve");
  // Must run before m_idPos changes, since the direction comes from comparing it with the new
  // station. For the same station neither animation is set, though the slide still runs, between
  // equal places.
  if (C_Character* client = C_InstrumentController::f_UsedCharacter()) {
    if (_station > m_idPos) client->f_SetAnimation(E_Animation::MuveLeft);
    if (_station < m_idPos) client->f_SetAnimation(E_Animation::MuveRight);
  }
  m_fromPos = m_idPos;
  m_idPos = _station;
  f_SetInstrumentWork();
  StartRoutine("IEMuve", IEMuve(_station));
}

engine::Routine C_BGMuver::IEMuve(int _station) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, false);
  // The slide goes between the two stations' places, read every frame: a turn of the screen meanwhile
  // lays the strip out again and the slide goes on in the new layout.
  const engine::AnimationCurve ease = C_Curve::f_GetCurve(0, 1);
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_MuveChair, _station);
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 9, false);
  // Where the curve gives 0.5 between table places -1.78 and -6.23, the result is -4.005. The
  // index check covers a layout with fewer stations made during the slide.
  const auto between = [&](const std::vector<float>& steps, float t) {
    const size_t from = static_cast<size_t>(m_fromPos), to = static_cast<size_t>(_station);
    if (from >= steps.size() || to >= steps.size()) return steps.empty() ? 0.0f : steps.back();
    return steps[from] + (steps[to] - steps[from]) * ease.Evaluate(t);
  };
  for (float t = 0; t < 1;) {
    t += 2 * engine::Time::deltaTime();
    SetX(*mt_bg, between(m_stepMuveBG, t));
    SetX(*mt_table, between(m_stepMuveTable, t));
    co_await engine::NextFrame();
  }
  m_fromPos = _station;
  // The reaction to the arrival runs before input comes back on.
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ReactMuveBG, _station);
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
}

void C_BGMuver::Update() {
  if (engine::Input::pointerPressed()) {
    const Vec3 w = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
    m_click = {w.x, w.y};
    // A swipe that starts on the banner or under an overlay belongs to them, not to the strip.
    m_pressed = !C_TouchController::f_IsBlocked(engine::Input::pointerPosition());
  }
  if (!engine::Input::pointerReleased() || !m_pressed) return;
  m_pressed = false;
  const Vec3 w = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  const engine::Vec2 up{w.x, w.y};
  // Both ends are in scene units, and the length counts vertical travel too: from (0.1, -0.5) to
  // (0, -1.1) is about 0.61, enough for a step to the next station.
  if (m_click.y >= kSwipeTop || up.y >= kSwipeTop || glm::distance(m_click, up) <= kSwipeLength) return;
  const int n = static_cast<int>(m_stepMuveBG.size());
  if (up.x < m_click.x && m_idPos + 1 < n) {
    f_MuveBG(m_idPos + 1);
  } else if (up.x > m_click.x && m_idPos > 0) {
    f_MuveBG(m_idPos - 1);
  }
}

void C_BGMuver::FitTabs(float _bottom) {
  std::vector<engine::Transform*> tabs;
  for (C_ChoiseButtonGroup* tab : c_button) {
    if (tab && tab->mt_trans) tabs.push_back(tab->mt_trans.get());
  }
  if (tabs.size() < 2 || !tabs[0]->parent()) return;
  engine::Transform& column = *tabs[0]->parent();
  // Kept from the first call. Local positions do not change with the column's scale, so the
  // spacing stays valid after a shrink.
  if (!m_tabGap) m_tabGap = tabs[0]->localPosition().y - tabs[1]->localPosition().y;
  const float gap = *m_tabGap;
  if (gap <= 0) return;
  // A tab is a little smaller than the spacing; it keeps a sliver of air above the banner.
  const float span = gap * static_cast<float>(tabs.size() - 1) + 0.9f * gap + 0.02f;
  // Measured from the first tab's top edge. With eight tabs 0.2 apart, the column at 0.55 and
  // _bottom at -0.8, span is 1.4 + 0.18 + 0.02 = 1.6 and room 1.44, so the scale is 0.9. It never
  // goes below 0.5, even when the room is smaller.
  const float room = column.position().y + 0.45f * gap - _bottom;
  const float scale = std::clamp(room / span, 0.5f, 1.0f);
  column.SetLocalScale(scale);
}
