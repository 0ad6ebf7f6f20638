/*
 * Handles the entries that give gold, plus one that sets the acceleration flag instead. Open
 * chooses the texts by ID and hides entries whose one-time purchase is already recorded. A tap on
 * the video entry goes to ShowAd, and a tap on any other goes through GrantOnTap to BuyResult,
 * which adds the gold or sets the flag. RefreshGiftAll runs Open again, so the acceleration entry
 * hides after the gift pack has set BuyAllGold.
 */
#include "game/shell/store/store_item.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(StoreItem);

namespace {
constexpr int kGoldVideoId = -1;
constexpr int kFirstPackId = 12;
constexpr int kAccelerationId = 19;
}  // namespace

void StoreItem::Awake() {
  NotificationCenter::Instance().addObserver(
      core::ObserverAction(this, &StoreItem::OnRefreshGiftAll), this,
      NotificationName::RefreshGiftAll);
}

void StoreItem::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void StoreItem::Update() {
  TickOffer(mTimeText.get(), m_TimeLeft);
}

void StoreItem::Open() {
  mTitle = FindText("TitleText");
  mTitle2 = FindText("Image/TitleText2");
  mPrice = FindText("BtnBuy/MoneyText");
  mAdText = FindText("AdText");
  if (!OpenOffer(mTimeText, m_TimeLeft)) return;

  const int n = StoreItemTable::BuyNum(ID);
  if (ID == kGoldVideoId) {
    if (mTitle) mTitle->set_text(LanguageManager::GetText("205"));
    if (mTitle2) mTitle2->set_text("X1");
    // The video entry has no price, so its label is blanked, and ShowGrantedOnTap is skipped for
    // it below.
    if (mPrice) mPrice->set_text("");
  } else if (ID == kAccelerationId) {
    if (mTitle) mTitle->set_text(LanguageManager::GetText("SYS1163"));
  } else {
    if (mTitle) mTitle->set_text(Format("204", n));
    if (mTitle2) mTitle2->set_text("X" + std::to_string(n));
  }
  if (ID != kGoldVideoId) ShowGrantedOnTap();
  // Both one-time entries are recognised by their saved flags, so they stay hidden the next time
  // the store is opened.
  if ((ID == kFirstPackId && Flag(SettingKeys::FirstBuyGold)) ||
      (ID == kAccelerationId && Flag(SettingKeys::BuyAllGold))) {
    Hide();
    return;
  }
  RefreshAdNum();
}

void StoreItem::RefreshAdNum() {
  if (ID == kGoldVideoId && mAdText) mAdText->set_text(Format("SYS1182", lookAdNum));
}

void StoreItem::GrantVideoReward() {
  GameDataManager::set_Gold(GameDataManager::Gold() + 1);
  if (Window_CW* box = Window_CW::OpenWindow()) box->ShowRewardGold(1);
}

// The completed video is counted first, then the reward cycle advances, and the label is refreshed
// last so that it shows the new lookAdNum.
void StoreItem::ShowAd() {
  TapVideoEntry(AdCounter::SixHour, WhileAlive([](StoreItemBase& base, bool ok) {
                  if (!ok) return;
                  auto& self = static_cast<StoreItem&>(base);
                  CountVideo(AdCounter::SixHour);
                  // With kVideosPerReward at 1, lookAdNum goes from 1 to 0, the reward is given
                  // and the count returns to 1, so each completed video pays.
                  StepVideoCycle(self.lookAdNum, kVideosPerReward,
                                 [&self] { self.GrantVideoReward(); });
                  self.RefreshAdNum();
                  GameAnalysis::VideoGold();
                }),
                [this] {
                  // The debug path skips the cycle and the analytics: one tap counts as one video
                  // and gives one gold.
                  CountVideo(AdCounter::SixHour);
                  GrantVideoReward();
                });
}

void StoreItem::BuyProduct() {
  if (ID == kGoldVideoId) {
    ShowAd();
    return;
  }
  GrantOnTap();
}

void StoreItem::BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
  // A result for another entry is ignored, so the same grant can be offered to several entries.
  if (!isSuss || grant.IdValue() != ID) return;
  const int n = grant.BuyNum;
  // A grant of nothing does nothing.
  if (n <= 0) return;
  // The amount is not used for this id, but it must still be above 0 to get past the check before.
  if (ID == kAccelerationId) {
    SetFlag(SettingKeys::BuyAllGold);
    if (showTip)
      if (Window_CW* box = Window_CW::OpenWindow())
        box->ShowTip(LanguageManager::GetText("114"), LanguageManager::GetText("SYS1159"));
    Hide();
    return;
  }
  // Recorded along with the gold, so that Open hides the first pack from then on.
  if (ID == kFirstPackId) SetFlag(SettingKeys::FirstBuyGold);
  GameDataManager::set_Gold(GameDataManager::Gold() + n);
  if (showTip)
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowRewardGold(n);
  if (ID == kFirstPackId) Hide();
}
