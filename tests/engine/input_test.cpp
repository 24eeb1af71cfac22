// Touch phases per frame, the mouse as finger 0, SDL's synthetic events, focus, keys, resize, listeners.
#include "engine/input/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

// Holds an engine with an Input system in it, which is what the static Input calls work on.
// `engine` has to be declared before `input`, since members are initialised in order and the
// reference comes from the engine.
struct InputTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  Input& input = engine.EmplaceSystem<Input>();

  // Injected touches and pushed SDL events show up in Input's state after the next step, so the
  // tests inject first, then call Frame, then read.
  void Frame() { engine.Step(1.0 / 60); }

  // The one touch of `finger` this frame; fails the test when it is not there.
  Touch Of(int finger) {
    for (const Touch& t : Input::touches()) {
      if (t.fingerId == finger) return t;
    }
    // A non-fatal failure: the caller carries on with a default Touch, so its own expectations may
    // fail as well.
    ADD_FAILURE() << "no touch of finger " << finger;
    return {};
  }

  // `which` tells a real mouse (0 here) from SDL's touch-made one (SDL_TOUCH_MOUSEID).
  // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out. ASSERT_EQ
  // leaves just this helper, not the test that called it.
  static void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // `state` is the mask of held buttons: SDL_BUTTON_LMASK makes the motion a drag, 0 makes it a
  // hover.
  static void PushMouseMotion(Uint32 which, int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // `x` and `y` are fractions of the window from 0 to 1, as SDL reports fingers, unlike the pixels
  // of the mouse helpers.
  static void PushFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(InputTest, PhasesFollowTheFingerFrameByFrame) {
  Input::InjectTouch(3, TouchAction::Down, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Of(3).phase, TouchPhase::Began);
  EXPECT_EQ(Of(3).position, Vec2(100, 200));
  EXPECT_TRUE(Input::pointerPressed());

  Frame();
  EXPECT_EQ(Of(3).phase, TouchPhase::Stationary);
  EXPECT_EQ(Of(3).deltaPosition, Vec2(0, 0));
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_FALSE(Input::pointerPressed());

  // Two moves in one frame merge into one Moved touch. The stop at (105, 200) is never seen, and
  // the delta runs from last frame's (100, 200) to (110, 190).
  Input::InjectTouch(3, TouchAction::Move, {105, 200});
  Input::InjectTouch(3, TouchAction::Move, {110, 190});
  Frame();
  EXPECT_EQ(Of(3).phase, TouchPhase::Moved);
  EXPECT_EQ(Of(3).position, Vec2(110, 190));
  EXPECT_EQ(Of(3).deltaPosition, Vec2(10, -10));  // the whole frame's movement
  EXPECT_EQ(Input::pointerPosition(), Vec2(110, 190));

  Frame();
  EXPECT_EQ(Of(3).phase, TouchPhase::Stationary);

  // The lift brings its own position, so the Ended touch still reports the last step from 110 to
  // 112. The pointer counts as released, no longer held, in that same frame.
  Input::InjectTouch(3, TouchAction::Up, {112, 190});
  Frame();
  EXPECT_EQ(Of(3).phase, TouchPhase::Ended);
  EXPECT_EQ(Of(3).deltaPosition, Vec2(2, 0));
  EXPECT_TRUE(Input::pointerReleased());
  EXPECT_FALSE(Input::pointerHeld());

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);  // an ended touch is seen for exactly one frame
  // With no touch left, the pointer stays where the last one ended.
  EXPECT_EQ(Input::pointerPosition(), Vec2(112, 190));
}

TEST_F(InputTest, ATapShorterThanAFrameStillBeginsThenEnds) {
  // Three actions arrive before one frame, but a finger shows one phase per frame. The rest wait
  // their turn: Began, then Ended, then Began at (50, 50). Applying them all at once would lose
  // the first tap.
  Input::InjectTouch(0, TouchAction::Down, {10, 10});
  Input::InjectTouch(0, TouchAction::Up, {10, 10});
  Input::InjectTouch(0, TouchAction::Down, {50, 50});  // a second tap, same finger
  Frame();
  EXPECT_EQ(Of(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Of(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Of(0).position, Vec2(10, 10));
  Frame();
  EXPECT_EQ(Of(0).phase, TouchPhase::Began);
  EXPECT_EQ(Of(0).position, Vec2(50, 50));
  ASSERT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TwoFingersKeepTheirOwnPhasesInTheOrderTheyWentDown) {
  Input::InjectTouch(1, TouchAction::Down, {10, 10});
  Frame();
  Input::InjectTouch(2, TouchAction::Down, {300, 300});
  Input::InjectTouch(1, TouchAction::Move, {20, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // GetTouch takes an index, not a finger id. Index 0 is the finger that went down first, even
  // though finger 2's Down was injected before finger 1's Move.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::InjectTouch(1, TouchAction::Up, {20, 10});
  Frame();
  EXPECT_EQ(Of(1).phase, TouchPhase::Ended);
  EXPECT_EQ(Of(2).phase, TouchPhase::Stationary);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::pointerPosition(), Vec2(300, 300));  // the primary pointer is now finger 2
  EXPECT_TRUE(Input::pointerHeld());
  // Finger 2 went down earlier, so taking over as the primary pointer must not look like a new
  // press.
  EXPECT_FALSE(Input::pointerPressed());
}

TEST_F(InputTest, MovesAndLiftsOfAFingerThatIsNotDownAreIgnored) {
  Input::InjectTouch(4, TouchAction::Move, {1, 1});
  Input::InjectTouch(4, TouchAction::Up, {1, 1});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  testing_support::LogCapture log;
  // Negative ids are refused, and -1 is also the id GetTouch hands back below for an index that
  // has no touch.
  EXPECT_FALSE(Input::InjectTouch(-1, TouchAction::Down, {1, 1}));
  EXPECT_EQ(log.Count("negative"), 1);
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
  EXPECT_EQ(log.Count("GetTouch(5)", LogLevel::Error), 1);
}

TEST_F(InputTest, TheMouseIsFingerZeroAndSyntheticEventsDoNotDoubleAFinger) {
  // SDL can mirror a finger as a mouse event and the mouse as a finger event, each marked with a
  // special device id. Both copies must be dropped: only the real press at (40, 60) may count,
  // giving one touch instead of two.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 40, 60);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 41, 61);  // a finger pretending to be the mouse
  PushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f);     // the mouse pretending to be a finger
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Of(0).phase, TouchPhase::Began);
  EXPECT_EQ(Of(0).position, Vec2(40, 60));

  PushMouseMotion(0, 50, 60, SDL_BUTTON_LMASK);
  Frame();
  EXPECT_EQ(Of(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Of(0).deltaPosition, Vec2(10, 0));

  PushMouseButton(SDL_MOUSEBUTTONUP, 0, 50, 60);
  Frame();
  EXPECT_EQ(Of(0).phase, TouchPhase::Ended);
  // Lets the Ended touch disappear, so that the count of 0 after the hover is about the hover
  // alone.
  Frame();
  PushMouseMotion(0, 70, 80, 0);  // hovering moves the pointer, touches nothing
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::pointerPosition(), Vec2(70, 80));
  EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, RealFingersGetIdsFromOneAndWindowPixels) {
  // The resize goes in before the fingers because their fractions are scaled by the window size:
  // 0.5 x 1000 = 500 and 0.25 x 500 = 125. SDL's ids 123456 and 999 become 1 and 2 in the order
  // they went down, leaving 0 to the mouse.
  Input::InjectResize(1000, 500);
  PushFinger(SDL_FINGERDOWN, 7, 123456, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 7, 999, 0.1f, 0.1f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Of(1).position, Vec2(500, 125));
  EXPECT_EQ(Of(2).position, Vec2(100, 50));

  PushFinger(SDL_FINGERUP, 7, 123456, 0.5f, 0.25f);
  Frame();
  EXPECT_EQ(Of(1).phase, TouchPhase::Ended);
  // Finger 2 keeps its id while id 1 is reused, so an id names a finger only from its Down to its
  // end.
  PushFinger(SDL_FINGERDOWN, 7, 555, 0.2f, 0.2f);  // takes the free id 1 again
  Frame();
  EXPECT_EQ(Of(1).phase, TouchPhase::Began);
  EXPECT_EQ(Of(1).position, Vec2(200, 100));
  EXPECT_EQ(Of(2).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, LosingFocusCancelsEveryTouch) {
  Input::InjectTouch(0, TouchAction::Down, {1, 1});
  Input::InjectTouch(5, TouchAction::Down, {2, 2});
  Frame();
  // No Up is injected for either finger, so the focus change alone has to end both touches. They
  // are reported as Cancelled for one frame, which lets game code tell this from a real lift.
  Input::InjectFocus(false);
  Frame();
  EXPECT_TRUE(Input::focusLost());
  EXPECT_FALSE(Input::hasFocus());
  EXPECT_EQ(Of(0).phase, TouchPhase::Cancelled);
  EXPECT_EQ(Of(5).phase, TouchPhase::Cancelled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::focusLost());  // a focus change is news for one frame only

  Input::InjectFocus(true);
  Frame();
  EXPECT_TRUE(Input::focusGained());
  EXPECT_TRUE(Input::hasFocus());
}

TEST_F(InputTest, KeyPressesAndResizesLastOneFrame) {
  // Pushed as a raw event because `repeat` has to be set by hand.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_a;
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  Input::InjectKey(SDLK_AC_BACK);
  Input::InjectResize(800, 600);
  Frame();
  EXPECT_TRUE(Input::backPressed());
  EXPECT_TRUE(Input::GetKeyDown(SDLK_AC_BACK));
  EXPECT_FALSE(Input::GetKeyDown(SDLK_a));  // a held key's repeats are not presses
  EXPECT_TRUE(Input::resized());
  EXPECT_EQ(Input::windowSize().width, 800);
  EXPECT_EQ(Input::windowSize().height, 600);
  Frame();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_FALSE(Input::resized());
  // The size stays after the `resized` flag has cleared.
  EXPECT_EQ(Input::windowSize().width, 800);

  // Escape counts as back too, next to the AC_BACK key.
  Input::InjectKey(SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(Input::backPressed());
}

TEST_F(InputTest, ListenersHearRawEventsAndWindowCloseRequestsQuit) {
  std::vector<Uint32> heard;
  int second = 0;
  // `second` is captured by reference since its id is not known until the next registration. The
  // listener that was added later must stay silent even for the event already being dispatched.
  int first = input.AddEventListener([&](const SDL_Event& e) {
    heard.push_back(e.type);
    input.RemoveEventListener(second);  // removing another listener while dispatching
  });
  second = input.AddEventListener([&](const SDL_Event&) { ADD_FAILURE() << "removed listener was called"; });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Frame();
  EXPECT_EQ(heard, std::vector<Uint32>{SDL_QUIT});
  EXPECT_TRUE(engine.quitRequested());

  input.RemoveEventListener(first);
  SDL_PushEvent(&quit);
  Frame();
  EXPECT_EQ(heard.size(), 1u);
}

TEST(InputWithoutSystem, StaticsReadEmptyAndInjectionIsRefused) {
  // An engine without an Input system: reads give empty answers and injection returns false. The
  // count of 1 covers all three calls, so the two reads must not log this message.
  Engine engine{std::make_unique<ManualClock>()};
  testing_support::LogCapture log;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::backPressed());
  EXPECT_FALSE(Input::InjectTouch(0, TouchAction::Down, {1, 1}));
  EXPECT_EQ(log.Count("no Input system"), 1);
}

}  // namespace
