// The service holder and Ref<Transform>: neither reaches an object after it is destroyed.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/service.h"

using namespace engine;

namespace {

// Does not derive from Component, so a holder of this type has to learn from the registered object
// when that object is destroyed.
struct IVoice {
  virtual ~IVoice() = default;
  virtual void Say(int n) = 0;
};

// Adds up what it is told, so a call that was skipped or made twice shows in the sum.
class Voice : public Component, public IVoice {
 public:
  void Say(int n) override { said += n; }
  int said = 0;
};

// The engine is declared first and so destroyed last: the holder goes while the engine still
// exists.
class ServiceTest : public ::testing::Test {
 protected:
  Engine engine{std::make_unique<ManualClock>()};
  Service<Voice> voice{"Voice"};
};

// Destroy only marks the object. The Step ends the frame and removes it, and the holder then reads
// null although nobody called Unregister.
TEST_F(ServiceTest, ReadsEmptyOnceTheComponentIsDestroyedWithoutUnregistering) {
  GameObject& go = engine.scene().CreateObject("v");
  Voice& v = go.AddComponent<Voice>();
  voice.Register(&v);
  EXPECT_TRUE(voice.Call(&Voice::Say, 2));
  EXPECT_EQ(v.said, 2);
  engine.scene().Destroy(go);
  engine.Step(0.01);
  EXPECT_FALSE(voice);
  EXPECT_EQ(voice.get(), nullptr);
  EXPECT_FALSE(voice.Call(&Voice::Say, 1));  // no call, no crash
  EXPECT_STREQ(voice.name(), "Voice");
}

// Register replaces whatever is held, RegisterIfEmpty gives way to it, and Unregister clears the
// holder only when its argument is the one held.
TEST_F(ServiceTest, FirstStaysWithRegisterIfEmptyAndUnregisterKeepsALaterOne) {
  Voice& a = engine.scene().CreateObject("a").AddComponent<Voice>();
  Voice& b = engine.scene().CreateObject("b").AddComponent<Voice>();
  voice.RegisterIfEmpty(&a);
  voice.RegisterIfEmpty(&b);
  EXPECT_EQ(voice.get(), &a);
  voice.Register(&b);
  voice.Unregister(&a);  // a's end must not empty the holder b took over
  EXPECT_EQ(voice.get(), &b);
  voice.Unregister(&b);
  EXPECT_FALSE(voice);
}

// Here only the component is destroyed and its GameObject stays, so the holder must follow the
// component itself. Call also takes any callable on the interface.
TEST_F(ServiceTest, AnInterfaceHolderWatchesTheComponent) {
  Service<IVoice> spoken{"IVoice"};
  GameObject& go = engine.scene().CreateObject("v");
  Voice& v = go.AddComponent<Voice>();
  spoken.Register(&v);
  spoken.Call([](IVoice& i) { i.Say(5); });
  EXPECT_EQ(v.said, 5);
  engine.scene().Destroy(v);
  engine.Step(0.01);
  EXPECT_FALSE(spoken);
}

TEST_F(ServiceTest, TransformRefReadsNullWhenItsObjectGoes) {
  GameObject& parent = engine.scene().CreateObject("p");
  GameObject& child = engine.scene().CreateObject("c", &parent.transform());
  Ref<Transform> t = &child.transform();
  EXPECT_EQ(t, &child.transform());
  engine.scene().Destroy(parent);  // the child goes with it
  EXPECT_TRUE(t);                  // until the frame ends
  engine.Step(0.01);
  EXPECT_FALSE(t);
}

}  // namespace
