/*
 * Checks how single instances are created, found again and torn down, for component classes bound
 * to game objects and for plain classes that are not. The small classes in test_singletons each
 * stand for one placement or construction case, and the tests tell the outcomes apart by object
 * path, pointer identity and the inits counters. Component tests run on the RuntimeTest fixture
 * because they need a scene. The Store tests use no fixture, so each ends with Dispose to leave no
 * instance behind for the other.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/singletons/component_singletion.h"
#include "core/singletons/component_singleton.h"
#include "core/singletons/plain_singletion.h"
#include "core/singletons/singleton.h"
#include "engine/application.h"
#include "support/runtime_fixture.h"

namespace test_singletons {

class SdkTimer : public Zelkor::Core::ComponentSingleton<SdkTimer> {
  ZK_COMPONENT(SdkTimer, Zelkor::Core::ComponentSingleton<SdkTimer>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"Z_SDK/SdkTimer"}; }
  // A fresh object starts again at 0, so a correct run reads 1 both after the first creation and
  // after a re-creation.
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};
ZK_REGISTER_COMPONENT(SdkTimer);

class SdkAds : public Zelkor::Core::ComponentSingleton<SdkAds> {
  ZK_COMPONENT(SdkAds, Zelkor::Core::ComponentSingleton<SdkAds>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"Z_SDK/SdkAds"}; }
};
ZK_REGISTER_COMPONENT(SdkAds);

// Declares no SingletonAttribute, so it exercises the fallback parent.
class Unplaced : public Zelkor::Core::ComponentSingleton<Unplaced> {
  ZK_COMPONENT(Unplaced, Zelkor::Core::ComponentSingleton<Unplaced>)
};
ZK_REGISTER_COMPONENT(Unplaced);

// InheritsPlace declares no attribute itself and gets this one only through its second base.
struct PlacedUnderTools {
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"Tools/Inherited"}; }
};

class InheritsPlace : public Zelkor::Core::ComponentSingleton<InheritsPlace>, public PlacedUnderTools {
  ZK_COMPONENT(InheritsPlace, Zelkor::Core::ComponentSingleton<InheritsPlace>)
};
ZK_REGISTER_COMPONENT(InheritsPlace);

class Store : public Zelkor::Core::Singleton<Store> {
  // The constructor is private, so SingletonCreator needs this friendship to build the object.
  friend class Zelkor::Core::SingletonCreator;
  Store() = default;

 public:
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

// Declaring a constructor with a parameter suppresses the implicit default one. Instance() still
// compiles for such a class and reports the problem at run time.
class NeedsArgument : public Zelkor::Core::Singleton<NeedsArgument> {
 public:
  explicit NeedsArgument(int) {}
};

class GameWidget : public ComponentSingletion<GameWidget> {
  ZK_COMPONENT(GameWidget, ComponentSingletion<GameWidget>)
};
ZK_REGISTER_COMPONENT(GameWidget);

// Has no singleton base at all; PlainSingletion wraps any such type from outside.
struct Counter {
  int value = 0;
};

}  // namespace test_singletons

namespace {

using namespace test_singletons;

class ComponentSingletonTest : public testing_support::RuntimeTest {};

TEST_F(ComponentSingletonTest, MadeOnItsPathWithTheFirstObjectKeptAcrossScenes) {
  SdkTimer* timer = SdkTimer::Instance();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->gameObject()->Path(), "Z_SDK/SdkTimer");
  EXPECT_TRUE(timer->gameObject()->IsPersistent());
  EXPECT_EQ(timer->inits, 1);
  // A repeated call must return the same component without running OnSingletonInit again, so inits
  // stays at 1.
  EXPECT_EQ(SdkTimer::Instance(), timer);
  EXPECT_EQ(timer->inits, 1);
}

TEST_F(ComponentSingletonTest, SecondServiceReusesTheSdkRoot) {
  SdkTimer* timer = SdkTimer::Instance();
  SdkAds* ads = SdkAds::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject()->parent(), timer->gameObject()->parent());
  // Equal parents alone would not rule out a stray second root of the same name, so the roots are
  // counted as well.
  int roots = 0;
  for (auto& r : rt().roots())
    if (r->name() == "Z_SDK") ++roots;
  EXPECT_EQ(roots, 1);
}

TEST_F(ComponentSingletonTest, ClassWithoutAttributeGoesUnderMonoSingelton) {
  Unplaced* u = Unplaced::Instance();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->gameObject()->Path(), "[MonoSingelton]/Unplaced");
}

TEST_F(ComponentSingletonTest, ExistingActiveComponentIsTakenOver) {
  // The component sits on an object of another name, not at its attribute path. Instance() adopts
  // it, runs its init once, and builds no Z_SDK root.
  auto* placed = engine::GameObject::Create("placed")->AddComponent<SdkTimer>();
  EXPECT_EQ(SdkTimer::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
  EXPECT_EQ(engine::GameObject::Find("Z_SDK"), nullptr);
}

TEST_F(ComponentSingletonTest, AttributeIsInherited) {
  InheritsPlace* placed = InheritsPlace::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject()->Path(), "Tools/Inherited");
}

TEST_F(ComponentSingletonTest, DisposeThenInstanceInTheSameFrameMakesAFreshOne) {
  SdkTimer* first = SdkTimer::Instance();
  engine::GameObject* first_object = first->gameObject();
  first->Dispose();
  // No frame runs between Dispose and this call, so the old object may still be waiting for its
  // destruction when the new one is made.
  SdkTimer* second = SdkTimer::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(second->gameObject(), first_object);  // not put on the dying object
  // The frame lets the pending destruction finish. That must neither clear the new instance nor
  // set the quitting flag.
  Frames(1);
  EXPECT_EQ(SdkTimer::Instance(), second);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_FALSE(SdkTimer::IsApplicationQuitting());
}

TEST_F(ComponentSingletonTest, DestroyedOtherwiseReadsAbsentAndNothingIsMadeAgain) {
  SdkTimer* timer = SdkTimer::Instance();
  // Destroying the object directly, rather than through Dispose, is taken as the application
  // shutting down: the class then refuses to create a replacement, even after later frames.
  engine::Destroy(timer->gameObject());
  EXPECT_EQ(SdkTimer::Instance(), nullptr);  // on its way out: absent
  Frames(1);
  EXPECT_TRUE(SdkTimer::IsApplicationQuitting());
  EXPECT_EQ(SdkTimer::Instance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("SdkTimer"), nullptr);
}

TEST_F(ComponentSingletonTest, QuittingFlagDoesNotOutliveTheRun) {
  // Immediate destruction sets the flag without a frame having to pass.
  engine::DestroyImmediate(SdkTimer::Instance()->gameObject());
  EXPECT_TRUE(SdkTimer::IsApplicationQuitting());
  // A runtime reset begins a new run, so the flag falls back to false and Instance() creates
  // again.
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  EXPECT_FALSE(SdkTimer::IsApplicationQuitting());
  EXPECT_NE(SdkTimer::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, NothingIsMadeWhileTheApplicationIsNotPlaying) {
  engine::Application::Facts().isPlaying = false;
  EXPECT_EQ(SdkAds::Instance(), nullptr);
  // The refusal must come before any part of the path is built, so not even the Z_SDK root may
  // appear.
  EXPECT_TRUE(rt().roots().empty());
}

TEST_F(ComponentSingletonTest, FindObjectBuildsMissingPartsOnlyWhenAsked) {
  using Creator = Zelkor::Core::ComponentSingletonCreator;
  // The second argument decides whether missing parts are built: false gives null for an absent
  // path, true makes both a and b, and a later lookup with false then finds the same object.
  EXPECT_EQ(Creator::FindObject("a/b", false, true), nullptr);
  engine::GameObject* b = Creator::FindObject("a/b", true, true);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Path(), "a/b");
  EXPECT_TRUE(b->IsPersistent());
  EXPECT_EQ(Creator::FindObject("a/b", false, true), b);
  // An empty path names no object, so it gives null even when building is allowed.
  EXPECT_EQ(Creator::FindObject("", true, true), nullptr);
}

TEST_F(ComponentSingletonTest, ComponentSingletionLivesOnTheRoot) {
  // Unlike ComponentSingleton, this kind does not make its own root. Without one it returns null
  // and logs once, and the failure is not remembered: the call after the root exists succeeds.
  EXPECT_EQ(GameWidget::Instance(), nullptr);
  EXPECT_EQ(CountLogs("MonoSingletionRoot"), 1);
  auto* root = engine::GameObject::Create("MonoSingletionRoot");
  GameWidget* w = GameWidget::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->gameObject(), root);
  EXPECT_EQ(GameWidget::Instance(), w);
}

TEST(SingletonTest, OneInstanceWithOneInitUntilDispose) {
  auto a = Store::Instance();
  EXPECT_EQ(Store::Instance(), a);
  EXPECT_EQ(a->inits, 1);
  a->Dispose();
  auto b = Store::Instance();
  EXPECT_NE(b, a);
  // Shows that b is newly built; the old object initialised a second time would read 2.
  EXPECT_EQ(b->inits, 1);
  b->Dispose();
}

TEST(SingletonThreadTest, ThreadsAskingAtOnceGetTheSameInstance) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so each writes only its own element and the vector never
  // reallocates under them. No lock is needed.
  std::vector<Store*> seen(8);
  // Holds the threads back until all eight are started, so that their first calls overlap and
  // compete to create the instance.
  std::atomic<bool> go{false};
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      while (!go) std::this_thread::yield();
      seen[i] = Store::Instance().get();
    });
  go = true;
  // Joining first makes every write to `seen` visible before the comparisons read it.
  for (auto& t : threads) t.join();
  for (Store* s : seen) EXPECT_EQ(s, seen[0]);
  // Equal pointers would not reveal one object initialised by two threads; the counter does.
  EXPECT_EQ(Store::Instance()->inits, 1);
  Store::Instance()->Dispose();
}

TEST(SingletonTest, ClassWithoutParameterlessConstructorRaises) {
  try {
    NeedsArgument::Instance();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with this text.
    EXPECT_EQ(std::string(e.what()).rfind("缺少构造函数   ", 0), 0u);
  }
}

TEST(PlainSingletionTest, OneInstance) {
  PlainSingletion<Counter>::Instance().value = 5;
  EXPECT_EQ(PlainSingletion<Counter>::Instance().value, 5);
}

}  // namespace
