/*
 * Simulates an ad on screen: it lays out a banner, an interstitial or a rewarded card, draws it,
 * and turns time and touches into the close, click and reward callbacks. Update advances one
 * clock, which drives the countdowns, the reward, the time bar and tap timing; Draw only reads it.
 * Both take their rectangles from the same layout function, so what is drawn is what can be
 * tapped. Closing is final: afterwards Update does nothing.
 */
#include "framework/core/test_ad_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace Zelk::SDK::Platforms {
namespace {

using engine::Color;
using engine::RectF;
using engine::Vec2;

constexpr float kBannerAspect = 6.4f;  // a corner banner is this many times as wide as high
constexpr float kFingerSlack = 0.25f;  // the close button takes taps this much (of its size) around it
constexpr std::size_t kMaxLabels = 16;

RectF Inset(const RectF& r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Draws in screen pixels on the context's target.
class Painter {
 public:
  explicit Painter(engine::RenderContext& ctx)
      : ctx_(ctx), vis_(ctx.visibleWorldRect()), screen_(ctx.viewport()) {}

  // Pixel y runs down while world y runs up, hence the subtraction: pixel (0, 0) maps to the
  // visible area's left edge at yMax, and the pixel at full width and height to the opposite
  // corner.
  Vec2 World(Vec2 px) const {
    return {vis_.x + px.x / screen_.x * vis_.width, vis_.yMax() - px.y / screen_.y * vis_.height};
  }

  void Image(const engine::Texture* texture, const RectF& r, Color color) {
    ctx_.DrawQuad(
        texture,
        {World({r.x, r.yMax()}), World({r.xMax(), r.yMax()}), World({r.xMax(), r.y}), World({r.x, r.y})},
        {0, 0, 1, 1}, color);
  }
  void Box(const RectF& r, Color color) { Image(nullptr, r, color); }

  void Disc(Vec2 centre, float radius, Color color) {
    constexpr int kSegments = 32;
    std::vector<engine::Vertex2D> v;
    std::vector<int> idx;
    v.push_back({World(centre), color, {0, 0}});
    // A fan around vertex 0: step i adds rim vertex i + 1, so triangles start at the second step.
    // The last step repeats the first rim point, which closes the circle with 32 triangles.
    for (int i = 0; i <= kSegments; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSegments;
      v.push_back({World(centre + radius * Vec2(std::cos(a), std::sin(a))), color, {0, 0}});
      if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    ctx_.DrawTriangles(nullptr, v, idx);
  }

  // A bar of `thickness` pixels from a to b.
  void Bar(Vec2 a, Vec2 b, float thickness, Color color) {
    const Vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Two equal points have no direction, and the division below would be by zero. Otherwise
    // `side` is at right angles to the bar and half its thickness long: from (0, 0) to (10, 0)
    // with thickness 4 it is (0, 2).
    if (length <= 0) return;
    const Vec2 side = Vec2(-along.y, along.x) * (thickness * 0.5f / length);
    const std::array<engine::Vertex2D, 4> v{{{World(a - side), color, {0, 0}},
                                             {World(b - side), color, {0, 0}},
                                             {World(b + side), color, {0, 0}},
                                             {World(a + side), color, {0, 0}}}};
    const std::array<int, 6> idx{0, 1, 2, 0, 2, 3};
    ctx_.DrawTriangles(nullptr, v, idx);
  }

 private:
  engine::RenderContext& ctx_;
  RectF vis_;
  Vec2 screen_;
};

}  // namespace

TestAdLayout LayoutTestAd(AdUnitKind kind, int gravity, Vec2 screen, float bannerHeight) {
  TestAdLayout l;
  const float w = screen.x, h = screen.y;
  if (w <= 0 || h <= 0) return l;
  if (kind == AdUnitKind::Banner) {
    const float bh = std::max(1.0f, std::round(h * std::clamp(bannerHeight, 0.0f, 1.0f)));
    // Gravity 0 is the full-width top strip, 2 and 3 the top corners, 4 and 5 the bottom corners
    // (3 and 5 on the right); other values give the full-width bottom strip. On a 1920 x 1080
    // screen with a share of 0.1, gravity 5 gives a 691 x 108 strip at (1229, 972).
    const bool corner = gravity >= 2 && gravity <= 5;
    const bool top = gravity == 0 || gravity == 2 || gravity == 3;
    const bool right = gravity == 3 || gravity == 5;
    const float bw = corner ? std::min(w, std::round(bh * kBannerAspect)) : w;
    l.panel = {right ? w - bw : 0, top ? 0 : h - bh, bw, bh};
    l.title = {l.panel.x, l.panel.y + bh * 0.2f, bw, bh * 0.6f};
    return l;
  }
  l.backdrop = {0, 0, w, h};
  const float pw = std::min(w * 0.8f, h * 1.1f);
  const float ph = std::min(h * 0.8f, pw * 0.8f);
  l.panel = {std::round((w - pw) / 2), std::round((h - ph) / 2), std::round(pw), std::round(ph)};
  const RectF& p = l.panel;
  // The lower bound is itself capped at 30% of the card height because std::clamp needs low <=
  // high: a card 50 pixels high gives 15 for both bounds, and so a 15-pixel button.
  const float s = std::round(std::clamp(p.height * 0.16f, std::min(24.0f, p.height * 0.3f), p.height * 0.3f));
  l.close = {p.xMax() - s * 1.2f, p.y + s * 0.2f, s, s};
  l.title = {p.x, p.y + p.height * 0.22f, p.width, p.height * 0.22f};
  l.detail = {p.x, p.y + p.height * 0.5f, p.width, p.height * 0.12f};
  if (kind == AdUnitKind::Reward)
    l.progress = {p.x + p.width * 0.1f, p.y + p.height * 0.78f, p.width * 0.8f, p.height * 0.06f};
  return l;
}

TestAdView::TestAdView(AdUnitKind kind, std::string network, int gravity, float bannerHeight,
                       TestAdTiming timing)
    : kind_(kind),
      network_(std::move(network)),
      gravity_(gravity),
      bannerHeight_(bannerHeight),
      timing_(timing) {
  timing_.closeDelay = std::clamp(timing_.closeDelay, 0.0, kMaxCloseDelay);
  // A negative time becomes 0, which earns the reward on the first Update that has focus.
  timing_.rewardSeconds = std::max(timing_.rewardSeconds, 0.0);
  SetSortingLayer(kSortingLayer);
  engine::LogDebug("TestAdView: a simulated ", AdUnitKindName(kind_), " of network '", network_, "'");
}

bool TestAdView::closable() const {
  switch (kind_) {
    case AdUnitKind::Banner:
      return false;
    case AdUnitKind::Interstitial:
      return shown_ >= timing_.closeDelay;
    case AdUnitKind::Reward:
      return true;
  }
  return false;
}

int TestAdView::countdown() const {
  double left = 0;
  if (kind_ == AdUnitKind::Interstitial) left = timing_.closeDelay - shown_;
  if (kind_ == AdUnitKind::Reward && !rewarded_) left = timing_.rewardSeconds - shown_;
  // Rounded up, so 2.1 seconds left reads 3, and an interstitial's number reaches 0 only when
  // closable() turns true.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

TestAdLayout TestAdView::layout() const {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? LayoutTestAd(kind_, gravity_, camera->pixelSize(), bannerHeight_) : TestAdLayout{};
}

void TestAdView::Update() {
  if (closed_) return;
  // In the background the ad's countdowns stand still, as a real network's do.
  if (!engine::Input::hasFocus()) return;
  shown_ += engine::Time::unscaledDeltaTime();
  // The reward is settled before touches are read, so a close in the frame where the time runs out
  // still comes after onReward. Setting the flag before the call keeps it to one call.
  if (kind_ == AdUnitKind::Reward && !rewarded_ && shown_ >= timing_.rewardSeconds) {
    rewarded_ = true;
    if (onReward) onReward();
  }
  const TestAdLayout l = layout();
  const engine::Camera* camera = engine::Camera::main();
  const float screenHeight = camera ? camera->pixelSize().y : 0;
  // Without a camera the layout is empty, so hasClose is false and the target goes unused. A
  // 138-pixel button gets 34.5 pixels of slack on each side, which makes a 207-pixel target.
  const float slack = l.close.width * kFingerSlack;
  const RectF closeTarget{l.close.x - slack, l.close.y - slack, l.close.width + 2 * slack,
                          l.close.height + 2 * slack};
  const bool hasClose = l.close.width > 0;
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  for (const engine::Touch& t : touches) {
    // Any finger lifted on the close button closes the ad once it may be closed; during the countdown
    // a tap there does nothing (and is never a click on the ad).
    if (t.phase != engine::TouchPhase::Ended || !hasClose || !closeTarget.Contains(t.position)) continue;
    if (!closable()) continue;
    // State is settled before onClose runs, and the return drops this frame's other touches, so
    // the closing finger cannot also click the ad.
    closed_ = true;
    SetVisible(false);
    taps_.Reset();
    if (onClose) onClose();
    return;
  }
  // Only a deliberate tap that went down and came up on the ad clicks it: swipes and drags across it,
  // and fingers that went down elsewhere, never do.
  for (const engine::TapGesture::Tap& tap :
       taps_.Update(touches, shown_, engine::TapGesture::kMaxMoveShare * screenHeight)) {
    // A tap with either end in the close target is no click, even while the countdown still blocks
    // closing; the button lies on the card, so the panel test alone would count it.
    const bool nearClose = hasClose && (closeTarget.Contains(tap.start) || closeTarget.Contains(tap.end));
    if (!clicked_ && !nearClose && l.panel.Contains(tap.start) && l.panel.Contains(tap.end)) {
      clicked_ = true;
      if (onClick) onClick();
    }
  }
}

std::string TestAdView::DetailText() const {
  switch (kind_) {
    case AdUnitKind::Banner:
      return {};
    case AdUnitKind::Interstitial:
      return "Interstitial \xC2\xB7 simulated network";
    case AdUnitKind::Reward:
      return rewarded_ ? "Reward earned" : "Reward in " + std::to_string(countdown()) + " s";
  }
  return {};
}

// The reference points into the cache and holds only until a later call clears the map; DrawText
// is done with it before asking for another.
const TestAdView::Label& TestAdView::LabelFor(const std::string& text, int pixelSize) {
  const auto key = std::make_pair(text, pixelSize);
  auto it = labels_.find(key);
  if (it != labels_.end()) return it->second;
  if (labels_.size() >= kMaxLabels) labels_.clear();  // countdown texts change every second
  engine::TextLayoutOptions options;
  options.pixelSize = pixelSize;
  const engine::TextLayout laid = engine::LayoutText(engine::FontCatalog::Shared(), text, options);
  // A text that could not be rendered is cached too, without a texture, so it is not tried again
  // every frame; DrawText skips such a label.
  Label label;
  if (engine::SurfacePtr surface = engine::RenderText(laid)) {
    label.texture = engine::Texture::FromSurface(surface.get());
    label.width = laid.width;
    label.height = laid.height;
  }
  return labels_.emplace(key, std::move(label)).first->second;
}

void TestAdView::DrawText(engine::RenderContext& ctx, const std::string& text, const RectF& box,
                          Color color) {
  if (text.empty() || box.height < 4) return;
  const Label& label = LabelFor(text, std::max(4, static_cast<int>(box.height * 0.8f)));
  if (!label.texture || label.width <= 0 || label.height <= 0) return;
  // Centred in the box, shrunk to fit its width.
  const float scale = std::min({1.0f, box.width * 0.9f / label.width, box.height / label.height});
  // A 400 x 50 label in a 300 x 60 box gets scale 0.675 and becomes 270 x 33.75; the cap of 1
  // keeps small text from being enlarged.
  const float w = label.width * scale, h = label.height * scale;
  Painter(ctx).Image(label.texture.get(), {box.center().x - w / 2, box.center().y - h / 2, w, h}, color);
}

void TestAdView::Draw(engine::RenderContext& ctx) {
  // Only on the screen: pictures rendered into a texture (photos) never show the simulated ads.
  const engine::Camera* main = engine::Camera::main();
  if (!main || &ctx.camera() != main || ctx.viewport() != main->pixelSize()) return;
  const TestAdLayout l = LayoutTestAd(kind_, gravity_, ctx.viewport(), bannerHeight_);
  Painter paint(ctx);
  const float frame = std::max(2.0f, std::round(std::min(l.panel.width, l.panel.height) * 0.03f));
  if (l.backdrop.width > 0) paint.Box(l.backdrop, TestAdColors::Backdrop());
  // Painted back to front: the whole panel goes down in the frame colour, and the smaller fill on
  // top leaves a border `frame` pixels wide, 26 for a card whose shorter side is 864.
  paint.Box(l.panel, TestAdColors::Frame());
  const Color fill = kind_ == AdUnitKind::Banner         ? TestAdColors::Strip()
                     : kind_ == AdUnitKind::Interstitial ? TestAdColors::Interstitial()
                                                         : TestAdColors::Reward();
  paint.Box(Inset(l.panel, frame), fill);

  if (kind_ == AdUnitKind::Banner) {
    DrawText(ctx, "Test ad \xC2\xB7 simulated network", l.title, TestAdColors::Frame());
    return;
  }
  DrawText(ctx, "Test ad", l.title, TestAdColors::Frame());
  DrawText(ctx, DetailText(), l.detail, TestAdColors::Frame());

  if (l.progress.width > 0) {
    paint.Box(l.progress, TestAdColors::Frame());
    // A reward time of 0 counts as done, which avoids dividing by zero; 2 of 5 seconds fill 40% of
    // the bar's inner width.
    const double done = timing_.rewardSeconds > 0 ? std::min(1.0, shown_ / timing_.rewardSeconds) : 1.0;
    RectF bar = Inset(l.progress, std::max(1.0f, l.progress.height * 0.15f));
    bar.width *= static_cast<float>(done);
    if (bar.width > 0) paint.Box(bar, TestAdColors::Bar());
  }

  const Vec2 c = l.close.center();
  const float r = l.close.width / 2;
  const float ring = std::max(1.5f, r * 0.12f);
  // The smaller disc drawn over this one leaves a ring as the outline. A rewarded ad shows the
  // cross from the start, an interstitial its remaining seconds until the delay is over.
  paint.Disc(c, r, TestAdColors::Frame());
  if (closable()) {
    paint.Disc(c, r - ring, TestAdColors::Close());
    const float arm = r * 0.45f;
    paint.Bar(c + Vec2(-arm, -arm), c + Vec2(arm, arm), r * 0.22f, TestAdColors::Text());
    paint.Bar(c + Vec2(-arm, arm), c + Vec2(arm, -arm), r * 0.22f, TestAdColors::Text());
  } else {
    paint.Disc(c, r - ring, TestAdColors::Wait());
    DrawText(ctx, std::to_string(countdown()), Inset(l.close, r * 0.4f), TestAdColors::Frame());
  }
}

}  // namespace Zelk::SDK::Platforms
