// The layout check: what a child can touch on the screen right now, held to five rules.
//
//   S_LayoutScene scene = f_GatherLayout();            // the game's scene graph as boxes (layout_scene.h)
//   for (const S_LayoutFault& f : f_CheckLayout(scene)) LogError(f.f_Text());
//
// Rules, all in scene units of the main camera:
//   1. a control that shows on the screen lies wholly on it (one wholly off it cannot be touched);
//   2. no two controls overlap (a worn piece counts as a control, but pieces may lie on each other: she
//      wears them one over another);
//   3. no control lies over the client's face while she is worked on (worn pieces may: glasses do);
//   4. no control and no worn piece reaches into the banner strip at the bottom;
//   5. every control is at least 7 mm across on a phone of this shape, whose short side is
//      kPhoneShortSideDp long (a dp being 1/160 inch, 7 mm is 44 dp: the rounded figure of 48 dp is more
//      than the rule asks).
// An overlap that is meant (a button on the scroll it belongs to, say) is allowed by name: the object,
// or one of its parents, carries a C_IntendedOverlap naming the other (layout_exempt.h).
#pragma once
#include <string>
#include <vector>

#include "engine/render/rect.h"

struct S_LayoutItem {
  std::string path;                  // "Stage_Game/Panel/Button_comb": names the object in a fault
  engine::RectF box;                 // the touch box (a worn piece: its drawn picture), world units
  bool worn = false;                 // a worn piece of the client, not a control
  bool touchable = true;             // a worn piece: it can be picked up now
  std::vector<std::string> names;    // its own name and its parents' names
  std::vector<std::string> allowed;  // names it may overlap (its and its parents' C_IntendedOverlap)
};

struct S_LayoutScene {
  engine::RectF screen;    // what the camera shows
  float banner = 0;        // height of the banner strip at the bottom of the screen
  bool faceShown = false;  // the client is being worked on
  engine::RectF face;      // her eyes, brows and lips
  std::vector<S_LayoutItem> items;
};

struct S_LayoutFault {
  std::string rule;    // "off screen", "overlap", "over her face", "under the banner", "too small"
  std::string first;   // the object at fault
  std::string second;  // the other object (or the screen, her face, the banner)
  engine::RectF firstBox, secondBox;  // where they lie (secondBox empty for a size)
  std::string f_Text() const;
};

inline constexpr float kMinTargetDp = 7.0f / 25.4f * 160;
inline constexpr float kPhoneShortSideDp = 360;
// The name a C_IntendedOverlap gives to let a control lie over her face.
inline constexpr const char* kFaceName = "face";
// Rounding of laid-out positions must not read as a fault.
inline constexpr float kLayoutSlack = 0.004f;

// The smallest side a touch box may have on a screen of this size (world units).
float f_MinTarget(const engine::RectF& screen);

std::vector<S_LayoutFault> f_CheckLayout(const S_LayoutScene& _scene);
