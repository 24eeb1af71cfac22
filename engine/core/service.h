// The one instance of a controller that the rest of the scene reaches by its class, held so that it can
// never be reached after it is gone: the holder reads as empty once the registered component is
// destroyed, even if nothing unregistered it.
//
//   class C_Sound : public engine::Component {
//     static inline engine::Service<C_Sound> mc_this{"C_Sound"};
//     void Awake() override { mc_this.Register(this); }
//     ~C_Sound() override { mc_this.Unregister(this); }
//   };
//   C_Sound::mc_this.Call(&C_Sound::f_Clik, 9, false);    // does nothing while there is no sound
//   if (C_Sound* sound = C_Sound::mc_this.get()) { ... }  // for more than one call
//
// The holder may be typed as an interface (`Service<IFader>`) that the registered component implements;
// the component's own lifetime is watched then.
#pragma once
#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class Service {
 public:
  // `name` is the class the service is known by, for log lines.
  explicit constexpr Service(const char* name) : name_(name) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  const char* name() const { return name_; }

  // Makes `instance` the service, in place of any earlier one. `instance` must own a lifetime() (a
  // component, an object or a transform).
  template <class C>
  void Register(C* instance) {
    target_ = instance;
    alive_ = instance ? instance->lifetime().Watch() : std::weak_ptr<const char>{};
  }
  // Makes `instance` the service only while there is none (the first one of the scene stays).
  template <class C>
  void RegisterIfEmpty(C* instance) {
    if (!get()) Register(instance);
  }
  // Empties the holder when it holds `instance`; a later instance that took over is kept.
  void Unregister(const T* instance) {
    if (target_ == instance) Clear();
  }
  void Clear() {
    target_ = nullptr;
    alive_.reset();
  }

  T* get() const { return alive_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  T* operator->() const {
    T* t = get();
    assert(t && "service is not there: check it (if (X::mc_this)) or use Call");
    return t;
  }
  T& operator*() const { return *operator->(); }

  // Calls `method` (a member of T, or anything invocable with a T&) with `args` when the service is
  // there; returns whether it was.
  template <class M, class... A>
  bool Call(M&& method, A&&... args) const {
    T* t = get();
    if (!t) return false;
    std::invoke(std::forward<M>(method), *t, std::forward<A>(args)...);
    return true;
  }

 private:
  const char* name_;
  T* target_ = nullptr;
  std::weak_ptr<const char> alive_;
};

}  // namespace engine
