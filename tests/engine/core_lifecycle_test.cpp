// Component life cycle order, activation, deferred destroy and scene changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Probes have no access to the fixture, so they reach its log through this pointer. It is null
// outside SetUp..TearDown, and then their callbacks record nothing.
std::vector<std::string>* g_log = nullptr;

// Turns each life cycle callback into an "id:callback" line, so a test can compare the exact order
// across several objects with one list.
class Probe : public Component {
 public:
  explicit Probe(std::string id) : id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The null check matters at the end of a test: the engine member is destroyed after TearDown has
  // cleared g_log, and callbacks that run then must not write.
  void Note(const char* what) {
    if (g_log) g_log->push_back(id_ + ":" + what);
  }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  // Empties the log as it returns it, so each expectation covers only what happened since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Declared before the engine, so it is destroyed after it.
  std::vector<std::string> log;
  Engine engine{std::make_unique<ManualClock>()};
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenPhasesInOrder) {
  GameObject& go = engine.scene().CreateObject("a");
  go.AddComponent<Probe>("a");
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
  engine.Step(0.02);  // exactly one fixed step
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  // This 0.01 is half a fixed step of 0.02. It is carried over, not dropped, which is why the next
  // 0.05 yields three steps.
  engine.Step(0.01);  // no fixed step this frame
  EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate"}));
  engine.Step(0.05);  // 0.06 accumulated: three fixed steps
  EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject& parent = engine.scene().CreateObject("p");
  parent.SetActive(false);
  // The child's own active flag is never touched in this test; it is inactive only through its
  // parent.
  GameObject& child = engine.scene().CreateObject("c", &parent.transform());
  child.AddComponent<Probe>("c");
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // Too short for a fixed step, so frames of this length log no FixedUpdate. The test also ends
  // with only 0.01 accumulated, still below 0.02.
  engine.Step(0.005);
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:OnEnable"}));  // Awake only once
  engine.Step(0.005);
  EXPECT_EQ(Take(), (Lines{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFramesButIsAwake) {
  GameObject& go = engine.scene().CreateObject("a");
  Probe& p = go.AddComponent<Probe>("a");
  p.SetEnabled(false);
  // Drops the lines logged by adding and then disabling the component, since only the frames after
  // that matter here.
  Take();
  engine.Step(0.005);
  EXPECT_TRUE(Take().empty());
  // Start has not run yet, because the component was disabled during its first frame. OnEnable
  // comes from this call and Start from the next Step.
  p.SetEnabled(true);
  engine.Step(0.005);
  EXPECT_EQ(Take(), (Lines{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndReachesChildren) {
  GameObject& parent = engine.scene().CreateObject("p");
  parent.AddComponent<Probe>("p");
  GameObject& child = engine.scene().CreateObject("c", &parent.transform());
  child.AddComponent<Probe>("c");
  engine.Step(0.005);
  Take();
  // A Ref tests false once its object is gone, so the test can ask about the child after the frame
  // without touching a dead reference.
  Ref<GameObject> childRef = &child;
  engine.scene().Destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the frame ends
  EXPECT_TRUE(Take().empty());
  // No Update lines are expected from this frame although both probes have already started: an
  // object marked for destruction is skipped by the frame phases before it is removed.
  engine.Step(0.005);
  Lines got = Take();
  // Destroyed before Update could run for it; disable comes before destroy for both.
  EXPECT_EQ(got, (Lines{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject& go = engine.scene().CreateObject("a");
  Probe& p = go.AddComponent<Probe>("a");
  Ref<Probe> ref = &p;
  // Only the component is passed, so the object must survive. The count of 1 at the end checks
  // that.
  engine.scene().Destroy(p);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);  // hidden from lookups at once
  engine.Step(0.01);
  EXPECT_FALSE(ref);
  // There is no Start line: the component was marked for destruction before its first frame.
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(LifecycleTest, ComponentLookupOnObjectChildrenAndParents) {
  struct A : Component {};
  struct B : Component {};
  GameObject& root = engine.scene().CreateObject("root");
  GameObject& mid = engine.scene().CreateObject("mid", &root.transform());
  GameObject& leaf = engine.scene().CreateObject("leaf", &mid.transform());
  A& a = root.AddComponent<A>();
  B& b = leaf.AddComponent<B>();
  EXPECT_EQ(root.GetComponentInChildren<B>(), &b);
  EXPECT_EQ(leaf.GetComponentInParent<A>(), &a);
  EXPECT_EQ(root.GetComponent<B>(), nullptr);
  // With mid inactive, leaf is inactive in the hierarchy too. The default child search then skips
  // it, passing true includes it, and a path lookup from the scene finds nothing.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<B>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<B>(true), &b);
  EXPECT_EQ(engine.scene().Find("root/mid/leaf"), nullptr);  // inactive
  mid.SetActive(true);
  EXPECT_EQ(engine.scene().Find("root/mid/leaf"), &leaf);
}

// Each registered function fills the scene when its index is loaded. Scene 0 makes one persistent
// and one ordinary object, so loading scene 1 shows which of them is carried over.
TEST_F(LifecycleTest, SceneChangeKeepsOnlyPersistentObjects) {
  int built1 = 0;
  engine.scenes().Register(0, "first", [](Scene& s) {
    GameObject& keep = s.CreateObject("keep");
    s.MarkPersistent(keep);
    s.CreateObject("drop");
  });
  engine.scenes().Register(1, "second", [&](Scene& s) {
    ++built1;
    s.CreateObject("fresh");
  });
  ASSERT_TRUE(engine.scenes().Load(0));
  engine.Step(0.01);
  EXPECT_FALSE(engine.scenes().Load(7));  // unknown index refused
  ASSERT_TRUE(engine.scenes().Load(1));   // outside a frame a load acts at once
  EXPECT_EQ(built1, 1);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_NE(engine.scene().Find("keep"), nullptr);
  EXPECT_EQ(engine.scene().Find("drop"), nullptr);
  EXPECT_NE(engine.scene().Find("fresh"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
  engine.scenes().Register(0, "a", [](Scene& s) { s.CreateObject("inA"); });
  engine.scenes().Register(1, "b", [](Scene& s) { s.CreateObject("inB"); });
  engine.scenes().Load(0);
  // Asks for scene 1 from inside Update and then looks for an object of scene 0. Finding it shows
  // that the load was only queued and the running frame kept its scene.
  struct Loader : Component {
    void Update() override {
      // The holder survives the scene change and goes on updating, so without this guard it would
      // ask for the load again on every later frame.
      if (asked) return;
      asked = true;
      Engine::Current()->scenes().Load(1);
      sawA = scene().Find("inA") != nullptr;
    }
    bool asked = false;
    bool sawA = false;
  };
  GameObject& holder = engine.scene().CreateObject("holder");
  // Persistence keeps the reference l valid after the change; the holder would otherwise go away
  // with scene 0 before sawA is read.
  engine.scene().MarkPersistent(holder);
  Loader& l = holder.AddComponent<Loader>();
  engine.Step(0.01);  // Start
  engine.Step(0.01);  // Update asks for the load
  EXPECT_TRUE(l.sawA);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_NE(engine.scene().Find("inB"), nullptr);
}

}  // namespace
