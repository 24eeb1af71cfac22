// Routines: frame-stepped sequences written as C++20 coroutines and hosted by a component.
//
//   Routine C_Fader::IEFade() {
//     for (float t = 0; t < 1; t += Time::deltaTime()) { ...; co_await NextFrame(); }
//     co_await WaitSeconds(1);
//     co_await other->StartRoutine("IEDiactiv", other->IEDiactiv());   // wait for another routine
//   }
//   StartRoutine("IEFade", IEFade());   // runs at once up to its first co_await
//   StopRoutine("IEFade");              // stops every running routine of that name on this component
//
// A routine ends when it returns, when it is stopped, when its host is destroyed or when the host's
// object is deactivated. Routines are resumed once per frame after Update, in the order they were
// started. Write routines as member functions (or free functions) taking their arguments BY VALUE: a
// coroutine lambda's captures die with the lambda object.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for.
enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, Until, Routine };

struct RoutineState {
  Routine::Handle handle;
  std::string name;
  Component* host = nullptr;
  RoutineWait wait = RoutineWait::None;
  double resumeAt = 0;    // Seconds / RealSeconds
  int64_t waitFrame = 0;  // the frame the wait began: a routine never resumes in that same frame
  std::function<bool()> until;
  std::weak_ptr<RoutineState> awaited;
  bool running = false;   // inside resume() right now
  bool finished = false;  // returned, or stopped
};

// Names a started routine. Awaiting it waits until that routine has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->finished;
  }
  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineState> state_;
};

struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Waits scaled game time (Time::time()).
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Waits unscaled time (ignores Time::timeScale).
struct WaitRealSeconds {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Resumes in the first routine pass where the condition holds (checked once per frame).
// Name the awaiter when its lambda captures anything with a destructor (a shared_ptr, a string):
//   WaitUntil arrived([answer] { return answer->has_value(); });
//   co_await arrived;
// GCC 12 destroys the temporaries of a `co_await WaitUntil([captures] {...})` expression twice.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

inline WaitUntil WaitWhile(std::function<bool()> c) {
  return WaitUntil([c = std::move(c)] { return !c(); });
}

}  // namespace engine
