#include <gtest/gtest.h>

#include "core/events/event_center.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "sdk/native_call_back.h"
#include "sdk/zsdk.h"
#include "sdk_fixture.h"

namespace {

using platform::JavaLayer;
using Z_SDK::EventCenter;

class Listener {
 public:
  void Any(const std::any& a) {
    if (auto* s = std::any_cast<std::string>(&a))
      got.push_back(*s);
    else
      got.push_back("<none>");
  }
  std::vector<std::string> got;
};

class NativeReplies : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    receiver_ = NativeCallBack::Create();
  }
  void TearDown() override {
    NativeCallBack::InstallReferrerParser() = nullptr;
    SdkTest::TearDown();
  }
  void Listen(const char* event, Listener& l) {
    EventCenter::AddEvent(&l, event, Z_SDK::EventAction(&l, &Listener::Any));
  }
  NativeCallBack* receiver_ = nullptr;
};

TEST_F(NativeReplies, TheReceiverIsOneChildOfThePersistentSdkObject) {
  ASSERT_TRUE(receiver_);
  EXPECT_EQ(receiver_->gameObject()->name(), "NativeCallBack");
  engine::GameObject* root = receiver_->gameObject()->parent();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "Z_SDK");
  EXPECT_TRUE(root->IsPersistent());
  EXPECT_EQ(NativeCallBack::Create(), receiver_);
  EXPECT_EQ(root->childCount(), 1);
  // The facade takes the same object.
  EXPECT_EQ(ZSDK::Instance()->gameObject(), root);
  rt().LoadScene();
  Frames(1);
  EXPECT_TRUE(JavaLayer::SendMessage("NativeCallBack", "AdLog", "after the scene change"));
}

struct AdReply {
  const char* message;
  const char* event;
};

TEST_F(NativeReplies, AdRepliesRaiseTheirBusEventWhateverTheText) {
  const AdReply replies[] = {{"InterstitialClose", "InterstitialClose"},
                             {"RewardClose", "RewardClose"},
                             {"RewardCallBack", "RewardComplete"}};
  for (auto& r : replies) {
    for (const char* text : {"", "1", "garbage \x01"}) {
      Listener l;
      Listen(r.event, l);
      EXPECT_TRUE(JavaLayer::SendMessage("NativeCallBack", r.message, text));
      EXPECT_EQ(l.got, std::vector<std::string>{"<none>"}) << r.message << " " << text;
      EventCenter::RemoveEvent(&l);
    }
  }
}

TEST_F(NativeReplies, AnExternalUserIdIsStoredAndAnnounced) {
  Listener l;
  Listen("UserInfo", l);
  JavaLayer::SendMessage("NativeCallBack", "UidCallBack", "uid-42");
  EXPECT_EQ(engine::PlayerPrefs::GetString("ThirdUID"), "uid-42");
  JavaLayer::SendMessage("NativeCallBack", "UidCallBack", "");
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("ThirdUID"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("ThirdUID", "none"), "");
  EXPECT_EQ(l.got, (std::vector<std::string>{"uid-42", ""}));
  EXPECT_EQ(CountLogs("[UidCallBack]uid-42"), 1);
  // Saved: a reload keeps it.
  engine::PlayerPrefs::Reload();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("ThirdUID"));
}

TEST_F(NativeReplies, TheInstallReferrerIsParsedInTheNextFrame) {
  std::vector<std::string> parsed;
  NativeCallBack::InstallReferrerParser() = [&](const std::string& t) { parsed.push_back(t); };
  JavaLayer::SendMessage("NativeCallBack", "InstallReferrer", "utm_source=x");
  EXPECT_TRUE(parsed.empty());
  EXPECT_EQ(CountLogs("=== [NativeCallBack] [InstallReferrer]utm_source=x"), 1);
  Frames(1);
  EXPECT_EQ(parsed, std::vector<std::string>{"utm_source=x"});
}

TEST_F(NativeReplies, LogRepliesAndTheLogProxyWriteIntoOurLog) {
  JavaLayer::SendMessage("NativeCallBack", "InitCallBack", "topon ok");
  JavaLayer::SendMessage("NativeCallBack", "AdLog", "loaded");
  EXPECT_EQ(CountLogs("===InitCallBack:topon ok"), 1);
  EXPECT_EQ(CountLogs("[NativeLog]loaded"), 1);
  // Off Android no proxy went to Java.
  EXPECT_FALSE(java().InvokeProxy(NativeCallBack::kAndroidLog, "ShowLog", "x"));
  OnAndroid();
  NativeCallBack::Create();
  EXPECT_EQ(java().CountCalls("regLog"), 1);
  EXPECT_EQ(java().Calls().back().className, "com.zelkor.sdk.AppTools");
  EXPECT_TRUE(java().InvokeProxy(NativeCallBack::kAndroidLog, "ShowLog", "from java"));
  EXPECT_EQ(CountLogs("[NativeLog]from java"), 1);
}

TEST_F(NativeReplies, AFailingLogRegistrationIsIgnored) {
  OnAndroid();
  java().SetThrows("regLog", "java.lang.ClassNotFoundException");
  EXPECT_NO_THROW(NativeCallBack::Create());
  EXPECT_FALSE(java().InvokeProxy(NativeCallBack::kAndroidLog, "ShowLog", "x"));
}

TEST_F(NativeReplies, TheAnalyticsStartReplyReplaysTheQueue) {
  OnAndroid();
  TalkingDataGA::Init("app-1", "Other");
  TalkingDataGA::OnEvent("a", {{"k", int64_t{1}}});
  JavaLayer::SendMessage("NativeCallBack", "onTalkingDataIntSuc", "");
  EXPECT_TRUE(TalkingDataGA::isInit);
  EXPECT_EQ(SentIds(), std::vector<std::string>{"a"});
}

TEST_F(NativeReplies, RepliesPostedFromAJavaThreadArriveOnTheMainThreadInOrder) {
  Listener l;
  Listen("RewardComplete", l);
  std::thread java_thread([] {
    JavaLayer::Get().PostMessage("NativeCallBack", "UidCallBack", "u1");
    JavaLayer::Get().PostMessage("NativeCallBack", "RewardCallBack", "");
  });
  java_thread.join();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ThirdUID"));
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ThirdUID"), "u1");
  EXPECT_EQ(l.got.size(), 1u);
  EXPECT_EQ(java().PendingMessages(), 0u);
}

}  // namespace
