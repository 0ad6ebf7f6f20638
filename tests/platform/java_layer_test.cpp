/*
 * Exercises the bridge between C++ and Java with no Java side present. Calls made from C++ are
 * answered by scripts and recorded, while messages coming from Java go to a component on a named
 * game object. Such a message is delivered at once by SendMessage, or queued by PostMessage and
 * handed over in the next frame. The bridge is one shared object that outlasts a test, so the
 * fixture resets it each time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/game_object.h"
#include "platform/java_layer.h"
#include "support/runtime_fixture.h"

namespace {

using platform::JavaLayer;

class Receiver : public engine::Behaviour {
  ZK_COMPONENT(Receiver, engine::Behaviour)
 public:
  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("OnReply", &Receiver::OnReply);
  }
  void OnReply(const std::string& text) {
    // Recorded before anything below can throw, so a message whose handler fails still counts as
    // received.
    got.push_back(text);
    // A reply that makes another: it waits for the next frame.
    if (text == "again") JavaLayer::Get().PostMessage("NativeCallBack", "OnReply", "later");
    if (text == "throw") throw std::runtime_error("handler failed");
  }
  std::vector<std::string> got;
};
ZK_REGISTER_COMPONENT(Receiver);

class JavaLayerTest : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    JavaLayer::Get().Reset();
    RuntimeTest::TearDown();
  }
};

TEST_F(JavaLayerTest, ScriptedAnswersHandlersAndThrows) {
  auto& java = JavaLayer::Get();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(java.Call("C", "unknown")));
  java.SetAnswer("a", std::string("x"));
  java.SetHandler("echo", [](const std::vector<std::string>& args) {
    return platform::JavaValue(args.empty() ? std::string() : args[0] + "!");
  });
  java.SetThrows("boom", "java.lang.IllegalStateException");
  EXPECT_EQ(JavaLayer::AsString(java.Call("C", "a")), "x");
  EXPECT_EQ(JavaLayer::AsString(java.Call("C", "echo", {"hi"})), "hi!");
  EXPECT_THROW(java.Call("C", "boom"), platform::JavaException);
  EXPECT_EQ(java.CountCalls("boom"), 1);
  // The four are unknown, a, echo and boom: a call without a script and a call that throws are
  // recorded as well.
  ASSERT_EQ(java.Calls().size(), 4u);
  EXPECT_EQ(java.Calls()[2].args, std::vector<std::string>{"hi"});
  java.ClearScript("a");
  EXPECT_EQ(JavaLayer::AsString(java.Call("C", "a")), "");
  EXPECT_EQ(JavaLayer::AsLong(platform::JavaValue(int32_t{7})), 7);
  EXPECT_TRUE(JavaLayer::AsBool(platform::JavaValue(std::string("true")), true));
}

TEST_F(JavaLayerTest, RepliesReachTheNamedObject) {
  auto* r = engine::GameObject::Create("NativeCallBack")->AddComponent<Receiver>();
  EXPECT_TRUE(JavaLayer::SendMessage("NativeCallBack", "OnReply", "42"));
  // An existing object without that message and a missing object both give false, and neither adds
  // to what the receiver got.
  EXPECT_FALSE(JavaLayer::SendMessage("NativeCallBack", "Missing", "42"));
  EXPECT_FALSE(JavaLayer::SendMessage("Nobody", "OnReply", "42"));
  EXPECT_EQ(r->got, std::vector<std::string>{"42"});
}

TEST_F(JavaLayerTest, PostedRepliesArriveInOrderAtTheNextFrame) {
  auto* r = engine::GameObject::Create("NativeCallBack")->AddComponent<Receiver>();
  JavaLayer::Get().EnsureDelivery();
  std::thread java_thread([] {
    for (const char* t : {"1", "throw", "again", "3"})
      JavaLayer::Get().PostMessage("NativeCallBack", "OnReply", t);
  });
  // After the join all four messages are queued, so the empty list below shows that posting runs
  // no handler on the posting thread.
  java_thread.join();
  EXPECT_TRUE(r->got.empty());
  Frames(1);
  // A throwing receiver does not lose the replies after it.
  EXPECT_EQ(r->got, (std::vector<std::string>{"1", "throw", "again", "3"}));
  EXPECT_EQ(CountLogs("handler failed"), 1);
  Frames(1);
  // The handler posted this while the first frame was delivering, so it is missing from the list
  // above and takes a second frame.
  EXPECT_EQ(r->got.back(), "later");
  EXPECT_EQ(JavaLayer::Get().PendingMessages(), 0u);
}

TEST_F(JavaLayerTest, DeliveryFollowsTheRuntimeAcrossAReset) {
  JavaLayer::Get().PostMessage("Nobody", "OnReply", "x");
  Frames(1);
  // The first post made delivery work on the old runtime. Replacing that runtime must not strand
  // later posts, and no EnsureDelivery call is made here to help them.
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  auto* r = engine::GameObject::Create("NativeCallBack")->AddComponent<Receiver>();
  JavaLayer::Get().PostMessage("NativeCallBack", "OnReply", "after reset");
  engine::Runtime::Get().StepFrames(1);
  EXPECT_EQ(r->got, std::vector<std::string>{"after reset"});
}

TEST_F(JavaLayerTest, MapArgumentsAndProxiesAreRecorded) {
  auto& java = JavaLayer::Get();
  java.CallWithMap("C", "onEvent", {"id"}, {{"k", platform::JavaBoxed{1.0}}});
  ASSERT_EQ(java.Calls().size(), 1u);
  EXPECT_EQ(java.Calls()[0].map, (platform::JavaHashMap{{"k", platform::JavaBoxed{1.0}}}));
  std::vector<std::string> seen;
  java.CallWithProxy("Tools", "regLog", "Log", [&](const std::string& m, const std::string& t) {
    seen.push_back(m + ":" + t);
  });
  EXPECT_TRUE(java.InvokeProxy("Log", "ShowLog", "hi"));
  // A proxy is found by the name it was registered under, so another name reaches no callback and
  // gives false.
  EXPECT_FALSE(java.InvokeProxy("Other", "ShowLog", "hi"));
  EXPECT_EQ(seen, std::vector<std::string>{"ShowLog:hi"});
  java.Reset();
  EXPECT_FALSE(java.InvokeProxy("Log", "ShowLog", "hi"));
}

}  // namespace
