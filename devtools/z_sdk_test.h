#pragma once
// The SDK layer's test screen operations: the SDK started, then buttons for
// banners, interstitials, rewarded videos, feeds, a web page, the
// notification switch and the conversion trackers' test events. Results go
// to the text element the screen hands over. Nothing of the game calls it.
#include <string>

#include "engine/object.h"
#include "engine/text.h"

namespace Z_SDK {

class Test {
 public:
  Test() = delete;
  // Set-up when the test screen opens, before any button. Its bus
  // subscriptions have an owner of their own and sit beside the ad facade's.
  static void Start(engine::Text* text);

  static void Btn_ShowBanner();
  static void Btn_HideBanner();
  static void ShowWeb(const std::string& Url);
  static void Btn_ShowInter();
  static void Btn_ShowCubeAd();
  static void Btn_HideCubeAd();
  static void Btn_ShowRewardAd();
  static void Btn_VungleRewardAd();
  static void Btn_ShowFeedAd();
  static void Btn_HideFeedAd();
  static void Btn_IsNotificationOpen();
  static void Btn_OpenNotificationSetting();
  static void Btn_InitBDTrack() {}

  static void Btn_loginEvent();
  static void Btn_updateLevelEvent();
  static void Btn_questEvent();
  static void Btn_checkoutEvent();
  static void Btn_purchaseEvent();
  static void Btn_EventV3();
  // 0 to 13 name a GDT test report; any other index does nothing.
  static void Btn_GDTActionTrack(int index);

  // The last result text (also shown by m_Text when one was handed over).
  static const std::string& ResultText();
  static void ResetForTests();

  static engine::Ref<engine::Text> m_Text;
  static int level;

 private:
  static void SetText(const std::string& text);
};

}  // namespace Z_SDK
