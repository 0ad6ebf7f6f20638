// The SDK test screen's operations over the ad facade.
#include <any>
#include <string>

#include "core/events/event_center.h"
#include "dev_fixture.h"
#include "devtools/z_sdk_test.h"
#include "engine/game_object.h"
#include "platform/java_layer.h"
#include "sdk/ad_manager.h"
#include "sdk/local_notification.h"

namespace {

class SdkTestHarnessTest : public DevPanelTest {
 protected:
  void SetUp() override {
    DevPanelTest::SetUp();
    Z_SDK::Test::ResetForTests();
    text = engine::GameObject::Create("result")->AddComponent<engine::Text>();
  }
  void TearDown() override {
    Z_SDK::Test::ResetForTests();
    AdManager::OnRewardClose = nullptr;
    LocalNotification::ResetForTests();
    DevPanelTest::TearDown();
  }
  engine::Text* text = nullptr;
};

}  // namespace

TEST_F(SdkTestHarnessTest, StartSubscribesBesideTheFacadeWithItsOwnOwner) {
  AdManager::Init();
  size_t facade = Z_SDK::EventCenter::Count("RewardClose");
  Z_SDK::Test::Start(text);
  Z_SDK::Test::Start(text);  // the screen opened twice
  EXPECT_EQ(Z_SDK::EventCenter::Count("RewardClose"), facade + 1)
      << "the facade's subscription stays, the harness adds one";
  EXPECT_EQ(CountLogs("=========Test.Start()=============="), 2);

  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::RewardClose);
  EXPECT_EQ(text->text(), "激励视频关闭了");
  // It is still there after the send: an owned subscription is not pruned.
  EXPECT_EQ(Z_SDK::EventCenter::Count("RewardClose"), facade + 1);

  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayVideoName, std::string("A_TopOn"));
  EXPECT_EQ(CountLogs("=========================播放 A_TopOn 广告"), 1);
}

TEST_F(SdkTestHarnessTest, ATappedNotificationShowsItsId) {
  Z_SDK::Test::Start(text);
  ASSERT_NE(LocalNotification::Instance(), nullptr);
  platform::JavaLayer::SendMessage(LocalNotification::kObjectName, "NotificationClick", "7");
  Frames(1);
  EXPECT_EQ(text->text(), "这是点击通知的ID:7");
  EXPECT_EQ(CountLogs("===OnNotificationClick===:7"), 1);
}

TEST_F(SdkTestHarnessTest, ButtonsReportTheirResults) {
  Z_SDK::Test::Start(text);
  Z_SDK::Test::Btn_HideBanner();
  EXPECT_EQ(text->text(), "隐藏底部广告");

  // No interstitial is ready at start: only the log line.
  Z_SDK::Test::Btn_ShowInter();
  EXPECT_EQ(CountLogs("插页广告未准备好"), 1);

  Z_SDK::Test::Btn_IsNotificationOpen();
  EXPECT_TRUE(text->text() == "通知打开了" || text->text() == "通知未打开") << text->text();

  for (int i = 0; i < 3; ++i) {
    Z_SDK::Test::Btn_updateLevelEvent();
    EXPECT_EQ(Z_SDK::Test::level, i + 1);
  }
  for (int i = -1; i <= 14; ++i)
    Z_SDK::Test::Btn_GDTActionTrack(i);  // all, and two that do nothing

  // Through the SDK facade: the system browser in the editor.
  engine::Application::Facts().isEditor = true;
  Z_SDK::Test::ShowWeb("https://example.com/page");
  engine::Application::Facts().isEditor = false;
  auto urls = engine::Application::OpenedUrls();
  ASSERT_FALSE(urls.empty());
  EXPECT_EQ(urls.back(), "https://example.com/page");
}
