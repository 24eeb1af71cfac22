// C_BGMuver: The station strip of the salon. The backdrop and the table (which carries one instrument group
// per station) slide from station to station when a station tab is pressed or the player swipes along the
// bottom of the screen; the backdrop travels less than the table, so it moves behind it like a far wall.
//
//   stationMover.f_Init();      // at every opening of the salon: laid out for this screen, station 0
//   stationMover.f_Layout();    // after a turn: laid out again, at the same station
//   stationMover.f_MuveBG(3);   // to station 3 over half a second, input off meanwhile
//
// Layout for N stations on a screen from scene x L to R (camera centred on x 0): the backdrop's left edge
// at L; the table at L, groups 2.5 R apart with group 0 on the screen's centre line; one station step
// moves the table by 2.5 R (the next group comes to the centre) and the backdrop by f / (N − 1), f being
// the scene x of the marker `mt_target` on the backdrop. The table and the choice panel sit above the
// banner (its height from the ads facade), and the column of station tabs closes up to stay clear of it.
//
// Swipe: a press and release of the primary pointer both below scene y −0.4 and more than 0.5 apart; a
// release left of the press goes to the next station, right of it to the previous one.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

class C_ChoiseButtonGroup;

class C_BGMuver : public engine::Component {
 public:
  static inline engine::Service<C_BGMuver> mc_this{"C_BGMuver"};
  static constexpr float kSwipeTop = -0.4f;
  static constexpr float kSwipeLength = 0.5f;
  static constexpr float kTableStep = 2.5f;  // times the screen's half width

  C_BGMuver();
  ~C_BGMuver() override;

  std::vector<C_ChoiseButtonGroup*> c_button;  // by station; entries may be empty
  engine::Ref<engine::Transform> mt_bg;
  engine::Ref<engine::Transform> mt_target;
  engine::Ref<engine::Transform> mt_table;
  engine::Ref<engine::Transform> mt_ChoisePanel;  // may be empty
  std::vector<engine::Transform*> mt_instrument;  // by station: its instrument group
  int m_idPos = 0;

  // Preconditions: mt_bg, mt_target and mt_table set, at least two groups (logged and skipped if not).
  void f_Init();
  // Lays the strip out for the screen as it is now, standing at the current station; false (and
  // nothing done) while a part is missing. Follows every turn of the screen.
  bool f_Layout();
  void f_MuveBG(int _station);
  void f_SetInstrumentWork();

  int f_StationCount() const { return static_cast<int>(mt_instrument.size()); }
  const std::vector<float>& f_StepsBG() const { return m_stepMuveBG; }
  const std::vector<float>& f_StepsTable() const { return m_stepMuveTable; }

 protected:
  void Update() override;

 private:
  engine::Routine IEMuve(int _station);
  // Shrinks the column of station tabs about its first tab when its last would reach below `_bottom`.
  void FitTabs(float _bottom);

  std::vector<float> m_stepMuveBG;
  std::vector<float> m_stepMuveTable;
  int m_fromPos = 0;  // the station a running slide set out from
  engine::Vec2 m_click{0, 0};
  bool m_pressed = false;         // a press of the primary pointer is being followed
  std::optional<float> m_tableY;  // the table's authored y, before the banner offset
  std::optional<float> m_tabGap;  // the authored spacing of the station tabs
};
