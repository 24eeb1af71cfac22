/*
 * Runs a two-state switch whose press is a short slide of the knob. Click only records the start
 * and sets the clock to 0; Update moves the knob and blends the track until the clock reaches 1,
 * then flips the state, stores it and finishes the press. m_status keeps the old state for the
 * whole slide, so a press cut short needs no undoing. Show is the one place that puts knob,
 * colours and the next travel in line with a state.
 */
#include "framework/ui/settings/button_setting_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/kv_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/core/zelk_center.h"
#include "framework/ui/layouts.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {

ButtonSettingSwitch& ButtonSettingSwitch::Build(engine::GameObject& obj, EButtonSettings kind, int order) {
  using namespace settings;
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  auto& s = obj.AddComponent<ButtonSettingSwitch>();
  s.me_button = kind;
  s.m_rowBg = ZImageWithBox(Image(obj, order, colour::kButton).m_spRen, &box);
  s.mh_sprIcon = Image(Child(obj, "Icon"), order + 1);
  s.mh_text = &Label(Child(obj, "Label"), order + 2, engine::HAlign::Left);
  s.mh_text->SetBold(true);
  engine::GameObject& track = Child(obj, "Switch");
  s.mh_sprSwitchBg = Image(track, order + 1);
  engine::GameObject& knob = Child(track, "Knob");
  s.mh_transPoint = &knob.transform();
  s.mh_sprSwitchPoint = Image(knob, order + 2);
  // Needs all the parts made above, and through Show it also gives the knob its first position and
  // the next travel.
  s.SetSize(s.m_size);
  return s;
}

void ButtonSettingSwitch::SetSize(engine::Vec2 size) {
  m_size = size;
  if (ISettingsSprites* sprites = Layouts::mi_settingsSprites) {
    m_rowBg.SetSprite(sprites->rect_180_angle_34_pivol_center());
    mh_sprSwitchBg.SetSprite(sprites->switchBg());
    mh_sprSwitchPoint.SetSprite(sprites->switchPoint());
    // Only the two known kinds pick a picture here; another kind keeps the one passed to Init.
    if (me_button == EButtonSettings::_SWITCH_MUSIC) m_iconSprite = sprites->music();
    if (me_button == EButtonSettings::_SWITCH_SOUND) m_iconSprite = sprites->sound();
  }
  m_rowBg.SetSize(size);
  mh_sprIcon.SetSprite(m_iconSprite);
  const float icon = size.y * 0.62f;
  mh_sprIcon.SetSize({icon, icon});
  // Icon, label, then the track: mirrored right to left.
  const float side = ReadingSide();
  mh_sprIcon.m_spRen->transform().SetLocalPosition({side * (-size.x / 2 + size.y * 0.55f), 0, 0});
  mh_text->SetFontSize(size.y * 0.36f);
  mh_text->SetAlignment(ReadingStart());
  // On the default 0.89 by 0.2 row the icon is centred at -0.335, the label starts at -0.245 and
  // the track is centred at 0.305. Right to left they swap sides, but the knob does not: on is
  // +kKnobX either way.
  mh_text->transform().SetLocalPosition({side * (-size.x / 2 + size.y * 1.0f), 0, 0});
  // The track keeps the proportions the knob's travel (±kKnobX) was drawn for.
  mh_sprSwitchBg.SetSize({0.18f, 0.1f});
  mh_sprSwitchPoint.SetSize({0.08f, 0.08f});
  mh_sprSwitchBg.m_spRen->transform().SetLocalPosition({side * (size.x / 2 - 0.14f), 0, 0});
  Show(m_status);
}

// Drops a press that is still running, without its callback and without storing anything. A null
// icon keeps the present picture.
void ButtonSettingSwitch::Init(bool status, engine::SpritePtr icon) {
  m_time = -1;
  mDL_onClick = nullptr;
  if (icon) m_iconSprite = std::move(icon);
  mh_sprIcon.SetSprite(m_iconSprite);
  mh_sprIcon.SetSize({m_size.y * 0.62f, m_size.y * 0.62f});
  Show(status);
}

void ButtonSettingSwitch::Show(bool status) {
  m_status = status;
  const float x = status ? kKnobX : -kKnobX;
  // The travel of the next press, to the mirrored position: on rests at 0.04 and moves by -0.08 to
  // end at -0.04.
  m_posXFinish = -2 * x;
  if (mh_transPoint) mh_transPoint->SetLocalPosition({x, 0, 0});
  const engine::Color c = status ? ColorOn() : ColorOff();
  mh_sprSwitchBg.SetColor(c);
  mh_sprIcon.SetColor(c);
}

void ButtonSettingSwitch::Click(OnClick onClick) {
  // An empty callback is refused as well, so such a press does not flip the switch.
  if (running() || !onClick) return;
  mDL_onClick = std::move(onClick);
  m_startX = mh_transPoint ? mh_transPoint->localPosition().x : 0;
  m_time = 0;
}

void ButtonSettingSwitch::Update() {
  if (m_time < 0) return;
  // Unscaled time, so the switch also moves while the game's time scale is 0. At 60 frames a
  // second each step adds about 0.148 and the slide ends on the seventh frame.
  m_time += kSpeed * engine::Time::unscaledDeltaTime();
  const float t = std::min(m_time, 1.0f);
  if (mh_transPoint) mh_transPoint->SetLocalPosition({m_startX + t * m_posXFinish, 0, 0});
  mh_sprSwitchBg.SetColor(
      engine::Lerp(m_status ? ColorOn() : ColorOff(), m_status ? ColorOff() : ColorOn(), t));
  if (m_time < 1) return;
  // The order matters: Show flips m_status, Store writes the flipped value, and Finish comes last
  // so that the callback finds the switch at rest with its new state saved.
  m_time = -1;
  Show(!m_status);
  Store();
  Finish();
}

void ButtonSettingSwitch::OnDisable() {
  // Hidden mid-slide: the press is dropped and the knob shows the state that holds.
  m_time = -1;
  mDL_onClick = nullptr;
  Show(m_status);
}

void ButtonSettingSwitch::Store() const {
  const char* key = me_button == EButtonSettings::_SWITCH_MUSIC   ? ZelkCenter::mk_music
                    : me_button == EButtonSettings::_SWITCH_SOUND ? ZelkCenter::mk_sound
                                                                  : nullptr;
  // Other kinds have no stored key: they still flip, but nothing is written.
  if (!key) return;
  if (engine::KeyValueStore* prefs = FrameworkPrefs()) prefs->SetInt(key, m_status ? 0 : 1);
}

}  // namespace Zelk::SDK::UI
