// The 2D trigger engine: keeps every enabled Collider2D of the scene in a Box2D world (as sensor
// fixtures, used only for their shapes and the broad phase; nothing is simulated) and, on each fixed
// step, finds which colliders overlap and tells both objects:
//
//   OnTriggerEnter2D(other)  the first step two colliders overlap
//   OnTriggerStay2D(other)   every later step they still do
//   OnTriggerExit2D(other)   the step they part, or at once when either collider is disabled, its object
//                            deactivated or destroyed (while the collider still exists)
//
// Each call goes to every enabled component of the object, the colliders included. Overlaps are
// computed directly, so two colliders that never move still meet; colliders of the same GameObject never
// trigger each other. Exits come first in a step, then enters and stays, each in the order the
// colliders were enabled, so a run is repeatable.
//
//   engine.EmplaceSystem<Physics2DSystem>();
//   if (Collider2D* c = Physics2D::OverlapPoint(bottle)) if (c->CompareTag("Hair")) ...
//
// Queries work at any time, before the first step too, and see the colliders where their transforms are
// now. Their results are ordered nearest to the viewer first (smallest world z; +z points into the
// screen), then by the order the colliders were enabled; the pointers stay valid until the end of the
// frame. Colliders that wait for destruction take part in nothing.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"

class b2World;
class b2Body;
class b2Shape;
struct b2AABB;

namespace engine {

class Physics2DSystem final : public System {
 public:
  Physics2DSystem();
  ~Physics2DSystem() override;

  int Order() const override { return 100; }
  // Picks up the colliders that were enabled before the system was added.
  void Attach(Engine& engine) override;
  void FixedStep(double dt) override;

  // The first collider containing `point` (edges excluded), or null.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  // Colliders touching the circle (edges included). A negative radius is taken as its magnitude.
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  // Colliders touching the box of `size` turned by `angleDegrees` about its centre (edges included).
  std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                      uint32_t layerMask = kAllLayers);

  // Whether the last step found the two touching.
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  size_t colliderCount() const { return records_.size(); }

  // --- used by Collider2D ---
  void Register(Collider2D& collider);
  // `notify`: report exits for the pairs it was in (false only from a destructor).
  void Unregister(Collider2D& collider, bool notify);

 private:
  struct Record {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    uint64_t builtRevision = 0;
    bool built = false;
  };
  using PairKey = std::pair<uint64_t, uint64_t>;  // registration numbers, lower first
  struct Contact {
    Ref<Collider2D> a, b;
  };
  enum class Event { Enter, Stay, Exit };

  bool Sync(Record& r);  // true when its fixtures were built again
  void SyncAll();
  bool TakesPart(const Record& r) const;
  std::vector<PairKey> FindOverlaps();
  template <class Test>
  std::vector<Collider2D*> Collect(const b2AABB& box, uint32_t layerMask, const Test& test);
  std::vector<Collider2D*> OverlapShape(const b2Shape& probe, uint32_t layerMask);
  void SortNearestFirst(std::vector<Collider2D*>& found) const;
  // Calls the event on both objects' components while `liveKey` (null for exits) is still a contact.
  void DeliverPair(Event event, const PairKey* liveKey, const Ref<Collider2D>& a, const Ref<Collider2D>& b);
  template <class Holds>
  void DeliverTo(Event event, const Ref<Collider2D>& self, const Ref<Collider2D>& other, const Holds& holds);

  std::unique_ptr<b2World> world_;
  std::map<uint64_t, Record> records_;
  std::map<PairKey, Contact> contacts_;
  uint64_t nextId_ = 1;
};

// Statics over the Physics2DSystem of the live engine; empty results (with a log line, once) when the
// engine has none.
class Physics2D {
 public:
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                             uint32_t layerMask = kAllLayers);
  static Physics2DSystem* system();
};

}  // namespace engine
