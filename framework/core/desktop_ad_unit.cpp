/*
 * Plays the life of one ad unit: a load is decided by argument checks and a random draw, a show
 * puts a test view into the scene, and what the user does on that view comes back as callbacks.
 * Load and Show check their request on the main thread, pass it to the core's Answer and finish in
 * a main-thread action that works on the shared State. Answers in flight hold that State, so they
 * can run after the unit is deleted; they look at its callbacks pointer first and do nothing when
 * it is null. Show needs a Load whose answer has already arrived.
 */
#include "framework/core/desktop_ad_unit.h"

#include "engine/core/log.h"
#include "framework/core/desktop_plugin_core.h"

namespace Zelk::SDK::Platforms {
namespace {

// EAdUnitLoadFailed codes the simulation reports.
constexpr int kErrorInvalidRequest = 1;
constexpr int kErrorNoFill = 3;
constexpr int kErrorNotInitialized = 6;
constexpr int kErrorInvalidArgument = 8;
// Marks a load that passed its checks; it is never reported.
constexpr int kNoError = -1;

}  // namespace

// Shared by the unit, its answers in flight and its view's hooks; main thread only.
struct DesktopAdUnit::State {
  IOnClientAdUnit* callbacks = nullptr;  // null once the unit object is gone
  AdUnitKind kind = AdUnitKind::Banner;
  int network = -99;
  std::string networkName;
  int gravity = 1;
  bool loaded = false;  // holds an ad that can be shown
  engine::Ref<TestAdView> view;

  void DropView() {
    if (view) view->scene().Destroy(view->gameObject());
    view = nullptr;
  }
};

namespace {

using StatePtr = std::shared_ptr<DesktopAdUnit::State>;

// A user action on the view, reported like every answer: through the plugin thread, next frame.
void Report(const std::weak_ptr<DesktopPluginCore>& weakCore,
            const std::weak_ptr<DesktopAdUnit::State>& weakState,
            void (*call)(IOnClientAdUnit&, DesktopAdUnit::State&)) {
  // The view's hooks hold weak pointers, so the view keeps neither the core nor the state alive;
  // an event that comes after either is gone is dropped.
  auto core = weakCore.lock();
  auto state = weakState.lock();
  if (!core || !state || !core->Answering("a test ad event")) return;
  core->Answer(0, [state, call]() -> std::function<void()> {
    return [state, call] {
      // The unit may be deleted between the event and this action, so the callbacks are checked at
      // the last moment.
      if (state->callbacks) call(*state->callbacks, *state);
    };
  });
}

void ShowView(DesktopPluginCore& core, const StatePtr& state) {
  // A view left from an earlier Show, such as a hidden banner, is switched on again instead of a
  // second one being made.
  if (state->view) {
    state->view->gameObject().SetActive(true);
    return;
  }
  if (!core.engine) return;
  engine::Scene& scene = core.engine->scene();
  engine::GameObject& go = scene.CreateObject(std::string("Test ad (") + AdUnitKindName(state->kind) + ")");
  scene.MarkPersistent(go);
  const DesktopPluginSettings& s = core.settings;
  auto& view = go.AddComponent<TestAdView>(state->kind, state->networkName, state->gravity, s.bannerHeight,
                                           TestAdTiming{s.interstitialCloseDelay, s.rewardSeconds});
  state->view = &view;
  std::weak_ptr<DesktopPluginCore> weakCore = core.weak_from_this();
  std::weak_ptr<DesktopAdUnit::State> weakState = state;
  view.onClick = [weakCore, weakState] {
    Report(weakCore, weakState, [](IOnClientAdUnit& cb, DesktopAdUnit::State&) { cb.OnClicked(); });
  };
  view.onReward = [weakCore, weakState] {
    Report(weakCore, weakState, [](IOnClientAdUnit& cb, DesktopAdUnit::State&) { cb.OnRewarded(); });
  };
  view.onClose = [weakCore, weakState] {
    if (auto st = weakState.lock()) st->DropView();
    Report(weakCore, weakState, [](IOnClientAdUnit& cb, DesktopAdUnit::State& st) {
      cb.OnClosed();
      // The closed ad is dropped; the owner may have gone in OnClosed.
      if (st.callbacks) st.callbacks->OnDestroy();
    });
  };
}

}  // namespace

DesktopAdUnit::DesktopAdUnit(std::shared_ptr<DesktopPluginCore> core, AdUnitKind kind, int network,
                             std::string networkName, int gravity, IOnClientAdUnit& callbacks)
    : core_(std::move(core)), state_(std::make_shared<State>()) {
  // Kept by address: the callbacks object must live as long as the unit does.
  state_->callbacks = &callbacks;
  state_->kind = kind;
  state_->network = network;
  state_->networkName = std::move(networkName);
  state_->gravity = gravity;
}

DesktopAdUnit::~DesktopAdUnit() {
  // Answers in flight keep the state alive, so clearing this pointer is what stops them from
  // calling an owner that may be gone.
  state_->callbacks = nullptr;
  state_->DropView();
}

TestAdView* DesktopAdUnit::view() const {
  return state_->view.get();
}

// A value outside 0 to 5 is logged and the earlier one stays. A good one moves the view that
// exists now, and is also kept for the next view ShowView makes.
void DesktopAdUnit::SetGravity(int gravity) {
  if (gravity < 0 || gravity > 5) {
    engine::LogWarning("desktop plugin: banner gravity ", gravity, " is no EGravity; ignored");
    return;
  }
  state_->gravity = gravity;
  if (state_->view) state_->view->SetGravity(gravity);
}

void DesktopAdUnit::Load(const std::string& adUnitId, int adUnitPrice) {
  if (!core_->Answering("Load")) return;
  int code = kNoError;
  std::string message;
  // The first failing check decides the code: an empty id with price 5 gives 1, not 8. Failures
  // found here are still reported after the load delay, just as a success is.
  if (adUnitId.empty()) {
    code = kErrorInvalidRequest, message = "the ad unit id is empty";
  } else if (adUnitPrice < 0 || adUnitPrice > 2) {
    code = kErrorInvalidArgument,
    message = "price level " + std::to_string(adUnitPrice) + " is not 0, 1 or 2";
  } else if (!core_->startedNetworks.count(state_->network)) {
    code = kErrorNotInitialized, message = "the network was not started (AddNetworkInit)";
  }
  // Read here because the settings belong to the main thread and the task below runs on the plugin
  // thread.
  const double fillRate = core_->settings.fillRate;
  DesktopPluginCore* core = core_.get();  // the task runs on the core's own thread, so the core is there
  core_->Answer(
      core_->settings.loadDelay,
      [core, state = state_, code, message, fillRate]() mutable -> std::function<void()> {
        // The draw is from 0 up to but not including 1, so a rate of 1 fills each valid load and 0
        // fills none; at 0.3 a draw of 0.29 loads and 0.3 does not. A request that failed its
        // checks makes no draw and leaves the seeded sequence where it was.
        if (code == kNoError && !(std::uniform_real_distribution<double>(0, 1)(core->fillDraws) < fillRate)) {
          code = kErrorNoFill, message = "no fill";
        }
        return [state, code, message] {
          if (!state->callbacks) return;
          // Set before the callback, so the owner can call Show from within OnLoaded. A failed
          // load also clears an ad loaded earlier.
          state->loaded = code == kNoError;
          if (state->loaded) {
            state->callbacks->OnLoaded();
          } else {
            state->callbacks->OnFailedToLoad(code, message);
          }
        };
      });
}

void DesktopAdUnit::Show() {
  if (!core_->Answering("Show")) return;
  // The flag turns true when the load's answer runs, so a Show straight after Load is refused.
  if (!state_->loaded) {
    engine::LogWarning("desktop plugin: Show of a ", AdUnitKindName(state_->kind),
                       " with no loaded ad; nothing shown");
    return;
  }
  // The core owns the worker that holds this task, so a strong pointer here would let the core
  // keep itself alive.
  std::weak_ptr<DesktopPluginCore> weakCore = core_;
  core_->Answer(core_->settings.showDelay, [weakCore, state = state_]() -> std::function<void()> {
    return [weakCore, state] {
      auto core = weakCore.lock();
      // Checked again because things change during the delay: after two quick Shows of an
      // interstitial, the first clears the flag and the second stops here.
      if (!core || !state->callbacks || !state->loaded) return;
      // A full-screen ad is used up by showing it; a banner stays until it is destroyed.
      if (state->kind != AdUnitKind::Banner) state->loaded = false;
      ShowView(*core, state);
      state->callbacks->OnShowing();
    };
  });
}

// The banner's view and loaded flag are kept, so a later Show brings the same view back.
void DesktopAdUnit::Hide() {
  // Full-screen ads are closed by the user only.
  if (state_->kind == AdUnitKind::Banner && state_->view) state_->view->gameObject().SetActive(false);
}

void DesktopAdUnit::Destroy() {
  // Also stops a Show that is still waiting for its delay, since its action checks this flag.
  state_->loaded = false;
  state_->DropView();
}

}  // namespace Zelk::SDK::Platforms
