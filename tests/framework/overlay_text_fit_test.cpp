// Every overlay in every listed language, at the screen shapes phones and tablets have, wide and
// upright: no text over another, none leaving the panel it sits on, none below the readable size.
// Text boxes are measured from the layouts; nothing is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_app_quit.h"
#include "framework/ui/layout_demo.h"
#include "framework/ui/layout_rate_app.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/parental_gate.h"
#include "framework/ui/readable_text.h"
#include "framework/ui/settings/frame_legal.h"
#include "framework/ui/settings/frame_settings.h"
#include "framework/ui/settings/frame_settings_language.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/layout_settings.h"
#include "overlay_env.h"
#include "support/temp_dir.h"

namespace {

using engine::RectF;
using engine::TextMesh;
using engine::Transform;
namespace ui = Zelk::SDK::UI;

struct Shape {
  const char* name;
  int longSide, shortSide;  // pixels; only the ratio matters
  bool upright;
};
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.name << (s.upright ? " upright" : " wide");
}
std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ':', '_');
  std::replace(name.begin(), name.end(), '.', '_');
  return name + (info.param.upright ? "_upright" : "_wide");
}

// The device's language as the platform reports it, by code (0 Afrikaans ... 42 Hindi).
constexpr const char* kLocaleOf[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh_CN", "cs", "da", "nl", "en",    "et",    "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it",    "ja", "ko", "lv", "lt",    "no",    "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th",    "tr", "uk", "vi", "zh_CN", "zh_TW", "hi"};

// Line boxes may meet; they overlap when they share more than this in both directions.
constexpr float kOverlapSlack = 0.004f;

// The box of a text's glyphs: its line box less what passes the dialogs' glyph line at the top and the
// bottom (a line box holds the font's whole ascent and descent, twice the em in Arabic).
RectF WorldBox(const TextMesh& t) {
  RectF r = t.localBounds();
  const int lines = std::max(1, t.lineCount());
  const float trim = std::max(0.0f, r.height / lines - ui::DialogParts::kGlyphLine * t.fontSize()) / 2;
  r.y += trim;
  r.height -= 2 * trim;
  const engine::Vec3 a = t.transform().TransformPoint({r.x, r.y, 0});
  const engine::Vec3 b = t.transform().TransformPoint({r.xMax(), r.yMax(), 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Shown when the view is: every object from it up to the view's root is active.
bool ShownUnder(const engine::Component& c, const Transform& root) {
  if (!c.enabled()) return false;
  for (const Transform* t = &c.transform(); t && t != &root; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

bool Inside(const Transform& t, const std::vector<const Transform*>& subtrees) {
  for (const Transform* s : subtrees)
    if (t.IsChildOf(*s)) return true;
  return false;
}

// One screen of an overlay: the objects under `root`, less the subtrees drawn as screens of their own.
struct View {
  const char* name;
  const Transform* root;
  std::vector<const Transform*> apart;
};

class OverlayTextFit : public testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    const Shape& s = GetParam();
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path(), s.upright ? s.shortSide : s.longSide,
                                                           s.upright ? s.longSide : s.shortSide);
    quit = ui::LayoutAppQuit::Create();
    rate = ui::LayoutRateApp::Create();
    settings = ui::LayoutSettings::Create();
    demo = ui::LayoutDemo::Create();
    ASSERT_TRUE(quit && rate && settings && demo);
    ASSERT_EQ(overlay->root().screenFullSize().x < 2, s.upright);
  }

  std::vector<View> Views() const {
    ui::Frames& frames = *settings->mc_frames;
    ui::FrameSettings& frameSettings = *frames.mc_frameSettings;
    ui::FrameLegal& legal = *frames.mc_frameLegal;
    const Transform* language = &frameSettings.mc_frameSettingsLanguage->transform();
    const Transform* details = &legal.mc_frameLegalDetails->transform();
    return {
        {"quit dialog", &quit->transform(), {}},
        {"rate dialog", &rate->transform(), {}},
        {"settings bar", &settings->transform(), {&frames.transform()}},
        {"parental gate", &frames.mc_frameParentControl->transform(), {}},
        {"settings frame", &frameSettings.transform(), {language}},
        {"language list", language, {}},
        {"legal frame", &legal.transform(), {details}},
        {"legal document", details, {}},
        {"overlay showcase", &demo->transform(), {}},
    };
  }

  // What is wrong with one view, a line each.
  void Check(const View& view, const std::string& where, std::vector<std::string>& faults) const {
    std::vector<const TextMesh*> texts;
    for (const TextMesh* t : view.root->gameObject().GetComponentsInChildren<TextMesh>(true))
      if (!t->text().empty() && ShownUnder(*t, *view.root) && !Inside(t->transform(), view.apart))
        texts.push_back(t);
    std::vector<const engine::SpriteRenderer*> surfaces;
    for (const auto* s : view.root->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (s->sprite() && s->color().a > 0.05f && ShownUnder(*s, *view.root) &&
          !Inside(s->transform(), view.apart))
        surfaces.push_back(s);

    const float readable = ui::ReadableTextSize();
    auto fault = [&](const TextMesh& t, const std::string& what) {
      faults.push_back(where + " " + view.name + " \"" + t.text().substr(0, 40) + "\": " + what);
    };
    for (size_t i = 0; i < texts.size(); ++i) {
      const TextMesh& t = *texts[i];
      const RectF box = WorldBox(t);
      const float em = t.fontSize() * std::fabs(t.transform().lossyScale().y);
      if (em < readable - 1e-4f)
        fault(t, "an em of " + std::to_string(em) + " < " + std::to_string(readable));

      // Its panel: the smallest surface drawn behind it that holds its middle (a scrolling text: its anchor).
      const bool scrolls = t.maskInteraction() != engine::MaskInteraction::None;
      const engine::Vec3 anchor = t.transform().position();
      const engine::Vec2 middle = scrolls ? engine::Vec2(box.center().x, anchor.y) : box.center();
      const engine::SpriteRenderer* panel = nullptr;
      float area = 1e9f;
      for (const auto* s : surfaces) {
        const RectF b = s->bounds();
        if (s->sortingLayer() != t.sortingLayer() || s->sortingOrder() >= t.sortingOrder()) continue;
        if (!b.Contains(middle) || b.width * b.height >= area) continue;
        panel = s;
        area = b.width * b.height;
      }
      // A scrolling text past its window's edge: the window.
      for (const Transform* up = &t.transform(); !panel && scrolls && up; up = up->parent())
        if (up->gameObject().GetComponent<engine::SpriteMask>())
          panel = up->gameObject().GetComponent<engine::SpriteRenderer>();
      if (!panel) {
        fault(t, "stands on no panel");
      } else {
        const RectF p = panel->bounds();
        // A text in a scrolling window leaves it upwards and downwards by design; across, never.
        if (box.x < p.x - 1e-4f || box.xMax() > p.xMax() + 1e-4f ||
            (!scrolls && (box.y < p.y - 1e-4f || box.yMax() > p.yMax() + 1e-4f))) {
          std::ostringstream o;
          o << "leaves its panel " << panel->gameObject().name() << " [" << p.x << ", " << p.xMax() << "] x ["
            << p.y << ", " << p.yMax() << "]: [" << box.x << ", " << box.xMax() << "] x [" << box.y << ", "
            << box.yMax() << "]";
          fault(t, o.str());
        }
      }
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const RectF other = WorldBox(*texts[j]);
        const float across = std::min(box.xMax(), other.xMax()) - std::max(box.x, other.x);
        const float down = std::min(box.yMax(), other.yMax()) - std::max(box.y, other.y);
        if (across > kOverlapSlack && down > kOverlapSlack)
          fault(t, "overlaps \"" + texts[j]->text().substr(0, 40) + "\" by " + std::to_string(down));
      }
    }
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  ui::LayoutAppQuit* quit = nullptr;
  ui::LayoutRateApp* rate = nullptr;
  ui::LayoutSettings* settings = nullptr;
  ui::LayoutDemo* demo = nullptr;
};

TEST_P(OverlayTextFit, EveryLanguageFitsEveryOverlay) {
  ui::Locales& locales = *static_cast<ui::Locales*>(ui::Locales::mi_this);
  ASSERT_GT(locales.languagesAvailable().size(), 40u);
  ui::FrameLegalDetails& details = *settings->mc_frames->mc_frameLegal->mc_frameLegalDetails;
  std::vector<std::string> faults;
  for (const auto& [code, extra] : locales.languagesAvailable()) {
    ASSERT_LT(code, static_cast<int>(std::size(kLocaleOf)));
    ASSERT_TRUE(overlay->env().device().SetLanguageOverride(kLocaleOf[code]));
    ASSERT_EQ(locales.SetLanguageActive(code), code);
    overlay->root().SetLanguage(code);
    ASSERT_TRUE(rate->Show(nullptr));
    overlay->env().Step(static_cast<int>(ui::PopUp::kSeconds * 60) + 2);  // the rate dialog at its full size
    details.Show(Zelk::SDK::UI::EButtonSettings::_PRIVACY_POLISY);
    for (const View& view : Views()) Check(view, "language " + std::to_string(code), faults);
    rate->Hide(Zelk::EButtonResponse::_LAITER);
  }
  std::string report;
  for (size_t i = 0; i < faults.size() && i < 60; ++i) report += faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults; the first:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlayTextFit,
                         testing::Values(Shape{"16:9", 320, 180, false}, Shape{"16:9", 320, 180, true},
                                         Shape{"19.5:9", 390, 180, false}, Shape{"19.5:9", 390, 180, true},
                                         Shape{"4:3", 320, 240, false}, Shape{"4:3", 320, 240, true},
                                         Shape{"16:10", 320, 200, false}, Shape{"16:10", 320, 200, true}),
                         ShapeName);

}  // namespace
