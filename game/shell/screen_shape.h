// The shape of the screen the game is laid out for, and the parts that lay themselves out again when
// the screen turns (or changes size) while they are open.
//
//   C_ScreenFollower::f_Follow(strip, [ref](const S_ScreenShape& s) { if (ref) ref->f_Layout(s); });
//   const nlohmann::json board = f_ForShape(Section(data, "board"), shape.portrait);
//   pin.f_Pin({0, 0.74f}, 0.66f);   // 0.74 above the screen's centre, drawn at that scale, until f_Release
//
// The scene's data carries each part's landscape values with a "portrait" object beside them that
// overrides those which differ on an upright screen; f_ForShape lays that object over the rest.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

struct S_ScreenShape {
  float halfWidth = 16.0f / 9;  // scene units from the screen's centre to its side
  float halfHeight = 1;         // the camera always shows 2 units from bottom to top
  bool portrait = false;        // taller than wide
  float rightEdge = 16.0f / 9;  // scene x of the screen's right side (the camera may stand off centre)
};

// The main camera's view; a 16:9 landscape screen when there is no camera.
S_ScreenShape f_ScreenShape();

// `section` with its "portrait" object (when it has one) laid over it for an upright screen; the
// "portrait" key itself is dropped either way.
nlohmann::json f_ForShape(const nlohmann::json& section, bool portrait);

// Lives on the main camera (which stays for the whole game scene, whatever stage is shown) and calls
// every registered layout once at registration and again after each change of the visible width.
class C_ScreenFollower : public engine::Component {
 public:
  using Layout = std::function<void(const S_ScreenShape&)>;

  // Lays `layout` out now and whenever the screen changes, for as long as `owner` lives.
  static void f_Follow(engine::Component& owner, Layout layout);
  // The follower of the main camera (made on first use); null without a camera.
  static C_ScreenFollower* f_Get();

  // Re-lays every live entry for the screen as it is now.
  void f_LayoutAll();

 protected:
  void LateUpdate() override;

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    Layout layout;
  };
  std::vector<Entry> ml_entries;
  float m_width = 0;  // the visible width last laid out for
};

// Holds its object at a height on the screen (scene units from the camera's centre) and at a drawn
// scale while pinned, however its parent moves up and down or is scaled; sideways it keeps `at.x` from
// its parent, so a panel on a station still slides away with that station. An upright screen has no
// room beside the client, so a panel that sits beside her in landscape gets a fixed place above or
// below her instead. Released, it leaves the transform alone (the owner lays it out itself).
class C_ScreenPin : public engine::Component {
 public:
  void f_Pin(engine::Vec2 _at, float _scale);
  void f_Release() { m_pinned = false; }
  bool f_Pinned() const { return m_pinned; }
  engine::Vec2 f_At() const { return m_at; }
  // Puts the object in its place now (a pinned object also keeps to it every frame).
  void f_Apply();

 protected:
  void LateUpdate() override { f_Apply(); }

 private:
  engine::Vec2 m_at{0, 0};
  float m_scale = 1;
  bool m_pinned = false;
};
