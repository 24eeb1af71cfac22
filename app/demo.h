// The demo: a scripted makeover that plays by itself, driven like a player — only through injected
// touches aimed at what is on the screen. The script is scene data ("data/demo_script.json"): a list of
// steps, each waiting, tapping or dragging on a named object, and optionally writing a screenshot named
// after the step.
//
//   {"steps": [{"name": "01_intro", "wait": 1.5, "shot": true},
//              {"name": "02_album", "tap": "Button_galary", "wait": 3.5, "shot": true},
//              {"name": "03_comb", "path": [[-0.3, 0.6], [-0.3, 0.1]], "frames": 8, "shot": "stroke"},
//              {"name": "04_sum", "sumOf": ["Number_1", "Number_2"], "among": "Digits", "right": true}, ...]}
// A path step moves one finger through world points ("frames" per leg); its "shot" may be "stroke":
// the picture is then taken while the finger is still down. A step with "turn": true first turns the
// screen on its side (width and height swap), as a device turned in the hand does.
//
// A step whose object is not on the screen is logged and skipped; the demo always reaches its end.
// With the layout check on, the screen is judged at the end of every step, once it has settled
// (game/shell/layout_check.h); a step that breaks a rule is logged with the step's name, the screen's
// size and the objects, its picture is written as "<step>_layout.png" and the fault is kept.
//
// A full-screen ad holds the script: the demo closes it like a player once its close button is offered,
// and writes a picture of it ("<step>_ad.png") while it counts down.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

class DemoSystem : public engine::System {
 public:
  struct Step {
    std::string name;
    std::string tap;                 // object to tap (by name or '/' path), empty for none
    std::string dragFrom;            // object to drag from...
    engine::Vec2 dragBy{0, 0};       // ...by this many scene units
    std::string dragTo;              // ...or to this object, shown or not when the drag begins
    std::vector<engine::Vec2> path;  // a finger along these world points (down at the first, up at the last)
    int framesPerPoint = 6;          // frames from one point of the path to the next
    bool shotInStroke = false;       // the screenshot is taken just before the finger lifts
    double wait = 0.5;               // seconds after the action
    bool backKey = false;            // the system back key is pressed ("key": "back")
    bool shot = false;
    // A sum read off the screen: the labels of these objects are added, and the child of `among`
    // whose label reads the sum (or, with `right` false, one that does not) is tapped.
    std::vector<std::string> sumOf;
    std::string among;
    bool right = true;
    bool turn = false;  // the screen turns (its width and height swap) before the step's action
  };

  struct LayoutFault {
    std::string step;
    std::string shape;  // "1280x720"
    std::string text;   // the rule and the two objects
  };

  // `screenshots` empty: no pictures.
  DemoSystem(std::vector<Step> steps, std::filesystem::path screenshots);
  // Judges the layout at the end of every step; the pictures of faulty steps go to `pictures`.
  void EnableLayoutCheck(std::filesystem::path pictures);
  static std::vector<Step> ParseScript(const nlohmann::json& script);

  int Order() const override { return -10; }
  void Attach(engine::Engine& engine) override { engine_ = &engine; }
  void BeginFrame() override;
  void EndFrame() override;

  bool done() const { return index_ >= steps_.size() && pending_.empty() && !shotPending_ && !checkPending_; }
  int skipped() const { return skipped_; }
  // The name of the step playing now; empty before the first.
  const std::string& stepName() const { return shotName_; }
  const std::vector<std::string>& written() const { return written_; }
  const std::vector<LayoutFault>& layoutFaults() const { return layoutFaults_; }

 private:
  struct Touch {
    int64_t frame;
    int action;
    engine::Vec2 position;
  };
  static constexpr int kShotAction = -1;  // a pending entry that takes the screenshot instead of a touch
  // `hiddenToo`: an object that is not shown counts too (a target that appears once the step begins).
  bool ScreenPointOf(const std::string& name, engine::Vec2& out, bool hiddenToo = false) const;
  // The child of `s.among` to tap for the sum of `s.sumOf`'s labels; empty when not on the screen.
  std::string AnswerOf(const Step& s) const;
  void Begin(const Step& s);
  // Screen pixel of the close button of the full-screen ad on screen, when it can be tapped now.
  std::optional<engine::Vec2> FullScreenAdClosePoint() const;
  // True while a full-screen ad is up (the script waits); taps its close button once a second.
  bool HoldForFullScreenAd(double now);
  void Shoot(const std::string& name);
  // Takes a picture into `folder`; false when it could not be written.
  bool ShootInto(const std::filesystem::path& folder, const std::string& name);
  void CheckLayout(const std::string& step);

  engine::Engine* engine_ = nullptr;
  std::vector<Step> steps_;
  std::filesystem::path screenshots_;
  size_t index_ = 0;
  int64_t frame_ = 0;
  double waitUntil_ = 0;
  double nextCloseTap_ = 0;
  double stepWait_ = 0.5;         // the running step's wait
  double adSince_ = -1;           // when the full-screen ad on screen came up; -1: none
  std::set<std::string> adShot_;  // steps whose ad has its picture
  bool started_ = false;          // the game scene is up
  bool shotPending_ = false;
  bool shotNow_ = false;  // a stroke's screenshot is due in this frame
  std::string shotName_;
  std::vector<Touch> pending_;
  int skipped_ = 0;
  std::vector<std::string> written_;
  bool layoutCheck_ = false;
  bool checkPending_ = false;  // the running step is judged once it has settled
  std::filesystem::path layoutPictures_;
  std::vector<LayoutFault> layoutFaults_;
};
