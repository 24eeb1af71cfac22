// Checked references to scene objects and components. A destroyed object is never reached through a
// dangling pointer: a Ref reads as null once its target is gone.
//
//   Ref<SpriteRenderer> sr = &go.AddComponent<SpriteRenderer>();
//   if (sr) sr->SetColor(...);        // false after the object was destroyed
#pragma once
#include <cassert>
#include <memory>

namespace engine {

// Owned by every GameObject and Component; ends when the owner is destroyed.
class LifetimeToken {
 public:
  std::weak_ptr<const char> Watch() const { return alive_; }
  void End() { alive_.reset(); }
  bool alive() const { return alive_ != nullptr; }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = target->lifetime().Watch();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const {
    T* t = get();
    assert(t && "Ref to a destroyed object: check the Ref (if (ref)) before using it");
    return t;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const char> alive_;
};

}  // namespace engine
