// Routines: start/stop by name, the waits, waiting for another routine, and ending with the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;

  // Logs before it waits, so the first line appears during StartRoutine itself. Counter("c", 3)
  // logs c0 at the start, c1 and c2 in the next two frames and cdone in the third.
  Routine Counter(std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
      log.push_back(tag + std::to_string(i));
      co_await NextFrame();
    }
    log.push_back(tag + "done");
  }
  Routine Timed(double seconds) {
    log.push_back("wait");
    co_await WaitSeconds(seconds);
    log.push_back("after@" + std::to_string(Time::frameCount()));
  }
  // Takes a pointer so that the test can change the flag while the routine is suspended. The bool
  // must outlive the routine.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    log.push_back("flag");
  }
  // The inner routine belongs to the other host, so it is stopped through that host, while this
  // one only waits for it to end.
  Routine Outer(Host* other) {
    log.push_back("outer-start");
    co_await other->StartRoutine("inner", other->Counter("in", 2));
    log.push_back("outer-end@" + std::to_string(Time::frameCount()));
  }
  // Stopping itself does not cut the running code short: it continues to the next co_await and is
  // not resumed from there.
  Routine StopsItself() {
    log.push_back("a");
    StopRoutine("self");
    co_await NextFrame();
    log.push_back("never");
  }
  // The wait comes first so that the exception is thrown while the engine is running a frame and
  // not inside StartRoutine.
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

struct RoutineTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  // The scene owns the component, so this reference is good only while the host object exists. The
  // engine is declared first because this initializer uses it.
  Host& host = engine.scene().CreateObject("host").AddComponent<Host>();
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
};

TEST_F(RoutineTest, RunsAtOnceToFirstSuspensionThenOncePerFrame) {
  host.StartRoutine("count", host.Counter("c", 3));
  EXPECT_EQ(host.log, (std::vector<std::string>{"c0"}));
  Frames(1);
  EXPECT_EQ(host.log.back(), "c1");
  Frames(2);
  EXPECT_EQ(host.log.back(), "cdone");
  EXPECT_FALSE(host.IsRoutineRunning("count"));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnly) {
  host.StartRoutine("x", host.Counter("a", 10));
  host.StartRoutine("x", host.Counter("b", 10));
  host.StartRoutine("y", host.Counter("k", 10));
  Frames(1);
  host.StopRoutine("x");
  EXPECT_FALSE(host.IsRoutineRunning("x"));
  EXPECT_TRUE(host.IsRoutineRunning("y"));
  // k0 and k1 are already logged by now. After clearing, any a or b line would mean that a stopped
  // routine still ran.
  host.log.clear();
  Frames(2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"k2", "k3"}));
}

TEST_F(RoutineTest, StopOnOtherHostLeavesThisHostAlone) {
  Host& other = engine.scene().CreateObject("other").AddComponent<Host>();
  host.StartRoutine("x", host.Counter("h", 10));
  other.StartRoutine("x", other.Counter("o", 10));
  other.StopRoutine("x");
  EXPECT_TRUE(host.IsRoutineRunning("x"));
}

TEST_F(RoutineTest, WaitSecondsUsesScaledGameTime) {
  // At 0.1 s a frame a 0.35 s wait started in frame 0 resumes in the frame where time reaches 0.4.
  engine.Step(0.1);  // time 0.1, frame 0 done
  // The wait starts at time 0.1 and is due at 0.45. Three frames reach only 0.4; the fourth, with
  // frame count 4, reaches 0.5 and resumes it.
  host.StartRoutine("t", host.Timed(0.35));
  Frames(3);
  EXPECT_EQ(host.log.back(), "wait");
  Frames(1);
  EXPECT_EQ(host.log.back(), "after@4");
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  bool flag = false;
  host.StartRoutine("u", host.Until(&flag));
  Frames(3);
  EXPECT_TRUE(host.log.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
  Host& other = engine.scene().CreateObject("other").AddComponent<Host>();
  host.StartRoutine("outer", host.Outer(&other));
  EXPECT_EQ(other.log, (std::vector<std::string>{"in0"}));
  Frames(2);  // inner logs in1, then indone
  EXPECT_EQ(other.log.back(), "indone");
  EXPECT_TRUE(host.IsRoutineRunning("outer"));
  // The inner routine ended in frame 1. Its waiter resumes in the following frame, hence the count
  // of 2.
  Frames(1);
  EXPECT_EQ(host.log.back(), "outer-end@2");
}

TEST_F(RoutineTest, StoppedInnerRoutineReleasesItsWaiter) {
  Host& other = engine.scene().CreateObject("other").AddComponent<Host>();
  host.StartRoutine("outer", host.Outer(&other));
  // A stopped routine counts as ended for whoever awaits it. Otherwise the outer routine would
  // stay suspended for good.
  other.StopRoutine("inner");
  Frames(1);
  EXPECT_EQ(host.log.back(), "outer-end@0");
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesAndRefusesNewOnes) {
  host.StartRoutine("c", host.Counter("c", 10));
  host.gameObject().SetActive(false);
  EXPECT_FALSE(host.IsRoutineRunning("c"));
  // A refused start still returns a handle, one that is not running. The final log has no d0, so
  // the body did not run even to its first wait.
  EXPECT_FALSE(host.StartRoutine("d", host.Counter("d", 10)).running());
  host.gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"c0"}));
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutines) {
  // The handle can be asked after the host is destroyed, when the host reference itself may no
  // longer be used.
  RoutineHandle h = host.StartRoutine("c", host.Counter("c", 10));
  engine.scene().Destroy(host.gameObject());
  Frames(1);
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOneThatThrowsIsEndedNotPropagated) {
  host.StartRoutine("self", host.StopsItself());
  host.StartRoutine("bad", host.Throws());
  Frames(3);
  EXPECT_EQ(host.log, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(host.IsRoutineRunning("self"));
  EXPECT_FALSE(host.IsRoutineRunning("bad"));
}

}  // namespace
