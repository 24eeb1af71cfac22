// Animator: triggers, any-state and exit-time transitions, default transitions at a clip's end, curves
// driving transforms and colours, sprite swaps, events, cross-fades, speed, and controllers from JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_target.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// A stand-in renderer: records colour and sprite writes.
class FakeRenderer : public Component, public AnimTarget {
 public:
  // Reads the same field that the setter writes, so a clip driving only alpha can be seen to keep
  // the other three channels as they were.
  Color animColor() const override { return color; }
  void SetAnimColor(const Color& c) override { color = c; }
  // Appends instead of overwriting, so a test can tell a swap written once from one repeated every
  // frame.
  void SetAnimSprite(const std::string& path) override { sprites.push_back(path); }
  Color color = Color::White();
  std::vector<std::string> sprites;
};

// The length is passed in rather than taken from the keys, so a clip without curves still has an
// exact duration for its normalized time, its end and its events.
std::shared_ptr<AnimationClip> MakeClip(std::string name, std::vector<CurveBinding> curves, float length) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->curves = std::move(curves);
  clip->lengthOverride = length;
  return clip;
}

// Builds Figure > Head > EyeL with the Animator on Figure. Curve paths are relative to that
// object: "Head/EyeL" reaches the eye and an empty path means Figure itself.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    root_ = &engine_.scene().CreateObject("Figure");
    Transform& head = engine_.scene().CreateObject("Head", &root_->transform()).transform();
    eye_ = &engine_.scene().CreateObject("EyeL", &head).transform();
    anim_ = &root_->AddComponent<Animator>();
  }
  // Steps the engine n times by a fixed dt. At the default 0.1, ten frames are one second, which
  // the frame counts in these tests rely on.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine_.Step(dt);
  }

  // Idle (loop, 1 s) ⇄ Happy (0.5 s, back to Idle when it ends); Blink on "blink" at the end of an Idle loop.
  std::shared_ptr<AnimatorController> Figure() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Idle", MakeClip("Idle", {}, 1), true});
    // The last value names the state entered when the clip runs out, without a trigger. A state
    // that has none stays current after its end, as "Once" does in the events test.
    c->AddState({"Happy", MakeClip("Happy", {}, 0.5f), false, 1, "Idle"});
    c->AddState({"Blink", MakeClip("Blink", {}, 0.2f), false, 1, "Idle"});
    // An empty source state matches whichever state is current.
    c->AddTransition({"", "Happy", "Happy"});
    // The 1.0 is an exit time in clip lengths: the trigger alone is not enough, the current pass
    // through Idle must also reach its end.
    c->AddTransition({"Idle", "Blink", "blink", 1.0f});
    return c;
  }

  // Time moves only by the dt given to Step. The pointers below do not own anything: they point
  // into this engine's scene and are valid only while it holds those objects.
  Engine engine_{std::make_unique<ManualClock>()};
  GameObject* root_;
  Transform* eye_;
  Animator* anim_;
};

TEST_F(AnimatorTest, TriggerChangesStateAndANonLoopingClipReturnsByItsDefaultTransition) {
  anim_->SetController(Figure());
  EXPECT_TRUE(anim_->IsInState("Idle"));
  Frames(3);
  anim_->SetTrigger("Happy");
  // The frame that takes the transition enters Happy at time 0 and does not advance it. The next
  // four frames therefore bring it to 0.4 s of 0.5 s, which is 0.8, and the fifth reaches the end
  // and returns to Idle.
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Happy"));
  EXPECT_FALSE(anim_->IsTriggerSet("Happy")) << "a transition consumes its trigger";
  Frames(4);
  EXPECT_TRUE(anim_->IsInState("Happy"));
  EXPECT_NEAR(anim_->normalizedTime(), 0.8f, 1e-5f);
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Idle"));

  anim_->SetTrigger("Happy");
  // Reset before a frame has looked at the trigger, so no transition sees it and Idle stays.
  anim_->ResetTrigger("Happy");
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Idle"));
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheLoop) {
  anim_->SetController(Figure());
  Frames(3);
  anim_->SetTrigger("blink");
  Frames(6);  // 0.9 s into Idle
  EXPECT_TRUE(anim_->IsInState("Idle"));
  // A trigger that waits for an exit time stays set; it is consumed only when the transition is
  // taken.
  EXPECT_TRUE(anim_->IsTriggerSet("blink"));
  // The tenth frame brings Idle to 1.0 s, its exit time, and the change happens in that same
  // frame. Blink then starts at 0, so two frames use up its 0.2 s.
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Blink"));
  Frames(2);
  EXPECT_TRUE(anim_->IsInState("Idle"));
  // Set late in a later loop, it waits for that loop's end, not the first.
  Frames(13);  // 1.3 s into Idle
  anim_->SetTrigger("blink");
  // 1.3 s plus six frames is 1.9 s, still inside the second loop; the seventh reaches 2.0 s. If
  // the exit time counted only once, from entering the state, Blink would start on the first frame
  // after the trigger.
  Frames(6);
  EXPECT_TRUE(anim_->IsInState("Idle"));
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Blink"));
}

TEST_F(AnimatorTest, CurvesDriveChildTransformChannelsAtGivenTimes) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Look",
               MakeClip("Look",
                        {{"Head/EyeL", AnimChannel::PositionX, AnimationCurve::Line(0, 0, 1, 0.04f)},
                         {"Head/EyeL", AnimChannel::EulerZ, AnimationCurve::Line(0, 0, 1, 90)},
                         {"", AnimChannel::ScaleY, AnimationCurve({{0, 0.9f}, {0.5f, 0.92f}, {1, 0.9f}})}},
                        1),
               true});
  anim_->SetController(c);
  // Set after the controller, so y and z hold values that the clip does not know. An animator
  // writing whole vectors instead of single channels would lose them.
  eye_->SetLocalPosition({0, 0.3f, 2});
  // The rows fall at 0.25, 0.5, 0.75 and 1.25 s. The last wraps past the 1 s loop to 0.25 s and so
  // repeats the first row's values. A scaleY of -1 skips that check; only the middle key's 0.92 at
  // 0.5 s is compared.
  struct Row {
    int frames;  // of 0.25 s, since the last row
    float x, z, scaleY;
  } rows[] = {{1, 0.01f, 22.5f, -1}, {1, 0.02f, 45, 0.92f}, {1, 0.03f, 67.5f, -1}, {2, 0.01f, 22.5f, -1}};
  for (const Row& r : rows) {
    Frames(r.frames, 0.25);
    EXPECT_NEAR(eye_->localPosition().x, r.x, 1e-5f);
    EXPECT_FLOAT_EQ(eye_->localPosition().y, 0.3f) << "channels not in the clip are left alone";
    EXPECT_FLOAT_EQ(eye_->localPosition().z, 2);
    EXPECT_NEAR(eye_->localEulerAngles().z, r.z, 1e-3f);
    if (r.scaleY >= 0) {
      EXPECT_NEAR(root_->transform().localScale().y, r.scaleY, 1e-5f);
    }
    EXPECT_FLOAT_EQ(root_->transform().localScale().x, 1);
  }
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndHandlersMayChangeState) {
  auto once = MakeClip("Once", {}, 0.5f);
  int callbacks = 0;
  // "mid" carries both a name and a callback, and both must run: the name reaches the On handler
  // while the callback counts separately.
  once->events = {{0, "start", nullptr}, {0.3f, "mid", [&] { ++callbacks; }}, {0.5f, "end", nullptr}};
  auto loop = MakeClip("Loop", {}, 0.4f);
  loop->events = {{0.2f, "tick", nullptr}};
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Once", once});
  c->AddState({"Loop", loop, true});
  c->AddTransition({"", "Loop", "go"});

  std::vector<std::string> fired;
  // The name is captured by value because the loop variable is gone by the time a handler runs;
  // the pointer stays good since it refers to a string literal.
  for (const char* name : {"start", "mid", "end", "tick"})
    anim_->On(name, [&fired, name] { fired.push_back(name); });
  // A second handler for "end", beside the recording one above; registering it does not replace
  // the first.
  anim_->On("end", [this] { anim_->SetTrigger("go"); });
  // Handlers have to be registered before this call: the event at time 0 fires while the
  // controller is being set, before a frame is stepped.
  anim_->SetController(c);
  EXPECT_EQ(fired, (std::vector<std::string>{"start"}));
  Frames(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "mid"}));
  EXPECT_EQ(callbacks, 1);
  Frames(2);
  EXPECT_EQ(fired.back(), "end");
  EXPECT_TRUE(anim_->IsInState("Once")) << "a trigger set by a handler counts from the next frame";
  // This frame only enters Loop at time 0, so the ten frames further down cover exactly 1.0 s of
  // it.
  Frames(1);
  EXPECT_TRUE(anim_->IsInState("Loop"));
  fired.clear();
  Frames(10);  // 1.0 s of a 0.4 s loop: ticks at 0.2, 0.6, 1.0
  EXPECT_EQ(fired, (std::vector<std::string>(3, "tick")));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndReportsTheTransition) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState(
      {"Left", MakeClip("Left", {{"", AnimChannel::PositionX, AnimationCurve::Constant(-1)}}, 1), true});
  c->AddState({"Right",
               MakeClip("Right",
                        {{"", AnimChannel::PositionX, AnimationCurve::Constant(1)},
                         {"", AnimChannel::PositionY, AnimationCurve::Constant(2)}},
                        1),
               true});
  // No exit time is given, so the fade begins as soon as the trigger is seen and then lasts 0.4 s.
  c->AddTransition({"Left", "Right", "go", std::nullopt, 0.4f});
  anim_->SetController(c);
  Frames(1);
  anim_->SetTrigger("go");
  Frames(1);  // the fade starts
  EXPECT_TRUE(anim_->IsInTransition());
  // While a fade runs, the current state is still the source; the target shows only through
  // nextStateName.
  EXPECT_TRUE(anim_->IsInState("Left"));
  EXPECT_EQ(anim_->nextStateName(), "Right");
  Frames(1);  // 0.1 of 0.4 s
  // The weight is 0.1 / 0.4 = 0.25, so x is -1 · 0.75 + 1 · 0.25 = -0.5. Left has no y curve, so y
  // goes from the object's own 0 towards 2 and reads 2 · 0.25 = 0.5.
  EXPECT_NEAR(root_->transform().localPosition().x, -0.5f, 1e-5f);
  EXPECT_NEAR(root_->transform().localPosition().y, 0.5f, 1e-5f)
      << "a channel only the target drives fades in";
  // Three more frames complete the 0.4 s, after which Right is the current state and drives x
  // alone.
  Frames(3);
  EXPECT_FALSE(anim_->IsInTransition());
  EXPECT_TRUE(anim_->IsInState("Right"));
  EXPECT_FLOAT_EQ(root_->transform().localPosition().x, 1);
}

TEST_F(AnimatorTest, ColourChannelsAndSpriteSwapsGoThroughTheRendererBinding) {
  auto& eyeRenderer = eye_->gameObject().AddComponent<FakeRenderer>();
  auto clip = MakeClip("Fade", {{"Head/EyeL", AnimChannel::ColorA, AnimationCurve::Line(0, 1, 1, 0)}}, 1);
  clip->sprites = {{"Head/EyeL", {{0, "Sprite/Eye/Open"}, {0.5f, "Sprite/Eye/Closed"}}}};
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Fade", clip});
  eyeRenderer.color = Color(0.2f, 0.4f, 0.6f, 1);
  anim_->SetController(c);
  Frames(3);
  // Alpha runs from 1 to 0 over one second, so 0.3 s gives 0.7, while green keeps the value set
  // before the clip started.
  EXPECT_NEAR(eyeRenderer.color.a, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(eyeRenderer.color.g, 0.4f);
  // At 0.8 s the clip has shown the first sprite for several frames and is past the swap at 0.5 s,
  // yet only two writes may have been recorded.
  Frames(5);
  EXPECT_EQ(eyeRenderer.sprites, (std::vector<std::string>{"Sprite/Eye/Open", "Sprite/Eye/Closed"}))
      << "each swap is written once";

  testing_support::LogCapture log;
  // Head has no renderer, so this curve has nothing to write to. Three frames must give one log
  // line, not one per frame.
  auto bare = MakeClip("Bare", {{"Head", AnimChannel::ColorR, AnimationCurve::Constant(0)}}, 1);
  auto c2 = std::make_shared<AnimatorController>();
  c2->AddState({"Bare", bare});
  anim_->SetController(c2);
  Frames(3);
  EXPECT_EQ(log.Count("no renderer colour"), 1);
}

TEST_F(AnimatorTest, SpriteRenderersAreDrivenWithoutAnAdapter) {
  auto& sr = eye_->gameObject().AddComponent<SpriteRenderer>();
  sr.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  auto clip = MakeClip("Tint", {{"Head/EyeL", AnimChannel::ColorR, AnimationCurve::Line(0, 0, 1, 1)}}, 1);
  clip->sprites = {{"Head/EyeL", {{0, "Sprite/Intro/bow"}, {0.5f, "Sprite/Intro/scissors"}}}};
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Tint", clip});
  anim_->SetController(c);
  Frames(2);
  EXPECT_NEAR(sr.color().r, 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(sr.color().b, 0.5f);
  // Compares what the renderer holds with a fresh load of the same path, so it relies on Resources
  // giving equal results for equal paths.
  EXPECT_EQ(sr.sprite(), Resources::LoadSprite("Sprite/Intro/bow"));
  // Five frames land on the second key at 0.5 s: a sprite changes at its key's time, not after it.
  Frames(3);
  EXPECT_EQ(sr.sprite(), Resources::LoadSprite("Sprite/Intro/scissors"));
}

TEST_F(AnimatorTest, SpeedsScaleTheClipAndPlayJumps) {
  anim_->SetController(Figure());
  anim_->SetSpeed(2);
  // 0.2 s at speed 2 is 0.4 s of the one-second Idle clip.
  Frames(2);
  EXPECT_NEAR(anim_->normalizedTime(), 0.4f, 1e-5f);
  // The second argument is normalized: 0.5 of Happy's 0.5 s is 0.25 s. The jump takes effect at
  // once, without a frame, and the animator's speed of 2 still applies afterwards.
  EXPECT_TRUE(anim_->Play("Happy", 0.5f));
  EXPECT_NEAR(anim_->normalizedTime(), 0.5f, 1e-5f);
  Frames(1);  // 0.25 + 0.2 s of 0.5 s
  EXPECT_NEAR(anim_->normalizedTime(), 0.9f, 1e-5f);
  testing_support::LogCapture log;
  EXPECT_FALSE(anim_->Play("Nope"));
  // No transition uses this trigger name. Setting it twice may log only once, so a caller doing it
  // every frame does not flood the log.
  anim_->SetTrigger("Hapy");
  anim_->SetTrigger("Hapy");
  EXPECT_EQ(log.Count("no state 'Nope'"), 1);
  EXPECT_EQ(log.Count("trigger 'Hapy'"), 1);
}

TEST_F(AnimatorTest, ControllerFromJsonPlaysLikeOneBuiltInCode) {
  // Wave gives no length, so its last key at 0.5 s sets it, and its curve has no path, so it turns
  // the root. The "*" source means the same as the empty one used in code.
  const char* text = R"({
    "defaultState": "Idle",
    "clips": {
      "Idle": { "length": 1, "curves": [ { "path": "Head/EyeL", "channel": "positionX", "interpolation": "linear",
                                           "keys": [[0, 0], [1, 1]] } ] },
      "Wave": { "curves": [ { "channel": "eulerZ", "keys": [[0, 0], [0.5, 30]] } ],
                "events": [ { "time": 0.5, "name": "waved" } ] }
    },
    "states": [ { "name": "Idle", "clip": "Idle", "loop": true },
                { "name": "Wave", "clip": "Wave", "next": "Idle", "speed": 0.5 } ],
    "transitions": [ { "from": "*", "to": "Wave", "trigger": "Waving" } ]
  })";
  auto c = AnimatorController::FromJson(text, "test.json");
  ASSERT_EQ(c->states().size(), 2u);
  anim_->SetController(c);
  int waved = 0;
  anim_->On("waved", [&] { ++waved; });
  Frames(5);
  EXPECT_NEAR(eye_->localPosition().x, 0.5f, 1e-5f);
  anim_->SetTrigger("Waving");
  Frames(6);  // entered, then 0.5 s at half speed: halfway
  EXPECT_TRUE(anim_->IsInState("Wave"));
  EXPECT_NEAR(root_->transform().localEulerAngles().z, 15, 1e-3f);
  // Five more frames at half speed bring Wave to 0.5 s. Its event at the clip's very end still
  // fires before the state gives way to Idle.
  Frames(5);
  EXPECT_EQ(waved, 1);
  EXPECT_TRUE(anim_->IsInState("Idle"));
}

TEST(AnimatorJson, BadEntriesAreSkippedWithALineNamingTheField) {
  // The counts tell what survives a bad entry. A state with an unknown clip or a bad loop value is
  // kept, one without a name is dropped; a transition to an unknown state is dropped, one with a
  // bad duration is kept.
  struct Case {
    const char* text;
    const char* field;
    size_t states, transitions;
  } cases[] = {
      {"[1, 2]", "not a JSON object", 0, 0},
      {"{ broken", "not a JSON object", 0, 0},
      {R"({"states": [{"name": "A", "clip": "Missing"}]})", "states[0].clip", 1, 0},
      {R"({"states": [{"clip": "X"}, {"name": "B"}]})", "states[0].name", 1, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "Z", "trigger": "t"}]})", "transitions[0].to", 1,
       0},
      {R"({"clips": {"C": {"curves": [{"channel": "wobble", "keys": []}]}}, "states": [{"name": "A", "clip": "C"}]})",
       "clips.C.curves[0].channel", 1, 0},
      {R"({"clips": {"C": {"curves": [{"channel": "scaleX", "keys": [[0, 1], [2]]}]}}})",
       "clips.C.curves[0].keys[1]", 0, 0},
      {R"({"states": [{"name": "A", "loop": "yes", "next": "Q"}]})", "states[0].loop", 1, 0},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "duration": "long"}]})",
       "transitions[0].duration", 1, 1},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    auto controller = AnimatorController::FromJson(c.text, "bad.json");
    EXPECT_EQ(log.Count(c.field), 1) << c.text;
    // Only requires that each logged line names the source, not that there is a single line, as
    // one input may hold more than one bad field.
    EXPECT_EQ(log.Count("bad.json"), static_cast<int>(log.lines().size())) << "every line names the source";
    EXPECT_EQ(controller->states().size(), c.states) << c.text;
    EXPECT_EQ(controller->transitions().size(), c.transitions) << c.text;
  }
}

}  // namespace
