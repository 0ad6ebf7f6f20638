#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "sdk/local_notification.h"
#include "sdk_fixture.h"

namespace {

using platform::JavaLayer;

class LocalNotificationTest : public sdk_test::SdkTest {
 protected:
  int Handed(const std::string& method) const {
    int n = 0;
    for (auto& c : JavaLayer::Get().Calls())
      if (c.className == LocalNotification::kNotificationClass && c.method == method) ++n;
    return n;
  }
};

TEST_F(LocalNotificationTest, RequestsAreAcceptedOnlyWhileTheAppsNotificationsAreOn) {
  OnAndroid();
  java().SetAnswer("IsNotificationOpen", true);
  EXPECT_EQ(LocalNotification::SendNotification(4, 172800, "", "NT004 text"), 0);
  ASSERT_EQ(Handed("SendNotification"), 1);
  auto calls = JavaLayer::Get().Calls();
  EXPECT_EQ(calls.back().args, (std::vector<std::string>{"4", "172800", "", "NT004 text"}));
  EXPECT_EQ(CountLogs("===本地通知未开启==="), 0);

  java().SetAnswer("IsNotificationOpen", false);
  EXPECT_EQ(LocalNotification::SendNotification(5, 259200, "", "x"), 0);
  EXPECT_EQ(LocalNotification::SendNotification(6, 604800, "", "y"), 0);
  EXPECT_EQ(Handed("SendNotification"), 1);
  EXPECT_EQ(CountLogs("===本地通知未开启==="), 2);
}

TEST_F(LocalNotificationTest, TappedIdsReachTheHookOneAFrameLastTappedFirst) {
  ASSERT_NE(LocalNotification::Instance(), nullptr);
  ASSERT_NE(engine::GameObject::Find(LocalNotification::kObjectName), nullptr);
  for (const char* id : {"3", "not a number", "5"})
    JavaLayer::SendMessage(LocalNotification::kObjectName, "NotificationClick", id);
  EXPECT_EQ(CountLogs("==NotificationClick===:not a number"), 1);
  // No hook yet: the taps wait.
  Frames(3);
  EXPECT_EQ(LocalNotification::PendingClicks(), (std::vector<int>{3, 0, 5}));

  std::vector<int> got;
  LocalNotification::OnNotificationClick = [&](int id) { got.push_back(id); };
  Frames(1);
  EXPECT_EQ(got, std::vector<int>{5});
  Frames(5);
  EXPECT_EQ(got, (std::vector<int>{5, 0, 3}));
  EXPECT_TRUE(LocalNotification::PendingClicks().empty());
}

TEST_F(LocalNotificationTest, TheReceiverIsMadeOnFirstUseAndKeptOnce) {
  EXPECT_EQ(engine::GameObject::Find(LocalNotification::kObjectName), nullptr);
  LocalNotification::SendTestNotification();
  EXPECT_EQ(CountLogs("=== 发送测试通知 ==="), 1);
  EXPECT_EQ(Handed("SendNotification"), 0);
  LocalNotification* receiver = LocalNotification::Instance();
  ASSERT_NE(receiver, nullptr);
  LocalNotification::CancelNotification(2);
  EXPECT_EQ(LocalNotification::Instance(), receiver);
  EXPECT_EQ(engine::GameObject::Find(LocalNotification::kObjectName), receiver->gameObject());
}

}  // namespace
