// The client figure: its triggers, the eyes following a finger, blinking, the walk-in, the chair, the
// face restored from a saved look, placements, bad client data, and a picture of every client.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_figure_scene.h"
#include "game/shell/game_random.h"
#include "game/shell/touch_controller.h"
#include "support/headless.h"
#include "support/log_capture.h"

using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// The function-local static reads the file on the first call only, so the tests share one parsed
// copy and must not change it. A read that yields nothing leaves an empty object.
const json& Clients() {
  static const json clients = engine::Resources::ReadJson("data/clients.json").value_or(json::object());
  return clients;
}

// Each test gets its own engine, scene and figure, but C_Character::ms_links is static and
// outlives them. It is therefore cleared both before and after a test, so that a callback set by
// one test cannot reach the next.
class FigureTest : public ::testing::Test {
 protected:
  // 400 x 400 pixels: 200 pixels per scene unit, the camera at the origin.
  FigureTest() : h_(400, 400) {
    h_.engine().EmplaceSystem<engine::Input>();
    // Seeding anew for each test keeps the GameRandom draws independent of which tests ran before.
    GameRandom::Seed(7);
    C_Character::ms_links = {};
    salon_ = &h_.scene().CreateObject("Salon");
    // The Salon sits at y -0.5 and its placement adds 0.5, so a figure placed there has its origin
    // at world (0, 0), the centre of the picture.
    salon_->transform().SetPosition({0, -0.5f, 0});
    frame_ = &h_.scene().CreateObject("FrameRight");
  }
  // The tests put lambdas in ms_links that capture their own locals by reference, which are gone
  // by the time this runs.
  ~FigureTest() override { C_Character::ms_links = {}; }

  // Builds client `id`, an index into the clients array, with two placements. Their order matters:
  // f_SetParent(0) means the Salon and f_SetParent(1) the frame. The lash styles are gathered from
  // all the clients, not just from this one.
  S_FigureBuild Build(int id, E_FigurePose pose = E_FigurePose::salon) {
    S_FigureOptions o;
    o.pose = pose;
    o.placements = {{salon_, {0, 0.5f, 0}, 0.8f}, {frame_, {0.3f, 0.1f, 0}, 0.6f}};
    o.lashStyles = LashStyleSprites(Clients()["clients"]);
    return BuildCharacterFigure(h_.scene(), Clients()["clients"][static_cast<size_t>(id)], o);
  }
  // Only for the salon pose: a standing figure has a null `character`, which this would
  // dereference.
  C_Character& Salon(int id = 0) { return *Build(id).character; }

  // The screen pixel of a world point.
  Vec2 Screen(Vec3 world) {
    // The depth is dropped, as a touch needs only the pixel.
    Vec3 s = h_.camera().WorldToScreen(world);
    return {s.x, s.y};
  }
  // Runs whole frames at 60 a second. The added 0.5 rounds to the nearest frame, so that a product
  // falling just under a whole number does not lose one: 0.25 s gives 15 steps and 0.3 s gives 18.
  void Seconds(double s) { h_.Step(static_cast<int>(s * 60 + 0.5)); }

  testing_support::Headless h_;
  engine::GameObject* salon_ = nullptr;
  engine::GameObject* frame_ = nullptr;
};

// Goes from each state straight to the next without a return to Idle, so every trigger also has to
// work while another animation plays.
TEST_F(FigureTest, EveryTriggerMovesTheAnimatorIntoItsState) {
  C_Character& c = Salon();
  // The cast relies on the E_Animation values running from 0 to kAnimationCount - 1 without gaps.
  for (int i = 0; i < kAnimationCount; ++i) {
    const auto e = static_cast<E_Animation>(i);
    c.f_SetAnimation(e);
    Seconds(0.25);  // past the 0.15 s cross-fade, inside every clip
    EXPECT_TRUE(c.ma_anim->IsInState(AnimationName(e)))
        << AnimationName(e) << " gave " << c.ma_anim->currentStateName();
  }
  // Reactions go back to Idle by themselves; photo poses hold until Idle is asked for.
  c.f_SetAnimation(E_Animation::Happy);
  Seconds(2.5);
  EXPECT_TRUE(c.ma_anim->IsInState("Idle"));
}

// Follows one figure through hiding and showing, since f_WorkKiss depends both on whether it is
// visible and on what its animator is doing.
TEST_F(FigureTest, HiddenFigureIgnoresTriggersAndRefusesKisses) {
  C_Character& c = Salon();
  EXPECT_TRUE(c.f_WorkKiss());
  c.f_Init(false);
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_EQ(c.ma_anim->controller(), c.ma_controller[1]);
  // The trigger must not even be stored: one left set would wait in the animator and start a stale
  // reaction once the figure is shown again.
  c.f_SetAnimation(E_Animation::Happy);
  EXPECT_FALSE(c.ma_anim->IsTriggerSet("Happy"));
  EXPECT_FALSE(c.f_WorkKiss());

  c.f_Init(true);
  c.f_SetAnimation(E_Animation::Kissing);
  // One step starts the 0.15 s cross-fade, about 9 frames, without ending it. The 0.3 s further
  // down adds 18 frames, which is past the fade but still inside the reaction.
  h_.Step();
  EXPECT_TRUE(c.f_WorkKiss()) << "true while the fade into a reaction runs";
  Seconds(0.3);
  EXPECT_FALSE(c.f_WorkKiss()) << "false while the reaction plays";
}

// Holds a finger in three diagonal directions and checks the pupils on the way out, at rest on the
// edge of their reach, and after the work stops.
TEST_F(FigureTest, EyesFollowTheFingerWithinTheirReach) {
  C_Character& c = Salon();
  // Starts the walk-in. The eyes are tested after it has ended, so that the figure is still while
  // they follow.
  c.f_SetActiv(false, true);
  Seconds(1.5);  // walked in
  C_CharacterHeadAndPupil& eyes = *c.c_headAndPupil;
  eyes.m_blinkMin = eyes.m_blinkMax = 100;  // no blink in the way
  const float reach = c.m_pupilTravel;
  ASSERT_GT(reach, 0);

  struct Case {
    Vec3 finger;
    float sx, sy;  // expected signs of the look
  };
  // The finger lies far outside the face each time, so the pupil should end at the full length of
  // its reach. The signs say which way it looks.
  for (Case k :
       {Case{{1.5f, 0.9f, 0}, 1, 1}, Case{{-1.5f, -0.9f, 0}, -1, -1}, Case{{-1.5f, 0.9f, 0}, -1, 1}}) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, Screen(k.finger));
    c.f_SetWorkInstrument(true, E_Instrument::combo);
    // Two seconds of frames give the pupil time to arrive. The length is checked on each of them,
    // so an overshoot on the way fails too, not just a wrong end position.
    for (int f = 0; f < 120; ++f) {
      h_.Step();
      c.f_WorkInstrument();  // as the instrument does on every drag
      // The local position is the offset from the pupil's rest point, so its length compares
      // directly with the reach.
      const Vec3 lead = eyes.c_pupil[0]->transform().localPosition();
      ASSERT_LE(std::hypot(lead.x, lead.y), reach + 1e-5f) << "frame " << f;
    }
    const Vec3 lead = eyes.c_pupil[0]->transform().localPosition();
    const Vec3 follow = eyes.c_pupil[1]->transform().localPosition();
    // Multiplying by the expected sign lets one comparison serve both sides: a look to the left
    // has a negative x and sx is -1. The sideways part must exceed a quarter of the reach, while
    // the vertical part needs only the right sign.
    EXPECT_GT(lead.x * k.sx, 0.5f * reach * 0.5f) << k.finger.x;
    EXPECT_GT(lead.y * k.sy, 0) << k.finger.y;
    EXPECT_NEAR(std::hypot(lead.x, lead.y), reach, 1e-4f) << "held at the edge of its reach";
    // Both pupils must carry the same offset, or the eyes would squint.
    EXPECT_FLOAT_EQ(follow.x, lead.x);
    EXPECT_FLOAT_EQ(follow.y, lead.y);
    engine::Input::InjectTouch(0, engine::TouchAction::Up, Screen(k.finger));

    // No frame runs between this call and the checks, so the pupils have to be centred at once and
    // not drift back.
    c.f_SetWorkInstrument(false, E_Instrument::combo);
    EXPECT_EQ(eyes.c_pupil[0]->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(eyes.c_pupil[1]->transform().localPosition(), Vec3(0, 0, 0));
    // Centred means on the eye white of its own eye.
    for (int i = 0; i < 2; ++i) {
      // A local offset of zero proves nothing about where the pupil's parent sits, so the world
      // positions of the iris and the eye white are compared as well.
      const Vec3 white =
          c.transform()
              .Find(i == 0 ? "Pose/Head/Eyes/Open/eye_white_L" : "Pose/Head/Eyes/Open/eye_white_R")
              ->position();
      const Vec3 iris = eyes.c_pupil[static_cast<size_t>(i)]->ms_bg->transform().position();
      EXPECT_NEAR(iris.x, white.x, 1e-4f) << i;
      EXPECT_NEAR(iris.y, white.y, 1e-4f) << i;
    }
  }
  // Without the work flag the eyes stay put.
  c.f_WorkInstrument();
  EXPECT_EQ(eyes.c_pupil[0]->transform().localPosition(), Vec3(0, 0, 0));
}

// Measures a blink in frames. With the shortest and longest wait both at 0.5 s the random interval
// has a single outcome, so the frame numbers can be predicted.
TEST_F(FigureTest, BlinkClosesAndReopensTheLids) {
  C_Character& c = Salon();
  C_CharacterHeadAndPupil& eyes = *c.c_headAndPupil;
  // Restart the blinking with a fixed interval.
  eyes.m_blinkMin = eyes.m_blinkMax = 0.5f;
  // Switching the component off and on starts its blinking over, so the frame count below begins
  // together with the new wait.
  eyes.SetEnabled(false);
  eyes.SetEnabled(true);
  ASSERT_TRUE(eyes.eyesOpen());
  int closedAt = -1, openedAt = -1;
  // Stops at the first reopening. 90 frames leave ample room for a wait of 30 and a closure of
  // about 7, and -1 still marks an event that never came.
  for (int f = 0; f < 90 && openedAt < 0; ++f) {
    h_.Step();
    if (closedAt < 0 && !eyes.eyesOpen()) closedAt = f;
    if (closedAt >= 0 && eyes.eyesOpen()) openedAt = f;
  }
  ASSERT_GE(closedAt, 0) << "never closed";
  // 0.5 s at 60 frames a second is frame 30, with two frames of tolerance for where the wait
  // begins and ends.
  EXPECT_NEAR(closedAt, 30, 2);
  ASSERT_GE(openedAt, 0) << "never reopened";
  // The lids stay shut for 0.12 s, which is 7.2 frames.
  EXPECT_NEAR(openedAt - closedAt, 0.12 * 60, 2);
  // Open and closed eyes are separate objects, so both are checked: exactly one of them may be
  // active.
  EXPECT_TRUE(eyes.mg_eyesOpen->activeSelf());
  EXPECT_FALSE(eyes.mg_eyesClose->activeSelf());
}

// Samples the entry at 0, 0.5, 1.1 and 1.4 seconds: at the start, on the way, arrived but not yet
// settled, and finished.
TEST_F(FigureTest, EntryWalksInAndEnablesTouchAtItsEnd) {
  auto& touch = h_.scene().CreateObject("Touch").AddComponent<C_TouchController>();
  // Touch starts switched off, so finding it on at the end shows that the entry did it.
  touch.m_clik = false;
  int backgroundReactions = 0;
  // The comparison adds 1 for a call with id 0 and 0 for any other id, so the count at the end
  // covers only the former.
  C_Character::ms_links.f_ReactMuveBG = [&](int id) { backgroundReactions += id == 0; };
  C_Character& c = Salon(2);
  // Hidden first, so that f_SetActiv has to show the figure itself.
  c.f_Init(false);

  c.f_SetActiv(false, true);
  EXPECT_TRUE(c.gameObject().activeSelf());
  EXPECT_EQ(c.transform().parent(), &salon_->transform());
  // The walk starts 2 units to the left of the placement, whose x is 0. This is read before any
  // frame has run.
  EXPECT_NEAR(c.transform().localPosition().x, -2, 0.05f);
  Seconds(0.5);
  EXPECT_GT(c.transform().localPosition().x, -2);
  EXPECT_LT(c.transform().localPosition().x, 0);
  EXPECT_FALSE(touch.m_clik);
  Seconds(0.6);  // walked; now settling into the chair
  // The position is already exactly that of the placement while touch is still off, so arriving
  // alone must not let the player in.
  EXPECT_FLOAT_EQ(c.transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(c.transform().localPosition().y, 0.5f);
  EXPECT_FALSE(touch.m_clik);
  Seconds(0.3);
  EXPECT_TRUE(touch.m_clik);
  EXPECT_EQ(backgroundReactions, 1);
  // The scale comes from the Salon placement, not from the walk.
  EXPECT_FLOAT_EQ(c.transform().localScale().x, 0.8f);
}

// The reaction is drawn at random, so the test asks again until the dress reaction comes up and
// then measures the order and spacing of its two states.
TEST_F(FigureTest, DressReactionPlaysWearingThenWondering) {
  C_Character& c = Salon();
  int wearingAt = -1, wonderingAt = -1;
  // At one chance in three, 40 tries all miss about once in ten million seeds.
  for (int tries = 0; tries < 40 && wearingAt < 0; ++tries) {
    // Going back to Idle keeps the reaction of the last try out of the frames measured next.
    c.f_SetAnimation(E_Animation::Idle);
    Seconds(0.3);
    c.f_RandomWondering(true);  // a third of the time: Wearing, then Wondering
    // Both marks are cleared for each try, so a Wearing from one try cannot be paired with a
    // Wondering from another.
    wearingAt = wonderingAt = -1;
    // 150 frames are 2.5 s, enough for Wearing to play and Wondering to follow.
    for (int f = 0; f < 150; ++f) {
      h_.Step();
      if (wearingAt < 0 && c.ma_anim->IsInState("Wearing")) wearingAt = f;
      if (wearingAt >= 0 && wonderingAt < 0 && c.ma_anim->IsInState("Wondering")) wonderingAt = f;
    }
  }
  ASSERT_GE(wearingAt, 0) << "never chose the dress reaction";
  ASSERT_GE(wonderingAt, 0) << "Wondering never followed Wearing";
  // 36 frames are 0.6 s. Firing both triggers together would cut Wearing short and give a much
  // smaller gap.
  EXPECT_GE(wonderingAt - wearingAt, 36) << "Wearing plays most of its clip before Wondering";
  // While set up, reactions are suppressed.
  c.m_start = true;
  c.f_SetAnimation(E_Animation::Idle);
  Seconds(0.3);
  c.f_RandomWondering(true);
  // Checked before any step, because the animator uses up a trigger when it acts on it.
  EXPECT_FALSE(c.ma_anim->IsTriggerSet("Kissing") || c.ma_anim->IsTriggerSet("Wearing"));
}

// No frame runs in this test: it looks at the triggers themselves, which stay set until they are
// reset by hand.
TEST_F(FigureTest, WorkInstrumentTriggersItsAnimationOncePerStroke) {
  C_Character& c = Salon();
  struct Case {
    E_Instrument instrument;
    const char* trigger;  // nullptr: no work animation
  };
  // The instruments listed with nullptr still count as working, so m_workInstrument turns true for
  // them as well. They just start no animation.
  const Case cases[] = {
      {E_Instrument::shampoo, "WorkInstrument_1"},
      {E_Instrument::shampoo_grow, "WorkInstrument_1"},
      {E_Instrument::spray, "WorkInstrument_1"},
      {E_Instrument::hairdryer, "WorkInstrument_0"},
      {E_Instrument::towel, "WorkInstrument_0"},
      {E_Instrument::combo, "WorkInstrument_0"},
      {E_Instrument::scissors, "WorkInstrument_0"},
      {E_Instrument::hair_iron_0, "WorkInstrument_0"},
      {E_Instrument::hair_iron_1, "WorkInstrument_0"},
      {E_Instrument::hair_iron_2, "WorkInstrument_0"},
      {E_Instrument::shower, nullptr},
      {E_Instrument::hair_iron_3, nullptr},
      {E_Instrument::hair_iron_4, nullptr},
      {E_Instrument::sprayGradient, nullptr},
  };
  for (const Case& k : cases) {
    c.f_SetWorkInstrument(true, k.instrument);
    EXPECT_TRUE(c.m_workInstrument);
    // Both triggers are checked for each instrument, so one that sets the wrong trigger, or both,
    // fails. The test of k.trigger comes first because building a std::string from nullptr is
    // undefined.
    for (const char* t : {"WorkInstrument_0", "WorkInstrument_1"})
      EXPECT_EQ(c.ma_anim->IsTriggerSet(t), k.trigger && std::string(k.trigger) == t)
          << static_cast<int>(k.instrument) << " " << t;
    // Cleared by hand, so that a trigger found after the second call can only have come from that
    // call.
    c.ma_anim->ResetTrigger("WorkInstrument_0");
    c.ma_anim->ResetTrigger("WorkInstrument_1");
    c.f_SetWorkInstrument(true, k.instrument);  // ignored until a stop came
    EXPECT_FALSE(c.ma_anim->IsTriggerSet("WorkInstrument_0") || c.ma_anim->IsTriggerSet("WorkInstrument_1"));
    c.f_SetWorkInstrument(false, k.instrument);
    EXPECT_FALSE(c.m_workInstrument);
    EXPECT_TRUE(c.ma_anim->IsTriggerSet("Idle"));
    // Without this the next instrument would find Idle already set and its own stop would not be
    // tested.
    c.ma_anim->ResetTrigger("Idle");
  }
}

// Positions 0, 1, 2 and 4 are checked by height and scale, and position 3 by the photo pose that
// follows it after a delay.
TEST_F(FigureTest, ChairMovesTheFigureAndPosesForThePhoto) {
  C_Character& c = Salon();
  struct Case {
    int position;
    float y, scale;
  };
  // Position 0 has the height and scale the figure is built with, so it comes after position 1,
  // when there is a real move to make.
  for (Case k :
       {Case{1, 0.35f, 1}, Case{0, 0.5f, 0.8f}, Case{2, C_Character::kDressY, C_Character::kDressScale},
        Case{4, C_Character::kMirrorY, C_Character::kMirrorScale}}) {
    c.f_Muve(k.position);
    // 0.4 s is 24 frames, enough for the move to end, so the values are compared with the target
    // itself.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(c.transform().localPosition().y, k.y) << k.position;
    EXPECT_FLOAT_EQ(c.transform().localScale().x, k.scale) << k.position;
  }
  c.f_Muve(3);
  Seconds(1.0);
  // After one second the photo pose must not have been asked for yet. It has to come within the
  // next one.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(c.ma_anim->IsTriggerSet("Photo_" + std::to_string(i)));
  Seconds(1.0);
  // During a cross-fade the current state is still the old one, so the state being faded to is
  // read instead.
  const std::string state =
      c.ma_anim->IsInTransition() ? c.ma_anim->nextStateName() : c.ma_anim->currentStateName();
  // Searching backwards from position 0 can match only at the start, so this accepts any state
  // whose name begins with Photo_.
  EXPECT_EQ(state.rfind("Photo_", 0), 0u) << state;
}

// Restores a face that differs from the start look in two colours and the lashes, then checks that
// only the colours went through the link and that a new entry undoes them all.
TEST_F(FigureTest, SavedFaceIsRestoredThroughTheColourRecords) {
  C_Character& c = Salon(1);
  std::vector<int> recorded;
  // Notes the parts in the order they come and applies the tint itself, which lets the checks
  // below follow a colour from the saved face to the sprite.
  C_Character::ms_links.f_setStartCharacter = [&](E_FacePart part, const engine::Color& color,
                                                  C_Character& f) {
    recorded.push_back(static_cast<int>(part));
    f.f_TintPart(part, color);
  };
  S_CharacterFace saved = c.s_startFace;
  saved.m_colorLipstick = engine::Color::FromHex("#e0457b");
  saved.m_colorPupil = engine::Color::FromHex("#3fa0e0");
  // The remainder keeps the style within 0 to 2 and always different from the start: 0 gives 1,
  // and 2 gives 0.
  saved.m_idYelashes = (c.s_startFace.m_idYelashes + 1) % 3;
  C_Character::ms_links.f_getSavedFace = [&](int id) -> std::optional<S_CharacterFace> {
    // Only client 1 has a saved face. An empty optional stands for a client without one.
    return id == 1 ? std::optional(saved) : std::nullopt;
  };

  c.f_SetStart(1, false);
  // Two colours were changed, so two parts arrive. The lashes changed too but are a style, not a
  // colour, and leave no entry.
  EXPECT_EQ(recorded, (std::vector<int>{0, 5}))
      << "only colours that differ from the start go to the records";
  EXPECT_EQ(c.c_lips->ms_lips[0]->color(), saved.m_colorLipstick);
  EXPECT_EQ(c.c_headAndPupil->c_pupil[1]->ms_bg->color(), saved.m_colorPupil);
  // The brow colour was left alone in the copy, so it has to stay at the start colour.
  EXPECT_EQ(c.c_brow->ms_brow_1->color(), c.s_startFace.m_colorBrow);
  EXPECT_EQ(c.c_yelashes->m_idShown, saved.m_idYelashes);
  EXPECT_TRUE(c.c_yelashes->mg_yelashes[static_cast<size_t>(saved.m_idYelashes)]->activeSelf());
  EXPECT_FALSE(c.c_yelashes->mg_yelashes[static_cast<size_t>(c.s_startFace.m_idYelashes)]->activeSelf());

  // A fresh entry puts the start look back without touching the records.
  recorded.clear();
  // The entry must not report the start colours, or showing the client would overwrite what the
  // player had chosen.
  c.f_SetActiv(false, true);
  EXPECT_TRUE(recorded.empty());
  EXPECT_EQ(c.c_lips->ms_lips[0]->color(), c.s_startFace.m_colorLipstick);
  EXPECT_EQ(c.c_yelashes->m_idShown, c.s_startFace.m_idYelashes);
}

// Placements take effect at once, so no frames are stepped between the calls and the checks.
TEST_F(FigureTest, PlacementsMoveTheFigureAndSetItsMask) {
  C_Character& c = Salon();
  c.f_SetParent(1);
  EXPECT_EQ(c.transform().parent(), &frame_->transform());
  EXPECT_EQ(c.transform().localPosition(), Vec3(0.3f, 0.1f, 0));
  // The placement's single scale goes to x and y, while z stays 1.
  EXPECT_EQ(c.transform().localScale(), Vec3(0.6f, 0.6f, 1));
  ASSERT_FALSE(c.ms_maskActivSR.empty());
  // In the frame the sprites may be drawn only inside the mask. Back in the Salon this must be
  // undone, or the figure would vanish where there is no mask.
  for (const SpriteRef& sr : c.ms_maskActivSR)
    EXPECT_EQ(sr->maskInteraction(), engine::MaskInteraction::VisibleInsideMask);
  c.f_SetParent(0);
  EXPECT_EQ(c.transform().parent(), &salon_->transform());
  EXPECT_EQ(c.ms_maskActivSR[0]->maskInteraction(), engine::MaskInteraction::None);

  testing_support::LogCapture log;
  // There are placements 0 and 1 only. A number past them is logged once and leaves the figure
  // under its present parent.
  c.f_SetParent(5);
  EXPECT_EQ(c.transform().parent(), &salon_->transform());
  EXPECT_EQ(log.Count("no placement 5"), 1);
}

// Three presses tell the conditions apart: on the figure, beside it, and on the figure with its
// collider switched off. Only the first may close the scaler.
TEST_F(FigureTest, PressOnTheFigureClosesTheItemScaler) {
  C_Character& c = Salon();
  int closed = 0;
  C_Character::ms_links.f_closeItemsScaler = [&] { ++closed; };
  const Vec3 face = c.transform().Find("Pose/Head")->position();
  struct Case {
    Vec3 at;
    bool collider;
    int expected;
  };
  for (Case k : {Case{face, true, 1}, Case{{1.8f, 0.9f, 0}, true, 0}, Case{face, false, 0}}) {
    // The link keeps counting across the cases, so each one starts from zero.
    closed = 0;
    c.f_OnOffCollider(k.collider);
    engine::Input::InjectTouch(0, engine::TouchAction::Down, Screen(k.at));
    h_.Step();
    engine::Input::InjectTouch(0, engine::TouchAction::Up, Screen(k.at));
    // The release gets its own frames, so the next case begins with no finger down.
    h_.Step(2);
    EXPECT_EQ(closed, k.expected) << k.at.x << " collider " << k.collider;
  }
}

// The standing pose gives a figure without the salon behaviour: `figure` is set, `character` is
// null, and body_stand takes the place of body.
TEST_F(FigureTest, StandingFigureIsABaseFigure) {
  S_FigureBuild b = Build(4, E_FigurePose::stand);
  EXPECT_EQ(b.character, nullptr);
  ASSERT_NE(b.figure, nullptr);
  EXPECT_NE(b.figure->transform().Find("Pose/body_stand"), nullptr);
  EXPECT_EQ(b.figure->transform().Find("Pose/body"), nullptr);
  b.figure->f_SetAnimation(E_Animation::Waving);
  Seconds(0.25);
  EXPECT_TRUE(b.figure->ma_anim->IsInState("Waving"));
  // The hair's anchor and its two depths' orders around the face.
  ASSERT_NE(b.strands, nullptr);
  EXPECT_EQ(b.strands->parent(), b.head);
  // The strands are drawn at two depths, and the lower order at index 1 puts those behind the ones
  // at index 0.
  EXPECT_LT(b.m_strandOrder[1], b.m_strandOrder[0]);
}

// Bad data must cost only the part it describes. The figure is still built, and the calls that
// would use the missing parts have to cope without them.
TEST_F(FigureTest, BrokenClientEntryDrawsWhatItHasAndLogs) {
  // A copy, so that the damage does not reach the shared client list.
  json client = Clients()["clients"][0];
  client["parts"].erase("lips");
  client["parts"]["nose"]["sprite"] = "no_such_nose";
  client["parts"]["brow"].erase("right");
  client["eyes"] = "wide";
  client["start_colours"]["iris"] = 12;
  testing_support::LogCapture log;
  S_FigureBuild b = BuildCharacterFigure(h_.scene(), client, {});
  ASSERT_NE(b.character, nullptr);
  C_Character& c = *b.character;
  // Five entries were spoiled: one part missing, one unknown sprite, one brow side missing, and
  // two values of the wrong type. Each should leave at least one line in the log.
  EXPECT_GE(log.Count("client 0"), 5) << "each gap named";
  EXPECT_TRUE(c.c_lips->ms_lips.empty());
  EXPECT_EQ(c.transform().Find("Pose/Head/nose"), nullptr);
  EXPECT_NE(c.transform().Find("Pose/Head/brow_L"), nullptr);
  c.f_SetActiv(false, true);
  // The lips have no sprites here, so tinting them has to do nothing rather than reach for the
  // first one.
  c.f_SetLipstick(engine::Color::FromHex("#e0457b"));
  c.f_SetWorkInstrument(true, E_Instrument::towel);
  c.f_WorkInstrument();
  Seconds(2);

  // None of these three holds any client data. A figure with a character must come back even so,
  // as the calls below use it directly.
  for (const json& bad : {json(nullptr), json::array(), json::object()}) {
    S_FigureBuild e = BuildCharacterFigure(h_.scene(), bad, {});
    ASSERT_NE(e.figure, nullptr);
    e.character->f_SetActiv(false, false);
    e.character->f_SetYelashes(3);
  }
  // Runs the entry and the per-frame updates of the empty figures, where a part that was never
  // built would be used.
  Seconds(2);
}

// Saves four pictures for each client to look at. The automatic checks are only that the files are
// written and that the head is not background.
TEST(FigurePicture, EveryClientInTheSalon) {
  const std::filesystem::path out =
      std::filesystem::path(SALON_TEST_FIXTURES_DIR).parent_path().parent_path() / "out" / "figure";
  std::filesystem::create_directories(out);
  const json& clients = Clients()["clients"];
  // The loops below use the ids 0 to 5 directly, so a different number of clients has to stop the
  // test here.
  ASSERT_EQ(clients.size(), 6u);
  testing_support::Headless shot(600, 600);
  shot.camera().SetBackgroundColor(engine::Color::FromHex("#fff4e6"));
  engine::GameObject& chair = shot.scene().CreateObject("Salon");
  chair.transform().SetPosition({0, -0.3f, 0});
  for (int id = 0; id < 6; ++id) {
    S_FigureOptions o;
    o.placements = {{&chair, {0, 0.5f, 0}, 0.8f}};
    o.lashStyles = LashStyleSprites(clients);
    C_Character& c = *BuildCharacterFigure(shot.scene(), clients[static_cast<size_t>(id)], o).character;
    c.f_SetActiv(false, true);
    // 120 frames are two seconds, long enough for the walk-in to finish before the picture is
    // taken.
    shot.Step(120);
    c.f_SetAnimation(E_Animation::Idle);
    // A wait of 100 s keeps a blink from falling into the picture, and the eyes are opened in case
    // one is under way.
    c.c_headAndPupil->m_blinkMin = c.c_headAndPupil->m_blinkMax = 100;
    c.c_headAndPupil->f_OpenEyes(true);
    shot.Step(30);
    const engine::Image img = shot.Frame();
    EXPECT_TRUE(engine::SavePng(img, out / ("client_" + std::to_string(id) + ".png")));
    // The face is drawn where the head sits: not the background colour.
    const Vec3 head = c.transform().Find("Pose/Head")->position();
    const Vec3 px = shot.camera().WorldToScreen(head);
    // The background #fff4e6 written as bytes: 255, 244, 230, fully opaque.
    EXPECT_FALSE(
        testing_support::Near(img.At(static_cast<int>(px.x), static_cast<int>(px.y)), {255, 244, 230, 255}))
        << id;
    // The blink and a look to the side, to look at.
    c.c_headAndPupil->f_OpenEyes(false);
    shot.Step();
    EXPECT_TRUE(engine::SavePng(shot.Frame(), out / ("client_" + std::to_string(id) + "_blink.png")));
    c.c_headAndPupil->f_OpenEyes(true);
    // Moves the pupils directly by their full reach to the right, without a finger or an
    // instrument.
    for (auto& pupil : c.c_headAndPupil->c_pupil) pupil->f_WorkInstrument({c.m_pupilTravel, 0});
    shot.Step();
    EXPECT_TRUE(engine::SavePng(shot.Frame(), out / ("client_" + std::to_string(id) + "_look.png")));
    shot.scene().Destroy(c.gameObject());
    // A step lets the destroyed figure go before the next one is built in the same place.
    shot.Step();

    // The standing figure of the start stage.
    S_FigureOptions so;
    so.pose = E_FigurePose::stand;
    so.placements = {{&chair, {0, 1.0f, 0}, 0.7f}};
    A_CharacterAnimation& stand =
        *BuildCharacterFigure(shot.scene(), clients[static_cast<size_t>(id)], so).figure;
    shot.Step(2);
    EXPECT_TRUE(engine::SavePng(shot.Frame(), out / ("stand_" + std::to_string(id) + ".png")));
    shot.scene().Destroy(stand.gameObject());
    shot.Step();
  }
}

}  // namespace
