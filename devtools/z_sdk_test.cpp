/*
 * Runs SDK calls one at a time from static button methods, with fixed sample arguments, so a
 * person or a test can see what comes back. Start comes first: it keeps the text element, starts
 * the SDK and hooks up the notification and reward callbacks. Some outcomes pass through SetText,
 * which feeds both the screen and ResultText; others go to the debug log only. All state is static
 * or file-level, so it outlives a screen until ResetForTests clears it.
 */
#include "devtools/z_sdk_test.h"

#include <any>
#include <string>

#include "core/events/event_center.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "fmt/format.h"
#include "sdk/ad_manager.h"
#include "sdk/analyze_init.h"
#include "sdk/local_notification.h"
#include "sdk/zsdk.h"

namespace Z_SDK {

engine::Ref<engine::Text> Test::m_Text;
int Test::level = 0;

namespace {

// Kept apart from m_Text so that a result can be read back even when no text element was handed
// over.
std::string g_result;

// The harness's bus subscriptions are owned by this object, so they sit
// beside the ad facade's own and are neither refused nor pruned.
struct HarnessOwner {};
// Only the address matters: it is the key under which AddEvent and RemoveEvent find these
// subscriptions, so every call here must pass this same object.
HarnessOwner g_owner;

}  // namespace

// The string is stored before the element is touched, so a null m_Text loses nothing but the
// display.
void Test::SetText(const std::string& text) {
  g_result = text;
  if (m_Text) m_Text->set_text(text);
}

const std::string& Test::ResultText() {
  return g_result;
}

// Subscriptions go first, so no bus event can write a new result through them after the text is
// cleared.
void Test::ResetForTests() {
  EventCenter::RemoveEvent(&g_owner);
  m_Text = nullptr;
  level = 0;
  g_result.clear();
}

void Test::Start(engine::Text* text) {
  m_Text = text;
  if (auto* sdk = ZSDK::Instance()) sdk->Init();
  // The handlers set here capture nothing and reach the screen through statics, so they hold no
  // pointer to the text element that could go stale.
  LocalNotification::OnNotificationClick = [](int id) {
    engine::Debug::Log("===OnNotificationClick===:" + std::to_string(id));
    SetText("这是点击通知的ID:" + std::to_string(id));
  };
  // A closed reward video is listened for on two routes, this callback and the bus event below.
  // Both write the same text, so the result is the same whether one or both arrive.
  AdManager::OnRewardClose = [] { SetText("激励视频关闭了"); };
  // A second Start does not double the subscriptions.
  EventCenter::RemoveEvent(&g_owner);
  EventCenter::AddEvent(&g_owner, EventCenterName::RewardClose,
                        EventAction([](const std::any&) { SetText("激励视频关闭了"); }));
  engine::Debug::Log("AppVersionCode:" + Tools::GetAppVersionCode());
  engine::Debug::Log("=========Test.Start()==============");
  EventCenter::AddEvent(
      &g_owner, EventCenterName::PlayVideoName, EventAction([](const std::any& arg) {
        std::string name;
        // The pointer form of any_cast gives nullptr for a payload of another type instead of
        // throwing; the name then stays empty and the line is still logged.
        if (auto* s = std::any_cast<std::string>(&arg)) name = *s;
        engine::Debug::Log(fmt::format("=========================播放 {0} 广告", name));
      }));
}

void Test::Btn_ShowBanner() {
  AdManager::ShowBannerAd();
}

void Test::Btn_HideBanner() {
  AdManager::HideBannerAd();
  // Written without asking the facade, so the text shows that the button ran, not that a banner
  // was on screen.
  SetText("隐藏底部广告");
}

void Test::ShowWeb(const std::string& Url) {
  if (ZSDK* sdk = ZSDK::Instance()) sdk->ShowWeb(Url);
}

// When no ad is ready this only logs, and ResultText keeps whatever the previous button left
// there.
void Test::Btn_ShowInter() {
  if (AdManager::IsInterAdOk(ADTYPE::A_Auto))
    AdManager::ShowInterstitialAd(ADTYPE::A_Auto);
  else
    engine::Debug::Log("插页广告未准备好");
}

void Test::Btn_ShowCubeAd() {
  AdManager::ShowClueAd();
}

void Test::Btn_HideCubeAd() {
  AdManager::HideClueAd();
}

void Test::Btn_ShowRewardAd() {
  if (!AdManager::IsRewardAdOk(ADTYPE::A_Auto)) return;
  AdManager::ShowRewardAd([](bool) { SetText("服务器配置广告->发放了奖励"); }, ADTYPE::A_Config);
}

void Test::Btn_VungleRewardAd() {
  if (!AdManager::IsRewardAdOk(ADTYPE::A_VungleAd)) return;
  engine::Debug::Log("-----ad----");
  AdManager::ShowRewardAd([](bool) { engine::Debug::Log("发放奖励物品"); }, ADTYPE::A_VungleAd);
}

void Test::Btn_ShowFeedAd() {
  AdManager::ShowExpressFeedAd(ADTYPE::A_Auto);
}

void Test::Btn_HideFeedAd() {
  AdManager::HideExpressFeedAd();
}

void Test::Btn_IsNotificationOpen() {
  SetText(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开");
}

void Test::Btn_OpenNotificationSetting() {
  Tools::OpenNotificationSetting();
}

void Test::Btn_loginEvent() {
  BDTrackAdapter::loginEventByMethod("teacher_login");
}

// Counts up before reporting: after a reset the first press sends level 1 and the second sends 2.
void Test::Btn_updateLevelEvent() {
  level += 1;
  BDTrackAdapter::updateLevelEventWithLevel(level);
}

void Test::Btn_questEvent() {
  BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1,
                                        "first_quest");
}

void Test::Btn_checkoutEvent() {
  BDTrackAdapter::checkoutEvent("buy_hp", "hp", "hp_1", 1, 1);
}

void Test::Btn_purchaseEvent() {
  BDTrackAdapter::purchaseEvent("buy_hp", "hp", "hp_1", 1, "watch_ad", 1);
}

void Test::Btn_EventV3() {
  BDTrackAdapter::EventV3("test_eventid", {{"lookvideo1", std::string("testvalue")}});
}

// Each index makes one adapter call with constant arguments and keeps no state between calls, so a
// report can be repeated at will.
void Test::Btn_GDTActionTrack(int index) {
  using G = GDTActionTrackAdapter;
  switch (index) {
    case 0:
      G::Init();
      break;
    case 1:
      G::registerEventByMethod("APP");
      break;
    case 2:
      G::loginEventByMethod("APPLogin");
      break;
    case 3:
      G::reportBindSocialAccountEventByMethod("QQ");
      break;
    case 4:
      G::reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点");
      break;
    case 5:
      G::reportCreateRoleActionWithRole("CreateRole001");
      break;
    case 6:
      G::reportUpgradeLevelActionWithLevel(1);
      break;
    case 7:
      G::reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001");
      break;
    case 8:
      G::reportAddingToCartActionWithContentType("皮肤", "皮肤1号", "P_1001", 1);
      break;
    case 9:
      G::reportCheckoutActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, true, "金币", "USD");
      break;
    case 10:
      G::reportPurchaseActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, "微信", "USD", 1);
      break;
    case 11:
      G::reportAddPaymentChannelActionWithChannel("支付宝");
      break;
    case 12:
      G::reportRateActionWithRate(4.5f);
      break;
    case 13:
      G::reportShareActionWithChannel("QQ");
      break;
    default:
      break;
  }
}

}  // namespace Z_SDK
