#include "game/shell/layout_check.h"

#include <algorithm>
#include <cstdio>

namespace {

bool Names(const S_LayoutItem& item, const std::string& name) {
  return std::find(item.names.begin(), item.names.end(), name) != item.names.end();
}

bool Allows(const S_LayoutItem& item, const std::string& name) {
  return std::find(item.allowed.begin(), item.allowed.end(), name) != item.allowed.end();
}

// One of the two allows the other by one of its names.
bool Intended(const S_LayoutItem& a, const S_LayoutItem& b) {
  for (const std::string& n : a.allowed)
    if (Names(b, n)) return true;
  for (const std::string& n : b.allowed)
    if (Names(a, n)) return true;
  return false;
}

// Overlapping by more than the slack on both axes.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
  return w > kLayoutSlack && h > kLayoutSlack;
}

// `holder` is one of `part`'s parents.
bool Contains(const S_LayoutItem& holder, const S_LayoutItem& part) {
  return part.path.size() > holder.path.size() &&
         part.path.compare(0, holder.path.size(), holder.path) == 0 && part.path[holder.path.size()] == '/';
}

bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
  return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
         inner.xMax() <= outer.xMax() + kLayoutSlack && inner.yMax() <= outer.yMax() + kLayoutSlack;
}

std::string Units(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

}  // namespace

std::string S_LayoutFault::f_Text() const {
  return rule + ": " + first + (second.empty() ? "" : " / " + second);
}

float f_MinTarget(const engine::RectF& screen) {
  return std::min(screen.width, screen.height) * kMinTargetDp / kPhoneShortSideDp;
}

std::vector<S_LayoutFault> f_CheckLayout(const S_LayoutScene& _scene) {
  std::vector<S_LayoutFault> out;
  const engine::RectF& screen = _scene.screen;
  const float minSide = f_MinTarget(screen) - kLayoutSlack;
  const engine::RectF banner{screen.x, screen.y, screen.width, _scene.banner};
  std::vector<const S_LayoutItem*> shown;
  for (const S_LayoutItem& item : _scene.items) {
    // Wholly off the screen: out of reach, nothing to judge (the stations beside the one in view).
    if (!Overlap(item.box, screen)) continue;
    if (_scene.banner > 0 && Overlap(item.box, banner))
      out.push_back({"under the banner", item.path, "the banner", item.box, banner});
    if (item.worn && !item.touchable) continue;  // a piece she only wears here: it must just be seen
    shown.push_back(&item);
    if (!Inside(item.box, screen))
      out.push_back({"off screen", item.path, "the screen's edge", item.box, screen});
    if (item.worn) continue;
    if (_scene.faceShown && Overlap(item.box, _scene.face) && !Allows(item, kFaceName))
      out.push_back({"over her face", item.path, "her face", item.box, _scene.face});
    if (const float side = std::min(item.box.width, item.box.height); side < minSide)
      out.push_back({"too small",
                     item.path,
                     Units(side) + " across, " + Units(minSide + kLayoutSlack) + " wanted",
                     item.box,
                     {}});
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const S_LayoutItem& a = *shown[i];
      const S_LayoutItem& b = *shown[j];
      if (a.worn && b.worn) continue;  // she wears her pieces one over another
      // A control laid on the control that holds it (a colour on its palette, a button on its scroll):
      // the nearer one takes the touch, the holder the rest of its area.
      if (Contains(a, b) || Contains(b, a)) continue;
      if (Overlap(a.box, b.box) && !Intended(a, b)) out.push_back({"overlap", a.path, b.path, a.box, b.box});
    }
  }
  return out;
}
