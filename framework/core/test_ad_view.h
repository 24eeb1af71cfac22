// The desktop plugin's simulated ads, drawn over everything on the main camera's screen and plainly
// marked as test ads (studio colours in a framed card, never the game's art):
//   - banner: a lavender strip at the banner's gravity, labelled "Test ad";
//   - interstitial: the screen darkened, a sky-blue card and a close button offered after its delay
//     (at most 5 s; a countdown shows until then);
//   - rewarded video: a mint card with a countdown and a time bar; the reward is earned when it runs out;
//     its close button is there from the start (closing early gives no reward).
// Taps: a release on the close button calls `onClose` once (while it counts down, nothing); a
// deliberate tap on the ad (down and up on it, little movement, quickly: engine::TapGesture) calls
// `onClick` once per showing. Swipes and drags across the ad never click it. `onReward` is called once when
// the countdown ends.
//
// Layout is in screen pixels (origin top-left, y down), the same space touches use; LayoutTestAd gives
// it for any screen, so tests know where to look and where to tap.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/input/tap_gesture.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "framework/core/native_plugin.h"

namespace engine {
class Texture;
}

namespace Zelk::SDK::Platforms {

struct TestAdColors {
  static engine::Color Strip() { return engine::Color::FromHex("#b69cff"); }         // lavender
  static engine::Color Interstitial() { return engine::Color::FromHex("#7cc8ff"); }  // sky
  static engine::Color Reward() { return engine::Color::FromHex("#7fe0c0"); }        // mint
  static engine::Color Close() { return engine::Color::FromHex("#ff9e7a"); }         // coral
  static engine::Color Frame() { return engine::Color::FromHex("#5a3a4a"); }         // warm dark line
  static engine::Color Text() { return engine::Color::FromHex("#fffaf5"); }          // warm white
  static engine::Color Wait() { return engine::Color::FromHex("#fff4e6"); }          // cream
  static engine::Color Bar() { return engine::Color::FromHex("#ffd65c"); }           // sunny yellow
  static engine::Color Backdrop() { return {0.353f, 0.227f, 0.29f, 0.85f}; }  // the frame colour, dimmed
};

struct TestAdLayout {
  engine::RectF backdrop;  // the darkened screen (full-screen ads; empty for a banner)
  engine::RectF panel;     // the strip or the card
  engine::RectF close;     // the close button (empty for a banner)
  engine::RectF title;     // "Test ad"
  engine::RectF detail;    // what it is, the countdown
  engine::RectF progress;  // the rewarded video's time bar (empty otherwise)
};

// `gravity` is an EGravity value (banners only; an unknown one places the banner at the bottom),
// `bannerHeight` the banner's share of the screen height.
TestAdLayout LayoutTestAd(AdUnitKind kind, int gravity, engine::Vec2 screen, float bannerHeight);

struct TestAdTiming {
  double closeDelay = 3;     // interstitial: seconds before it may be closed (clamped to 0..5)
  double rewardSeconds = 5;  // rewarded video: seconds to the reward
};

class TestAdView : public engine::Renderer {
 public:
  // Far in front of every sorting layer the game uses.
  static constexpr int kSortingLayer = 1 << 20;
  static constexpr double kMaxCloseDelay = 5;

  TestAdView(AdUnitKind kind, std::string network, int gravity, float bannerHeight, TestAdTiming timing);

  AdUnitKind kind() const { return kind_; }
  void SetGravity(int gravity) { gravity_ = gravity; }
  // Unscaled seconds on screen (only while active).
  double shownSeconds() const { return shown_; }
  bool closable() const;
  bool rewardEarned() const { return rewarded_; }
  // Whole seconds left of the current countdown (close delay or reward), 0 when none runs.
  int countdown() const;
  // The layout on the main camera's screen (empty without a camera).
  TestAdLayout layout() const;

  std::function<void()> onClose;
  std::function<void()> onClick;
  std::function<void()> onReward;

  void Draw(engine::RenderContext& context) override;

 protected:
  void Update() override;

 private:
  struct Label {
    std::shared_ptr<engine::Texture> texture;
    int width = 0, height = 0;
  };
  const Label& LabelFor(const std::string& text, int pixelSize);
  void DrawText(engine::RenderContext& ctx, const std::string& text, const engine::RectF& box,
                engine::Color color);
  std::string DetailText() const;

  AdUnitKind kind_;
  std::string network_;  // the simulated network's code name, for a tester's log (never drawn)
  int gravity_;
  float bannerHeight_;
  TestAdTiming timing_;
  double shown_ = 0;
  bool rewarded_ = false;
  bool closed_ = false;
  bool clicked_ = false;
  engine::TapGesture taps_;
  std::map<std::pair<std::string, int>, Label> labels_;
};

}  // namespace Zelk::SDK::Platforms
