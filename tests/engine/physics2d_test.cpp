// 2D triggers across fixed steps (enter, stay, exit; exits on disable, deactivate and destroy), the
// shapes following their transforms, and the point and area probes.
#include "engine/physics/physics2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Writes "<own object> Enter <other object>" and the like into a shared log.
class TriggerLog : public Component {
 public:
  explicit TriggerLog(Lines& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

 private:
  void Note(const char* what, Collider2D& other) {
    log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  Lines& log_;
};

struct Physics2DTest : ::testing::Test {
  Lines log;  // first: the engine's teardown still reports exits into it
  Engine engine{std::make_unique<ManualClock>()};
  Physics2DSystem& physics = engine.EmplaceSystem<Physics2DSystem>();
  Scene& scene = engine.scene();

  // One frame holding exactly one fixed step.
  void Step() { engine.Step(0.02); }
  Lines Take() { return std::exchange(log, {}); }

  template <class C>
  C& Make(const std::string& name, Vec2 at, bool listen = true) {
    GameObject& go = scene.CreateObject(name);
    go.transform().SetPosition(at.x, at.y);
    if (listen) go.AddComponent<TriggerLog>(log);
    return go.AddComponent<C>();
  }
  std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->gameObject().name());
    return out;
  }
};

TEST_F(Physics2DTest, BoxMovingThroughACircleEntersStaysAndLeaves) {
  auto& box = Make<BoxCollider2D>("box", {-3, 0});
  Make<CircleCollider2D>("circle", {0, 0});
  Step();
  EXPECT_EQ(Take(), Lines{});

  box.transform().SetPosition(-0.9f, 0);  // box edge at -0.4: inside the circle of radius 0.5
  Step();
  EXPECT_EQ(Take(), (Lines{"box Enter circle", "circle Enter box"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"box Stay circle", "circle Stay box"}));

  engine.Step(0.04);  // two fixed steps in one frame: two stays
  EXPECT_EQ(Take(), (Lines{"box Stay circle", "circle Stay box", "box Stay circle", "circle Stay box"}));

  box.transform().SetPosition(-1.1f, 0);  // box edge at -0.6: apart
  Step();
  EXPECT_EQ(Take(), (Lines{"box Exit circle", "circle Exit box"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(Physics2DTest, CollidersThatNeverMoveStillMeetButNotOnTheirOwnObject) {
  auto& a = Make<BoxCollider2D>("a", {0, 0});
  a.gameObject().AddComponent<CircleCollider2D>();  // a second collider on the same object
  Make<CircleCollider2D>("b", {0.5f, 0});
  Step();
  // a's two colliders each meet b; neither meets the other.
  EXPECT_EQ(Take(), (Lines{"a Enter b", "b Enter a", "a Enter b", "b Enter a"}));
  EXPECT_TRUE(physics.IsTouching(a, *scene.Find("b")->GetComponent<Collider2D>()));
}

TEST_F(Physics2DTest, DisablingDeactivatingOrDestroyingAnOverlappingColliderReportsExit) {
  struct Case {
    const char* name;
    void (*end)(Scene&, BoxCollider2D&);
    Lines expected;
  };
  const Case cases[] = {
      // The collider's own object is still active, so it hears the exit too.
      {"disable",
       [](Scene&, BoxCollider2D& c) { c.SetEnabled(false); },
       {"edge Exit hair", "hair Exit edge"}},
      {"deactivate", [](Scene&, BoxCollider2D& c) { c.gameObject().SetActive(false); }, {"hair Exit edge"}},
      {"destroy", [](Scene& s, BoxCollider2D& c) { s.Destroy(c.gameObject()); }, {"hair Exit edge"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto& mover = Make<BoxCollider2D>("edge", {0, 0});
    auto& hair = Make<BoxCollider2D>("hair", {0.5f, 0});
    Ref<GameObject> moverObject = &mover.gameObject();
    Step();
    Take();
    k.end(scene, mover);
    Step();  // a destroy is carried out at the end of this frame
    EXPECT_EQ(Take(), k.expected);
    Step();
    EXPECT_EQ(Take(), Lines{});  // and never again
    scene.Destroy(hair.gameObject());
    if (moverObject) scene.Destroy(*moverObject);
    Step();
  }
}

// An enter handler that switches the other collider off: the pair ends at once, and no stale stay or
// second enter follows for it.
class SwitchOffOther : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

TEST_F(Physics2DTest, ACallbackThatDisablesTheOtherColliderEndsThePairCleanly) {
  auto& a = Make<BoxCollider2D>("a", {0, 0});
  a.gameObject().AddComponent<SwitchOffOther>();
  Make<BoxCollider2D>("b", {0.5f, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"a Enter b", "a Exit b", "b Exit a"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(Physics2DTest, EdgeChainFollowsItsPointsAgainstABox) {
  Make<BoxCollider2D>("hair", {0, 0});  // covers -0.5..0.5
  auto& edge = Make<EdgeCollider2D>("towel", {0, 0});
  edge.SetPoints({{-2, 1}, {-1, 0.8f}, {0, 0.7f}});  // passes above the box
  Step();
  EXPECT_EQ(Take(), Lines{});

  edge.SetPoints({{-2, 1}, {-1, 0.8f}, {0, 0.7f}, {0.2f, 0.3f}});  // the stroke dips into it
  Step();
  EXPECT_EQ(Take(), (Lines{"hair Enter towel", "towel Enter hair"}));

  edge.SetPoints({{0.1f, 0.1f}, {0.1f, 0.1f}});  // a finger that just went down: one point, twice
  Step();
  EXPECT_EQ(Take(), (Lines{"hair Stay towel", "towel Stay hair"}));

  edge.Reset();
  Step();
  EXPECT_EQ(Take(), (Lines{"hair Exit towel", "towel Exit hair"}));
}

TEST_F(Physics2DTest, ShapesFollowParentRotationAndScale) {
  GameObject& head = scene.CreateObject("head");
  head.transform().SetPosition(10, 0);
  head.transform().SetLocalEulerAngles({0, 0, 90});
  head.transform().SetLocalScale({2, 1, 1});
  GameObject& strand = scene.CreateObject("strand", &head.transform());
  strand.transform().SetLocalPosition({0.5f, 0, 0});
  auto& box = strand.AddComponent<BoxCollider2D>();
  box.SetSize({0.5f, 0.2f});
  // Local x is scaled by 2 then turned to world y: the box spans y 0.5..1.5 and x 9.9..10.1.
  Bounds2D b = box.bounds();
  EXPECT_NEAR(b.min.x, 9.9f, 1e-4f);
  EXPECT_NEAR(b.max.x, 10.1f, 1e-4f);
  EXPECT_NEAR(b.min.y, 0.5f, 1e-4f);
  EXPECT_NEAR(b.max.y, 1.5f, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), &box);
  EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 1}), nullptr);

  head.transform().SetPosition(0, 0);  // moving the parent moves the shape
  EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), &box);

  head.transform().SetLocalScale({0, 0, 1});  // scaled away: touches nothing
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
}

TEST_F(Physics2DTest, PointProbeOrdersNearestFirstAndSkipsEdgesAndOtherLayers) {
  auto& hair = Make<BoxCollider2D>("hair", {0, 0}, false);
  auto& bubble = Make<CircleCollider2D>("bubble", {0, 0}, false);
  bubble.transform().SetPosition({0, 0, -1});  // in front of the hair
  auto& edge = Make<EdgeCollider2D>("edge", {0, 0}, false);
  edge.SetPoints({{-1, 0}, {1, 0}});
  edge.SetEdgeRadius(0.1f);
  hair.gameObject().SetLayer(3);

  // Before any step: the probes see the colliders as they are now.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"bubble", "hair"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &bubble);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerBit(3)), &hair);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ~LayerBit(0) & ~LayerBit(3)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr);  // only the edge is there

  bubble.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &hair);
}

TEST_F(Physics2DTest, ConcavePolygonHasNoInsideInItsNotch) {
  auto& l = Make<PolygonCollider2D>("L", {0, 0}, false);
  // An L: a 2x2 square with the top-right quarter cut away.
  ASSERT_TRUE(l.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), &l);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), &l);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.2f).empty());

  testing_support::LogCapture capture;
  ASSERT_TRUE(l.SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));  // a bow tie: crosses itself
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1.8f}), &l);           // its hull is used instead
  EXPECT_EQ(capture.Count("crosses itself"), 1);
}

TEST_F(Physics2DTest, AreaProbesFindEdgesOnceEach) {
  auto& edge = Make<EdgeCollider2D>("edge", {0, 0}, false);
  edge.SetPoints({{-1, 0}, {-0.5f, 0.01f}, {0, 0}, {0.5f, 0.01f}, {1, 0}});
  Make<BoxCollider2D>("far", {5, 5}, false);
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2)), std::vector<std::string>{"edge"});
  EXPECT_EQ(Names(Physics2D::OverlapBox({0, 0.5f}, {4, 0.2f})), std::vector<std::string>{});
  EXPECT_EQ(Names(Physics2D::OverlapBox({0, 0.5f}, {4, 0.2f}, 90)), std::vector<std::string>{"edge"});
  EXPECT_EQ(Names(Physics2D::OverlapBox({4, 4}, {2.2f, 2.2f})), std::vector<std::string>{"far"});
}

TEST_F(Physics2DTest, BadValuesAreRefusedWithALogLine) {
  testing_support::LogCapture capture;
  auto& box = Make<BoxCollider2D>("box", {0, 0}, false);
  box.SetSize({NAN, 1});
  EXPECT_EQ(box.size(), Vec2(1, 1));
  auto& edge = Make<EdgeCollider2D>("edge", {0, 0}, false);
  EXPECT_FALSE(edge.SetPoints({{0, 0}, {INFINITY, 0}}));
  EXPECT_EQ(capture.Count("not finite"), 2);
  EXPECT_TRUE(Physics2D::OverlapPointAll({NAN, 0}).empty());
}

TEST(Physics2DLate, ASystemAddedLaterPicksUpEnabledColliders) {
  Engine engine{std::make_unique<ManualClock>()};
  GameObject& go = engine.scene().CreateObject("early");
  auto& box = go.AddComponent<BoxCollider2D>();
  auto& physics = engine.EmplaceSystem<Physics2DSystem>();
  EXPECT_EQ(physics.colliderCount(), 1u);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), &box);
}

}  // namespace
