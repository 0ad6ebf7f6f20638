/*
 * These tests build small object trees, advance the runtime by hand-picked time steps and compare
 * the callbacks that components receive with an exact expected list. Recorder turns each callback
 * into a "tag:callback" string and appends it through g_events, a file-wide pointer that the
 * fixture aims at its own vector for the length of one test. Tests clear that vector between
 * phases, so each comparison covers only what happened since the last clear. The step lengths
 * matter, because they decide whether a fixed update falls in a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

class Recorder : public Behaviour {
 public:
  std::string tag_name = "r";
  void Record(const char* what) {
    // The pointer is null outside the span between the fixture's SetUp and TearDown, and callbacks
    // arriving then are dropped.
    if (g_events) g_events->push_back(tag_name + ":" + what);
  }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool p) override { Record(p ? "Pause" : "Resume"); }
};

class Thrower : public Behaviour {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class Spawner : public Behaviour {
 public:
  void Update() override {
    // Without this flag each further frame would add another Recorder and put extra Awake and
    // OnEnable entries in the list.
    if (spawned) return;
    spawned = true;
    auto* r = gameObject()->AddComponent<Recorder>();
    r->tag_name = "child";
  }
  bool spawned = false;
};

class LifecycleTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_events = &events;
  }
  void TearDown() override {
    // Cleared before the base teardown, so callbacks raised while the runtime is taken down are
    // not recorded.
    g_events = nullptr;
    RuntimeTest::TearDown();
  }
  std::vector<std::string> events;
};

TEST_F(LifecycleTest, CallbacksRunInTheEngineOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  events.clear();
  rt().Step(0.02);  // exactly one fixed step
  EXPECT_EQ(events, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update",
                                              "r:LateUpdate"}));
  events.clear();
  Destroy(go);
  EXPECT_TRUE(events.empty()) << "destroy is deferred to the end of the frame";
  // The object marked for destruction still gets its full Update and LateUpdate in this frame;
  // OnDisable and OnDestroy come after them.
  rt().Step(0.01);  // no fixed step falls in this frame
  EXPECT_EQ(events, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable",
                                              "r:OnDestroy"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsAtFiftyHertz) {
  GameObject::Create("a")->AddComponent<Recorder>();
  // A frame of about 16.7 ms is shorter than the 20 ms fixed step, so the count reaches 50 only if
  // leftover time is carried from one frame to the next.
  rt().StepFrames(60, 1.0 / 60);  // one second
  int fixed = 0;
  for (auto& e : events) fixed += e == "r:FixedUpdate";
  EXPECT_EQ(fixed, 50);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNext) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Spawner>();
  // One millisecond is too short for a fixed step, which keeps FixedUpdate out of both expected
  // lists.
  rt().Step(0.001);
  // Awake and OnEnable run inside AddComponent, before the name is set.
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  events.clear();
  rt().Step(0.001);
  EXPECT_EQ(events, (std::vector<std::string>{"child:Start", "child:Update", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationToAwake) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>();
  EXPECT_FALSE(child->activeInHierarchy());
  rt().Step(0.01);
  EXPECT_TRUE(events.empty());
  // Activating the parent wakes the child's component inside this call, without a Step in between.
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(events.back(), "r:OnDisable");
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateAndStartsWhenEnabled) {
  auto* r = GameObject::Create("a")->AddComponent<Recorder>();
  // Awake, OnEnable and OnDisable have been recorded by now, but Start has not, so it is still
  // owed when the component is enabled again.
  r->set_enabled(false);
  events.clear();
  rt().Step(0.001);
  EXPECT_TRUE(events.empty());
  r->set_enabled(true);
  rt().Step(0.001);
  EXPECT_EQ(events, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update",
                                              "r:LateUpdate"}));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  // Created after the throwing object, so its Update entry shows that the exception did not cut
  // the frame short.
  GameObject::Create("good")->AddComponent<Recorder>();
  rt().Step(0.01);
  EXPECT_EQ(CountLogs(LogType::Exception, "boom"), 1);
  EXPECT_NE(std::find(events.begin(), events.end(), "r:Update"), events.end());
}

TEST_F(LifecycleTest, PauseReachesActiveComponentsOnly) {
  GameObject::Create("a")->AddComponent<Recorder>();
  auto* off = GameObject::Create("off");
  // The separate tag would show up as "off:Pause" if the inactive object were reached.
  off->AddComponent<Recorder>()->tag_name = "off";
  off->SetActive(false);
  events.clear();
  rt().SetApplicationPause(true);
  rt().SetApplicationPause(false);
  EXPECT_EQ(events, (std::vector<std::string>{"r:Pause", "r:Resume"}));
}

TEST_F(LifecycleTest, SceneChangeKeepsPersistentRootsOnly) {
  auto* keep = GameObject::Create("keep");
  GameObject::Create("child", keep);
  DontDestroyOnLoad(keep);
  auto* drop = GameObject::Create("drop");
  // These references test as false once their object is destroyed, so they can be checked after
  // the scene change where a raw pointer could not.
  Ref<GameObject> keep_ref(keep), drop_ref(drop);
  bool built = false;
  // The builder runs during the later Step, and finding "keep/child" there shows that a persistent
  // root brings its children along.
  rt().LoadScene([&] { built = GameObject::Find("keep/child") != nullptr; });
  EXPECT_TRUE(drop_ref) << "the scene changes at the end of the frame";
  rt().Step(0.01);
  EXPECT_TRUE(built);
  EXPECT_TRUE(keep_ref);
  EXPECT_FALSE(drop_ref);
  EXPECT_TRUE(keep->IsPersistent());
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAtOnce) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("b", go);
  child->AddComponent<Recorder>();
  events.clear();
  // Destroying the parent takes the child with it, and the child's callbacks have finished when
  // the call returns.
  DestroyImmediate(go);
  EXPECT_EQ(events, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Destroy(r);
  rt().Step(0.01);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

}  // namespace
