/*
 * Finds overlapping colliders by building their world-space shapes as fixtures on static Box2D
 * bodies, using the broad phase for candidates and exact shape tests to decide. Register gives a
 * collider a rising id and an empty body, which Sync fills when a step or query first needs it.
 * FixedStep compares the overlaps it finds with the contacts kept from the step before and derives
 * enter, stay and exit events. Point, circle and box queries use the same bodies through Collect
 * but leave the contacts alone. Callbacks can re-enter the system, so its state is updated before
 * events go out.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

static_assert(kWeldDistance >= b2_linearSlop, "the shape builders must weld at least what Box2D welds");
// AddFixtures copies a polygon piece into an array of b2_maxPolygonVertices points, so a higher
// corner limit would let a piece run past its end.
static_assert(kMaxPolygonCorners <= b2_maxPolygonVertices);

// Box2D's fixture lookup takes a callback object; this one runs a lambda for every fixture found.
template <class Fn>
class QueryAdapter final : public b2QueryCallback {
 public:
  explicit QueryAdapter(Fn fn) : fn_(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Box2D stops a query when the callback returns false, so the result after this call is true
    // to keep the search going.
    fn_(fixture);
    return true;
  }

 private:
  Fn fn_;
};

// The broad phase compares enlarged boxes and reports each child of a fixture separately. Callers
// must therefore expect near misses and repeats, and need an exact test of their own.
template <class Fn>
void Query(const b2World& world, const b2AABB& box, Fn fn) {
  QueryAdapter<Fn> adapter(std::move(fn));
  world.QueryAABB(&adapter, box);
}

uint64_t IdOf(b2Fixture* f) {
  return static_cast<uint64_t>(f->GetUserData().pointer);
}

b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}

// Bodies stay at the origin and their fixtures hold world coordinates, so one identity transform
// serves both sides of an overlap test.
const b2Transform& Identity() {
  static const b2Transform xf = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  return xf;
}

// b2TestOverlap compares a single child of each shape, so child pairs are tried until one touches.
// It includes the shapes' radii, so outlines that just meet count as touching.
bool ShapesTouch(const b2Shape& a, const b2Shape& b) {
  for (int32 i = 0; i < a.GetChildCount(); ++i) {
    for (int32 j = 0; j < b.GetChildCount(); ++j) {
      if (b2TestOverlap(&a, i, &b, j, Identity(), Identity())) return true;
    }
  }
  return false;
}

bool BodyTouches(const b2Body& body, const b2Shape& probe) {
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (ShapesTouch(*f->GetShape(), probe)) return true;
  }
  return false;
}

// The cost grows with the product of both fixture counts, which is why FindOverlaps narrows the
// pairs with the broad phase first. A body without fixtures touches nothing.
bool BodiesTouch(const b2Body& a, const b2Body& b) {
  for (const b2Fixture* f = a.GetFixtureList(); f; f = f->GetNext()) {
    if (BodyTouches(b, *f->GetShape())) return true;
  }
  return false;
}

// CreateFixture clones the shape, so callers may pass a local that goes out of scope right
// afterwards. The id stored here is what IdOf reads back from query results.
void AddFixture(b2Body& body, const b2Shape& shape, uint64_t id) {
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.userData.pointer = static_cast<uintptr_t>(id);
  body.CreateFixture(&def);
}

void AddFixtures(b2Body& body, const ShapePiece2D& piece, uint64_t id) {
  switch (piece.kind) {
    case ShapePiece2D::Kind::Circle: {
      b2CircleShape circle;
      circle.m_p = B2(piece.center);
      circle.m_radius = piece.radius;
      AddFixture(body, circle, id);
      break;
    }
    case ShapePiece2D::Kind::Polygon: {
      b2Vec2 pts[b2_maxPolygonVertices];
      const int32 n = static_cast<int32>(piece.points.size());
      for (int32 i = 0; i < n; ++i) pts[i] = B2(piece.points[static_cast<size_t>(i)]);
      b2PolygonShape polygon;
      // Set builds the convex hull of the points, so a concave piece would have its hollows filled
      // in; pieces must arrive convex.
      polygon.Set(pts, n);
      polygon.m_radius = 0;  // exact outline: no skin around it
      AddFixture(body, polygon, id);
      break;
    }
    case ShapePiece2D::Kind::Chain:
      // One edge per segment: edges keep their radius when Box2D copies them (chains do not).
      for (size_t i = 0; i + 1 < piece.points.size(); ++i) {
        // Four points give three edges. A chain of one point or none adds nothing, because the
        // loop condition adds to the index instead of subtracting from an unsigned size.
        b2EdgeShape edge;
        edge.SetTwoSided(B2(piece.points[i]), B2(piece.points[i + 1]));
        edge.m_radius = piece.radius;
        AddFixture(body, edge, id);
      }
      break;
  }
}

}  // namespace

Physics2DSystem::Physics2DSystem() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {}

// Colliders may outlive the system, so their back pointers are cleared here. Id 0 means
// unregistered, since numbering starts at 1.
Physics2DSystem::~Physics2DSystem() {
  for (auto& [id, r] : records_) {
    r.collider->system_ = nullptr;
    r.collider->id_ = 0;
  }
}

// The order in which the scene lists these colliders fixes their ids, and with them the order of
// later events.
void Physics2DSystem::Attach(Engine& engine) {
  for (Collider2D* c : engine.scene().FindObjectsOfType<Collider2D>()) {
    if (c->isActiveAndEnabled() && c->system_ != this) Register(*c);
  }
}

// A collider belongs to one system at a time: leaving another one first reports the exits of its
// pairs there. The new body has no fixtures and `built` is false, so the next Sync fills it
// whatever the shape revision is.
void Physics2DSystem::Register(Collider2D& collider) {
  if (collider.system_ == this) return;
  if (collider.system_) collider.system_->Unregister(collider, true);
  b2BodyDef def;
  def.type = b2_staticBody;  // placed by its fixtures, which are built in world space
  Record r;
  r.collider = &collider;
  r.body = world_->CreateBody(&def);
  // Numbers are not reused. A collider that is registered again sorts after the earlier ones, and
  // an old pair key cannot match it by accident.
  const uint64_t id = nextId_++;
  records_.emplace(id, r);
  collider.system_ = this;
  collider.id_ = id;
}

// Removes the collider's id, body and contacts before any callback runs, so a callback may
// register it again or unregister others without disturbing this removal.
void Physics2DSystem::Unregister(Collider2D& collider, bool notify) {
  // The id is read before it is cleared, because both the record lookup and the contact scan still
  // need it.
  const uint64_t id = collider.id_;
  collider.system_ = nullptr;
  collider.id_ = 0;
  if (auto it = records_.find(id); it != records_.end()) {
    world_->DestroyBody(it->second.body);
    records_.erase(it);
  }
  // The id can be either half of a key, so the whole map is scanned. Ended contacts are copied out
  // because callbacks may change contacts_.
  std::vector<Contact> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->first.first == id || it->first.second == id) {
      ended.push_back(it->second);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  // Without `notify` the pairs are still erased, so a later step does not report their exits
  // either.
  if (!notify) return;
  for (const Contact& c : ended) DeliverPair(Event::Exit, nullptr, c.a, c.b);
}

// Rebuilds the fixtures only when the shape revision has changed. `built` covers the first call: a
// collider whose revision is still 0 would otherwise match the default builtRevision and never get
// fixtures.
bool Physics2DSystem::Sync(Record& r) {
  const uint64_t revision = r.collider->shapeRevision();
  if (r.built && revision == r.builtRevision) return false;
  while (b2Fixture* f = r.body->GetFixtureList()) r.body->DestroyFixture(f);
  for (const ShapePiece2D& piece : r.collider->worldShape()) AddFixtures(*r.body, piece, r.collider->id_);
  r.built = true;
  r.builtRevision = revision;
  return true;
}

void Physics2DSystem::SyncAll() {
  bool rebuilt = false;
  // Sync stands on the left of || so that it runs for each record; the other way round, the first
  // rebuild would short-circuit the rest.
  for (auto& [id, r] : records_) rebuilt = Sync(r) || rebuilt;
  // Every new fixture is queued in the broad-phase's move buffer, which only a world step empties, and
  // each removed fixture is looked for in that whole buffer. The world is never stepped otherwise (all
  // bodies are static; overlaps are found by queries), so without this step every collider that moves
  // would make each later rebuild slower, until a long session crawls. A zero-length step only finds
  // pairs; static bodies never form contacts.
  if (rebuilt) world_->Step(0.0f, 0, 0);
}

// A record can remain after its collider or object is marked for destruction, so steps and queries
// filter through this check instead of relying on registration alone.
bool Physics2DSystem::TakesPart(const Record& r) const {
  const Collider2D& c = *r.collider;
  return c.isActiveAndEnabled() && !c.destroyPending() && !c.gameObject().destroyPending();
}

// Returns the touching pairs, lower id first. With ids 3 and 5, the query from 3 lists 5 while the
// query from 5 ignores 3, so the result holds just {3, 5}.
std::vector<Physics2DSystem::PairKey> Physics2DSystem::FindOverlaps() {
  SyncAll();
  std::vector<PairKey> found;
  std::vector<uint64_t> candidates;
  for (auto& [id, r] : records_) {
    if (!TakesPart(r)) continue;
    candidates.clear();
    for (const b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext()) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        Query(*world_, f->GetAABB(child), [&, self = id](b2Fixture* g) {
          if (IdOf(g) > self) candidates.push_back(IdOf(g));  // each pair once, from its lower id
        });
      }
    }
    // Several fixtures can report the same collider: {7, 5, 7} becomes {5, 7}. The sort also keeps
    // the result in key order, which the binary search in FixedStep depends on.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (uint64_t other : candidates) {
      // The lookup succeeds because Unregister destroys a body and its record together, so a
      // fixture found in the world still has its record.
      const Record& o = records_.at(other);
      if (!TakesPart(o) || &o.collider->gameObject() == &r.collider->gameObject()) continue;
      if (BodiesTouch(*r.body, *o.body)) found.emplace_back(id, other);
    }
  }
  return found;  // sorted: ids rise in both loops
}

// If the last step held {1,2} and {1,3} and this one finds {1,3} and {2,3}, the calls are exit
// 1-2, stay 1-3, enter 2-3. contacts_ is complete before the first callback, so IsTouching already
// answers for this step inside one.
void Physics2DSystem::FixedStep(double /*dt*/) {
  const std::vector<PairKey> now = FindOverlaps();
  std::vector<Contact> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (!std::binary_search(now.begin(), now.end(), it->first)) {
      exits.push_back(it->second);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  // Holds copies of the key and contact, since a callback that unregisters a collider erases
  // entries from contacts_ and would invalidate iterators into it.
  struct Pending {
    Event event;
    PairKey key;
    Contact contact;
  };
  std::vector<Pending> events;
  events.reserve(now.size());
  for (const PairKey& key : now) {
    // try_emplace does the lookup and the insertion at once: a new key means the pair has just
    // met, an existing one means it stays.
    auto [it, entered] = contacts_.try_emplace(key);
    if (entered) it->second = {records_.at(key.first).collider, records_.at(key.second).collider};
    events.push_back({entered ? Event::Enter : Event::Stay, key, it->second});
  }
  // Callbacks may disable colliders or change shapes: every delivery re-checks that its pair still holds.
  for (const Contact& c : exits) DeliverPair(Event::Exit, nullptr, c.a, c.b);
  for (const Pending& p : events) DeliverPair(p.event, &p.key, p.contact.a, p.contact.b);
}

bool Physics2DSystem::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Keys are stored with the lower id first, so asking about 5 and 3 looks up {3, 5} and the
  // argument order does not matter.
  PairKey key = std::minmax(a.id_, b.id_);
  return a.id_ && b.id_ && contacts_.count(key);
}

void Physics2DSystem::DeliverPair(Event event, const PairKey* liveKey, const Ref<Collider2D>& a,
                                  const Ref<Collider2D>& b) {
  // Evaluated again before each callback. An exit has no key to check because its contact has
  // already been erased; it needs just both colliders to exist.
  auto holds = [&] { return a && b && (!liveKey || contacts_.count(*liveKey)); };
  DeliverTo(event, a, b, holds);
  DeliverTo(event, b, a, holds);
}

template <class Holds>
void Physics2DSystem::DeliverTo(Event event, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                                const Holds& holds) {
  if (!holds()) return;
  GameObject& go = self->gameObject();
  std::vector<Ref<Component>> targets;  // a snapshot: callbacks may add or remove components
  for (const auto& c : go.components()) targets.emplace_back(c.get());
  for (const Ref<Component>& ref : targets) {
    // Returning here ends delivery for the whole object, while the check below skips a single
    // component. `other` is dereferenced later on the strength of this test.
    if (!holds() || !go.activeInHierarchy() || go.destroyPending()) return;
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    switch (event) {
      case Event::Enter:
        c->OnTriggerEnter2D(*other);
        break;
      case Event::Stay:
        c->OnTriggerStay2D(*other);
        break;
      case Event::Exit:
        c->OnTriggerExit2D(*other);
        break;
    }
  }
}

// --- queries ---

void Physics2DSystem::SortNearestFirst(std::vector<Collider2D*>& found) const {
  // Depth is the z of the object's transform. Falling back to the id keeps the order repeatable
  // for equal depths, which std::sort alone would not promise.
  std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    return za != zb ? za < zb : a->id_ < b->id_;
  });
}

// Shared path of the queries: bring fixtures up to date, gather ids by box, drop repeats, then
// filter. The exact test comes last because it costs the most.
template <class Test>
std::vector<Collider2D*> Physics2DSystem::Collect(const b2AABB& box, uint32_t layerMask, const Test& test) {
  SyncAll();
  std::vector<uint64_t> ids;
  Query(*world_, box, [&](b2Fixture* f) { ids.push_back(IdOf(f)); });
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());  // a collider has many fixtures
  std::vector<Collider2D*> found;
  for (uint64_t id : ids) {
    const Record& r = records_.at(id);
    if (TakesPart(r) && InLayerMask(r.collider->gameObject().layer(), layerMask) && test(r)) {
      found.push_back(r.collider);
    }
  }
  SortNearestFirst(found);
  return found;
}

std::vector<Collider2D*> Physics2DSystem::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    LogWarning("Physics2D::OverlapPoint: point (", point.x, ", ", point.y, ") is not finite; nothing found");
    return {};
  }
  const b2Vec2 p = B2(point);
  // A box of zero size is enough to collect candidates around the point; the fixtures then decide.
  return Collect({p, p}, layerMask, [&](const Record& r) {
    if (!r.collider->solid()) return false;  // a line has no inside
    for (const b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->TestPoint(p)) return true;
    }
    return false;
  });
}

Collider2D* Physics2DSystem::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2DSystem::OverlapShape(const b2Shape& probe, uint32_t layerMask) {
  b2AABB box;
  // The box covers child 0 alone, so a probe must be a shape with one child, as circles and
  // polygons are.
  probe.ComputeAABB(&box, Identity(), 0);
  return Collect(box, layerMask, [&](const Record& r) { return BodyTouches(*r.body, probe); });
}

std::vector<Collider2D*> Physics2DSystem::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) {
    LogWarning("Physics2D::OverlapCircle: centre or radius is not finite; nothing found");
    return {};
  }
  b2CircleShape circle;
  circle.m_p = B2(center);
  circle.m_radius = std::fabs(radius);
  return OverlapShape(circle, layerMask);
}

std::vector<Collider2D*> Physics2DSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                                     uint32_t layerMask) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(size.x) ||
      !std::isfinite(size.y) || !std::isfinite(angleDegrees)) {
    LogWarning("Physics2D::OverlapBox: centre, size or angle is not finite; nothing found");
    return {};
  }
  b2PolygonShape box;
  // SetAsBox takes half extents and radians: a size of (4, 2) at 90 degrees is passed as 2, 1 and
  // about 1.571.
  box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, B2(center), angleDegrees * kDegToRad);
  // Removes the default polygon skin, which would otherwise let the box touch colliders slightly
  // outside its outline.
  box.m_radius = 0;
  return OverlapShape(box, layerMask);
}

// --- statics ---

Physics2DSystem* Physics2D::system() {
  Engine* e = Engine::Current();
  Physics2DSystem* s = e ? e->GetSystem<Physics2DSystem>() : nullptr;
  // The flag lasts for the whole process, so a second engine without the system gives no further
  // warning.
  static bool warned = false;
  if (!s && !warned) {
    LogWarning("Physics2D: the live engine has no Physics2DSystem; queries find nothing");
    warned = true;
  }
  return s;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  Physics2DSystem* s = system();
  return s ? s->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  Physics2DSystem* s = system();
  return s ? s->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  Physics2DSystem* s = system();
  return s ? s->OverlapCircle(center, radius, layerMask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                               uint32_t layerMask) {
  Physics2DSystem* s = system();
  return s ? s->OverlapBox(center, size, angleDegrees, layerMask) : std::vector<Collider2D*>{};
}

}  // namespace engine
