/*
 * Plays a list of steps by turning each into touches queued in pending_ against a frame counter.
 * BeginFrame starts the next step once the previous one has fully ended, then injects the entries
 * that are due. Begin works out the pixels to touch and sets the flags for what is to follow.
 * EndFrame takes the pictures and judges the layout once the queue is empty and the wait is over.
 * shotPending_ and checkPending_ hold back the next step until EndFrame clears them, so both calls
 * must run in every frame, BeginFrame first.
 */
#include "app/demo.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/text/text_mesh.h"
#include "framework/ads/ads_host.h"
#include "framework/core/test_ad_view.h"
#include "framework/ui/layout_interstitial.h"
#include "framework/ui/layouts.h"
#include "framework/ui/test_panel.h"
#include "game/characters/character_controller.h"
#include "game/shell/game_manager.h"
#include "game/shell/layout_scene.h"

using engine::TouchAction;
using engine::Vec2;

DemoSystem::DemoSystem(std::vector<Step> steps, std::filesystem::path screenshots)
    : steps_(std::move(steps)), screenshots_(std::move(screenshots)) {}

// Begin copies the switch into checkPending_, so this affects only steps begun afterwards. With an
// empty path the faults are still logged and kept, but no picture is written.
void DemoSystem::EnableLayoutCheck(std::filesystem::path pictures) {
  layoutCheck_ = true;
  layoutPictures_ = std::move(pictures);
}

std::vector<DemoSystem::Step> DemoSystem::ParseScript(const nlohmann::json& script) {
  std::vector<Step> out;
  if (!script.is_object() || !script.contains("steps") || !script["steps"].is_array()) {
    engine::LogError("demo script: no \"steps\" list");
    return out;
  }
  int n = 0;
  for (const auto& j : script["steps"]) {
    // Entries that are not objects are counted too, so a default name such as "step_3" gives the
    // place in the script's list, not in the result.
    ++n;
    if (!j.is_object()) {
      engine::LogWarning("demo script: step ", n, " is not an object");
      continue;
    }
    Step s;
    s.name = j.value("name", "step_" + std::to_string(n));
    s.tap = j.value("tap", "");
    s.backKey = j.value("key", "") == "back";
    s.dragFrom = j.value("drag", "");
    if (j.contains("by") && j["by"].is_array() && j["by"].size() == 2 && j["by"][0].is_number() &&
        j["by"][1].is_number())
      s.dragBy = {j["by"][0].get<float>(), j["by"][1].get<float>()};
    s.dragTo = j.value("to", "");
    s.wait = j.contains("wait") && j["wait"].is_number() ? j["wait"].get<double>() : 0.5;
    // The string form has to be tested first: value() with a bool default throws when the key
    // holds a string. A string other than "stroke" asks for no picture at all.
    if (j.contains("shot") && j["shot"].is_string()) {
      s.shotInStroke = j["shot"].get<std::string>() == "stroke";
      s.shot = s.shotInStroke;
    } else {
      s.shot = j.value("shot", false);
    }
    if (j.contains("path") && j["path"].is_array()) {
      for (const auto& p : j["path"]) {
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
          s.path.push_back({p[0].get<float>(), p[1].get<float>()});
        } else {
          engine::LogWarning("demo script: step ", n,
                             ": a path point is not two numbers; the path is cut there");
          // The points before the bad one are kept. Going on past it would join its two neighbours
          // by a leg the script never asked for.
          break;
        }
      }
    }
    if (j.contains("sumOf") && j["sumOf"].is_array())
      for (const auto& name : j["sumOf"])
        if (name.is_string()) s.sumOf.push_back(name.get<std::string>());
    s.among = j.value("among", "");
    s.right = j.value("right", true);
    s.turn = j.contains("turn") && j["turn"].is_boolean() && j["turn"].get<bool>();
    // At least one frame per leg, because with 0 the loop in Begin would queue no Move for it.
    if (j.contains("frames") && j["frames"].is_number_integer())
      s.framesPerPoint = std::clamp(j["frames"].get<int>(), 1, 120);
    // Screenshot names end up as file names: keep them to safe characters.
    std::replace_if(
        s.name.begin(), s.name.end(),
        [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'); }, '_');
    out.push_back(std::move(s));
  }
  return out;
}

namespace {
// The object at a '/' path from a root (or of that name anywhere), hidden ones included.
engine::GameObject* FindAny(const engine::Scene& scene, const std::string& nameOrPath) {
  // Matches one path segment per level: for "Panel/Ok" a root named Panel matches the head, then
  // its children are searched for "Ok". The lambda gets itself as an argument because it cannot
  // name itself.
  const auto search = [&](auto& self, engine::Transform& t, std::string_view rest) -> engine::GameObject* {
    const size_t slash = rest.find('/');
    const std::string_view head = rest.substr(0, slash);
    if (t.gameObject().name() == head) {
      if (slash == std::string_view::npos) return &t.gameObject();
      for (engine::Transform* child : t.children())
        if (engine::GameObject* hit = self(self, *child, rest.substr(slash + 1))) return hit;
    }
    // Only a plain name is looked for below objects that do not match. A '/' path must therefore
    // begin at a root.
    if (nameOrPath.find('/') == std::string::npos)
      for (engine::Transform* child : t.children())
        if (engine::GameObject* hit = self(self, *child, rest)) return hit;
    return nullptr;
  };
  for (engine::GameObject* root : scene.roots())
    if (engine::GameObject* hit = search(search, root->transform(), nameOrPath)) return hit;
  return nullptr;
}
}  // namespace

// The point is the transform's position, so an object whose position lies off the screen fails
// even if part of it can be seen. `out` is written only when the result is true.
bool DemoSystem::ScreenPointOf(const std::string& name, Vec2& out, bool hiddenToo) const {
  engine::GameObject* go = !engine_    ? nullptr
                           : hiddenToo ? FindAny(engine_->scene(), name)
                                       : engine_->scene().Find(name);
  engine::Camera* cam = engine::Camera::main();
  if (!go || !cam) return false;
  engine::Vec3 s = cam->WorldToScreen(go->transform().position());
  Vec2 px = cam->pixelSize();
  // The far edges are excluded: on a screen 1280 wide, x = 1279 passes and x = 1280 does not.
  if (s.x < 0 || s.y < 0 || s.x >= px.x || s.y >= px.y) return false;
  out = {s.x, s.y};
  return true;
}

// Gives the name of the first fitting child, which Begin then looks up again like an ordinary tap
// target. A missing label or parent gives an empty name.
std::string DemoSystem::AnswerOf(const Step& s) const {
  if (!engine_ || s.sumOf.empty() || s.among.empty()) return {};
  // Read like a grown-up reads the screen: the numbers' labels, then the button that shows their sum.
  int sum = 0;
  for (const std::string& name : s.sumOf) {
    engine::GameObject* go = engine_->scene().Find(name);
    engine::TextMesh* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
    if (!text) return {};
    // atoi gives 0 for a label that does not start with a number, so such a label adds nothing to
    // the sum.
    sum += std::atoi(text->text().c_str());
  }
  engine::GameObject* among = engine_->scene().Find(s.among);
  if (!among) return {};
  for (engine::Transform* child : among->transform().children()) {
    engine::TextMesh* text = child->gameObject().GetComponentInChildren<engine::TextMesh>();
    if (!text || !child->gameObject().activeInHierarchy()) continue;
    // Comparing the two booleans serves both cases. With a sum of 5 and `right` true, the label
    // "5" is picked; with `right` false, "5" is passed over and the first other label, say "7", is
    // picked.
    if ((text->text() == std::to_string(sum)) == s.right) return child->gameObject().name();
  }
  return {};
}

// An action whose object is missing does not end the step: the wait, the picture and the layout
// check at the bottom still apply.
void DemoSystem::Begin(const Step& s) {
  Vec2 at;
  // The turn comes before any touch point is worked out, because queued points are screen pixels
  // and are not computed again.
  if (s.turn) {
    if (auto* render = engine_ ? engine_->GetSystem<engine::RenderSystem>() : nullptr) {
      render->Resize(render->height(), render->width());
    } else {
      engine::LogWarning("demo: step '", s.name, "': no screen to turn");
    }
  }
  const std::string tap = s.sumOf.empty() ? s.tap : AnswerOf(s);
  if (!s.sumOf.empty() && tap.empty()) {
    engine::LogWarning("demo: step '", s.name, "': no answer to the sum on the screen; skipped");
    ++skipped_;
  }
  if (!tap.empty()) {
    if (ScreenPointOf(tap, at)) {
      // BeginFrame empties the queue right after this call, so the Down goes out in this same
      // frame and the Up three frames later.
      pending_.push_back({frame_, static_cast<int>(TouchAction::Down), at});
      pending_.push_back({frame_ + 3, static_cast<int>(TouchAction::Up), at});
    } else {
      engine::LogWarning("demo: step '", s.name, "': '", tap, "' is not on the screen; skipped");
      ++skipped_;
    }
  }
  if (s.backKey) engine::Input::InjectKey(SDLK_AC_BACK);
  if (!s.dragFrom.empty()) {
    Vec2 to;
    if (!s.dragTo.empty() && !ScreenPointOf(s.dragTo, to, true)) {
      engine::LogWarning("demo: step '", s.name, "': '", s.dragTo, "' is not on the screen; skipped");
      ++skipped_;
    } else if (ScreenPointOf(s.dragFrom, at)) {
      // The main camera is known to exist here, since ScreenPointOf has just succeeded with it.
      float ppu = engine::Camera::main()->pixelsPerUnit();
      // Scene y grows upwards and pixel y downwards, hence the minus: at 100 pixels per unit, a
      // drag by (1, 2) becomes (100, -200).
      Vec2 by = s.dragTo.empty() ? Vec2{s.dragBy.x * ppu, -s.dragBy.y * ppu} : to - at;
      pending_.push_back({frame_, static_cast<int>(TouchAction::Down), at});
      const int frames = 30;
      for (int i = 1; i <= frames; ++i)
        pending_.push_back(
            {frame_ + i, static_cast<int>(TouchAction::Move), at + by * (static_cast<float>(i) / frames)});
      // The last Move falls on frame 30 and the Up on frame 33, so a picture at frame 31 shows the
      // whole drag with the finger still down.
      if (s.shotInStroke) pending_.push_back({frame_ + frames + 1, kShotAction, {}});
      pending_.push_back({frame_ + frames + 3, static_cast<int>(TouchAction::Up), at + by});
    } else {
      engine::LogWarning("demo: step '", s.name, "': '", s.dragFrom, "' is not on the screen; skipped");
      ++skipped_;
    }
  }
  if (!s.path.empty()) {
    engine::Camera* cam = engine::Camera::main();
    auto screen = [cam](Vec2 w) {
      engine::Vec3 p = cam->WorldToScreen({w.x, w.y, 0});
      return Vec2{p.x, p.y};
    };
    if (cam) {
      int64_t f = frame_;
      pending_.push_back({f, static_cast<int>(TouchAction::Down), screen(s.path.front())});
      // Each leg ends exactly on its point, at t = 1, and the next starts one frame later. Three
      // points at 6 frames per leg give 12 Moves. A single point gives none, only a Down and an Up
      // two frames later.
      for (size_t i = 1; i < s.path.size(); ++i) {
        for (int k = 1; k <= s.framesPerPoint; ++k) {
          const float t = static_cast<float>(k) / static_cast<float>(s.framesPerPoint);
          pending_.push_back({++f, static_cast<int>(TouchAction::Move),
                              screen(s.path[i - 1] + (s.path[i] - s.path[i - 1]) * t)});
        }
      }
      // Moving f on here also pushes the Up back by a frame, so it stays two frames behind the
      // picture.
      if (s.shotInStroke) pending_.push_back({++f, kShotAction, {}});
      pending_.push_back({f + 2, static_cast<int>(TouchAction::Up), screen(s.path.back())});
    }
  }
  // The wait counts from the start of the step, not from the finger lifting. A gesture that lasts
  // longer still finishes, because the next step also needs an empty queue.
  waitUntil_ = engine::Time::state().unscaledTime + s.wait;
  stepWait_ = s.wait;
  // A stroke's picture is already queued as kShotAction; setting this flag too would take a second
  // one under the same name.
  shotPending_ = s.shot && !s.shotInStroke;
  shotName_ = s.name;
  checkPending_ = layoutCheck_;
}

// Empty means there is nothing to tap yet. The caller then asks again in the next frame, because
// it sets its one-second pause only after queuing a tap.
std::optional<Vec2> DemoSystem::FullScreenAdClosePoint() const {
  using Zelk::SDK::UI::LayoutInterstitial;
  using Zelk::SDK::UI::Layouts;
  if (LayoutInterstitial* own = LayoutInterstitial::mi_this; own && own->showing()) {
    engine::Camera* cam = Layouts::mi_this ? Layouts::mi_this->camera() : engine::Camera::main();
    if (!own->closeOffered() || !cam) return std::nullopt;
    const engine::Vec3 s = cam->WorldToScreen(own->closeButtonPosition());
    return Vec2{s.x, s.y};
  }
  // Otherwise the plugin's test interstitial; a tap during its countdown does nothing.
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return std::nullopt;
  const Zelk::SDK::Platforms::TestAdLayout l = Zelk::SDK::Platforms::LayoutTestAd(
      Zelk::SDK::Platforms::AdUnitKind::Interstitial, 1, cam->pixelSize(), 0);
  if (l.close.width <= 0) return std::nullopt;
  return Vec2{l.close.x + l.close.width / 2, l.close.y + l.close.height / 2};
}

// While the ad is up, the end of the wait keeps moving ahead. With a step wait of 1.5, an ad that
// goes at 14.0 lets the script go on at about 15.5.
bool DemoSystem::HoldForFullScreenAd(double now) {
  if (!Zelk::SDK::Ads::AdsScreen::fullTouchBlocker()) return false;
  // A full-screen ad is up: the script waits, and the ad is closed as a player would, once its close
  // button is offered; the step's own wait starts again when the ad has gone.
  waitUntil_ = std::max(waitUntil_, now + stepWait_);
  // The step's gesture and the closing tap use the same finger, so the tap waits until the
  // gesture's last touch has gone out.
  if (pending_.empty() && now >= nextCloseTap_) {
    if (std::optional<Vec2> at = FullScreenAdClosePoint()) {
      pending_.push_back({frame_, static_cast<int>(TouchAction::Down), *at});
      pending_.push_back({frame_ + 3, static_cast<int>(TouchAction::Up), *at});
      nextCloseTap_ = now + 1;
    }
  }
  return true;
}

void DemoSystem::BeginFrame() {
  double now = engine::Time::state().unscaledTime;
  // The script's times count from the game scene's start (or the test panel's grid), after the
  // framework's start-up.
  if (!started_) {
    const Zelk::SDK::UI::UIZelk* panel = Zelk::SDK::UI::UIZelk::mc_this;
    // Returning here leaves frame_ as it is, so frames count only from the start of the script.
    if (!C_GameMananger::mc_this && !(panel && !panel->ml_buttonUI.empty())) return;
    started_ = true;
    waitUntil_ = now;
    nextCloseTap_ = now;
  }
  const bool held = HoldForFullScreenAd(now);
  if (!held && pending_.empty() && !shotPending_ && !checkPending_ && index_ < steps_.size() &&
      now >= waitUntil_)
    Begin(steps_[index_++]);
  // This runs even while an ad holds the script, because the tap that closes the ad goes through
  // the same queue and a gesture under way must still lift its finger.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame <= frame_) {
      if (it->action == kShotAction) {
        shotNow_ = true;
      } else {
        engine::Input::InjectTouch(0, static_cast<TouchAction>(it->action), it->position);
      }
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void DemoSystem::EndFrame() {
  const double now = engine::Time::state().unscaledTime;
  // A full-screen ad gets its own picture one second after it came up, while it counts down.
  const bool adUp = Zelk::SDK::Ads::AdsScreen::fullTouchBlocker();
  // Forgetting the time here makes the next ad count its own second from the start.
  if (!adUp) adSince_ = -1;
  if (adUp && adSince_ < 0) adSince_ = now;
  // The set allows one ad picture per step name, however many ads come up during that step.
  if (adUp && !adShot_.count(shotName_) && now - adSince_ >= 1.0) {
    adShot_.insert(shotName_);
    Shoot(shotName_ + "_ad");
  }
  // This must come before the return below: the stroke's Up is still in the queue at this point,
  // so the code after that return is not reached.
  if (shotNow_) {  // a picture taken while the finger is still down
    shotNow_ = false;
    Shoot(shotName_);
  }
  if (!pending_.empty() || now < waitUntil_) return;
  // An ad may have come up since BeginFrame looked. The flag then stays set, which holds back the
  // next step until the screen has been judged without the ad.
  if (checkPending_ && !adUp) {
    checkPending_ = false;
    CheckLayout(shotName_);
  }
  if (!shotPending_) return;
  shotPending_ = false;
  Shoot(shotName_);
}

// All faults of a step share one picture, while each gets its own log lines and its own entry in
// layoutFaults_.
void DemoSystem::CheckLayout(const std::string& step) {
  if (!engine_) return;
  const std::vector<S_LayoutFault> faults = f_CheckLayout(f_GatherLayout(engine_->scene()));
  if (faults.empty()) return;
  std::string shape;
  if (auto* render = engine_->GetSystem<engine::RenderSystem>())
    shape = std::to_string(render->width()) + "x" + std::to_string(render->height());
  for (const S_LayoutFault& f : faults) {
    engine::LogError("layout: step '", step, "' at ", shape, ": ", f.f_Text());
    engine::LogInfo("layout: boxes (x, y, width, height) ", f.firstBox.x, " ", f.firstBox.y, " ",
                    f.firstBox.width, " ", f.firstBox.height, " / ", f.secondBox.x, " ", f.secondBox.y, " ",
                    f.secondBox.width, " ", f.secondBox.height);
    layoutFaults_.push_back({step, shape, f.f_Text()});
  }
  if (!layoutPictures_.empty()) ShootInto(layoutPictures_, step + "_layout");
}

void DemoSystem::Shoot(const std::string& name) {
  if (!screenshots_.empty()) ShootInto(screenshots_, name);
}

// written_ lists every picture saved here, those of ads and layout faults included. Step names
// from ParseScript hold only letters, digits, '_' and '-', so they cannot lead out of `folder`.
bool DemoSystem::ShootInto(const std::filesystem::path& folder, const std::string& name) {
  auto* render = engine_ ? engine_->GetSystem<engine::RenderSystem>() : nullptr;
  std::filesystem::path file = folder / (name + ".png");
  // The frame was drawn in this frame's render step, before EndFrame.
  if (render && engine::SavePng(render->ReadPixels(), file)) {
    written_.push_back(file.string());
    return true;
  }
  engine::LogError("demo: could not write ", file.string());
  return false;
}
