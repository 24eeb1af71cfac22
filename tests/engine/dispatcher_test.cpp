/*
 * Exercises a queue that takes actions from different threads and runs them on the thread that
 * drains it. A drain runs what was queued when it began, in posting order, and returns how many
 * actions it ran; whatever those actions post waits for the next drain. The tests cover one and
 * several posting threads, nested drains and throwing actions. The last one goes through the
 * engine system that drains the queue once per frame.
 */
#include "engine/platform/dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/engine.h"
#include "support/log_capture.h"

namespace {

using engine::MainThreadDispatcher;

TEST(Dispatcher, ActionsPostedFromAnotherThreadRunOnTheNextDrainInOrder) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  std::vector<std::thread::id> ranOn;
  std::thread poster([&] {
    for (int i = 0; i < 1000; ++i) {
      dispatcher.Post([&, i] {
        ran.push_back(i);
        ranOn.push_back(std::this_thread::get_id());
      });
    }
  });
  // Once the poster has ended, all 1000 posts are in. The two vectors need no lock, since they are
  // changed only inside actions, on the draining thread.
  poster.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before the drain";
  EXPECT_EQ(dispatcher.Pending(), 1000u);

  EXPECT_EQ(dispatcher.Drain(), 1000u);
  ASSERT_EQ(ran.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ran[i], i);
  for (auto id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(Dispatcher, ManyPostersWhileDrainingLoseNothingAndKeepEachThreadsOrder) {
  MainThreadDispatcher dispatcher;
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  // One list per poster: the threads may interleave in any way, but each list must still count up
  // from 0.
  std::vector<std::vector<int>> ran(kThreads);
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) dispatcher.Post([&, t, i] { ran[t].push_back(i); });
    });
  }
  std::size_t total = 0;
  // Early drains may find nothing while the threads start up, so the loop goes on until all 2000
  // actions have run. The frame limit keeps a lost action from turning the failure into a hang.
  for (int frame = 0; frame < 100000 && total < kThreads * kEach; ++frame) total += dispatcher.Drain();
  for (auto& poster : posters) poster.join();
  // No one can post after the joins, so this drain collects whatever the loop left behind.
  total += dispatcher.Drain();
  EXPECT_EQ(total, static_cast<std::size_t>(kThreads * kEach));
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(ran[t][i], i);
  }
}

TEST(Dispatcher, ActionsPostedDuringADrainWaitForTheNextOne) {
  MainThreadDispatcher dispatcher;
  testing_support::LogCapture log;
  std::vector<std::string> ran;
  dispatcher.Post([&] {
    ran.push_back("first");
    dispatcher.Post([&] { ran.push_back("posted by first"); });
    EXPECT_EQ(dispatcher.Drain(), 0u) << "a nested drain does nothing";
  });
  dispatcher.Post([&] { ran.push_back("second"); });
  // Two, not three: the action posted by the first one came in after this drain had started.
  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(dispatcher.Drain(), 1u);
  EXPECT_EQ(ran.back(), "posted by first");
  EXPECT_GE(log.Count("inside an action"), 1);
}

TEST(Dispatcher, AThrowingActionIsLoggedAndTheRestStillRun) {
  MainThreadDispatcher dispatcher;
  testing_support::LogCapture log;
  std::vector<int> ran;
  dispatcher.Post([&] { ran.push_back(1); });
  dispatcher.Post([] { throw std::runtime_error("plugin answer broken"); });
  dispatcher.Post([] { throw 42; });
  dispatcher.Post(nullptr);  // ignored
  dispatcher.Post([&] { ran.push_back(2); });
  // The null action is not queued, while the two that throw count as run, which makes four out of
  // five posts.
  EXPECT_EQ(dispatcher.Drain(), 4u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_GE(log.Count("plugin answer broken", engine::LogLevel::Error), 1);
  // One error line for each throwing action, including the thrown int, which has no message text
  // to log.
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 2);
}

// Runs last in EndFrame, after every other system's hooks of that frame.
class HookOrder : public engine::System {
 public:
  explicit HookOrder(std::vector<std::string>& log) : log_(log) {}
  // One below the dispatcher's 1000, so this system's EndFrame is the closest one before the
  // drain.
  int Order() const override { return 999; }
  void Render() override { log_.push_back("render"); }
  void EndFrame() override { log_.push_back("end frame"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Dispatcher, SystemDrainsEachFrameAfterTheOtherSystems) {
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  std::vector<std::string> log;
  auto& system = engine.EmplaceSystem<engine::DispatcherSystem>();
  engine.EmplaceSystem<HookOrder>(log);
  EXPECT_EQ(system.Order(), 1000);
  system.dispatcher().Post([&] { log.push_back("action"); });
  engine.Step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"render", "end frame", "action"}));
  engine.Step(1.0 / 60);
  // Three entries from the first frame plus "render" and "end frame" from the second; the action
  // does not run again.
  EXPECT_EQ(log.size(), 5u);
}

}  // namespace
