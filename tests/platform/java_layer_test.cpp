#include <gtest/gtest.h>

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
  void OnReply(const std::string& text) { got.push_back(text); }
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
  EXPECT_FALSE(JavaLayer::SendMessage("NativeCallBack", "Missing", "42"));
  EXPECT_FALSE(JavaLayer::SendMessage("Nobody", "OnReply", "42"));
  EXPECT_EQ(r->got, std::vector<std::string>{"42"});
}

}  // namespace
