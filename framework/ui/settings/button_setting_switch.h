// The music or sound switch of the settings frame: an icon, a label and a track with a knob. A press
// (ignored while one runs) slides the knob across at 8.9 of its travel per second while the track
// turns from the old state's colour to the new one; at the end the state flips and is written at once
// to the stored key of its kind (_SWITCH_MUSIC: "mk_musicZelkSetting", _SWITCH_SOUND:
// "mk_soundZelkSetting"; 0 on, 1 off). Then the callback runs, once.
//
//   ButtonSettingSwitch& s = ButtonSettingSwitch::Build(row, EButtonSettings::_SWITCH_MUSIC, order);
//   s.Init(center->GetMusic(), sprites->music());
//
// Main thread only.
#pragma once
#include "framework/ui/settings/button_setting.h"

namespace Zelk::SDK::UI {

class ButtonSettingSwitch : public AButtonSetting {
 public:
  static constexpr float kSpeed = 8.9f;
  static constexpr float kKnobX = 0.04f;

  ZImage mh_sprIcon, mh_sprSwitchBg, mh_sprSwitchPoint;
  ZImageWithBox m_rowBg;  // the row's background, the whole row is the tap area
  engine::Transform* mh_transPoint = nullptr;
  engine::TextMesh* mh_text = nullptr;
  float m_posXFinish = 0;
  bool m_status = true;

  static ButtonSettingSwitch& Build(engine::GameObject& obj, EButtonSettings kind, int order);
  // Sets the state (knob, colours) without animating, and the icon's picture.
  void Init(bool status, engine::SpritePtr icon);
  // Re-cuts the shared sprites (after an orientation change) and lays the row out at `size`.
  void SetSize(engine::Vec2 size);

  void Click(OnClick _onClick) override;
  bool running() const { return m_time >= 0; }

  static engine::Color ColorOn() { return {0.259f, 0.796f, 0.435f, 1}; }
  static engine::Color ColorOff() { return {0.773f, 0.8f, 0.831f, 1}; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Show(bool status);
  void Store() const;

  float m_time = -1;  // -1: no press runs
  float m_startX = 0;
  engine::Vec2 m_size{0.89f, 0.2f};
  engine::SpritePtr m_iconSprite;
};

}  // namespace Zelk::SDK::UI
