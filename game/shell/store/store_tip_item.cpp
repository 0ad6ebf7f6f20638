/*
 * Draws and grants hint entries: a video entry, packs, an unlimited entry and a one-time offer,
 * told apart by ID. Video taps go through ShowAd and count down lookAdNum, while the other ids are
 * granted on tap and arrive in BuyResult. Saved flags record the unlimited entry and the offer,
 * and Open hides those entries once their flag is set. A gift notification runs Open again, so an
 * entry on screen picks up flags set elsewhere.
 */
#include "game/shell/store/store_tip_item.h"

#include "core/events/notification_center.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"
#include "game/state/state_notifications.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(StoreTipItem);

namespace {
constexpr int kTipVideoId = -1;
constexpr int kUnlimitedTipsId = 4;
constexpr int kOfferId = 5;
}  // namespace

// Also the starting value of lookAdNum, so the first cycle and the later ones have the same length
// on a platform.
int StoreTipItem::VideosPerReward() {
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? 1 : 2;
}

void StoreTipItem::Awake() {
  // The observer runs Open again. OnDestroy removes it by the same owner pointer, so no
  // notification reaches an entry that is gone.
  NotificationCenter::Instance().addObserver(
      core::ObserverAction(this, &StoreTipItem::OnRefreshGiftAll), this,
      NotificationName::RefreshGiftAll);
}

void StoreTipItem::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void StoreTipItem::Open() {
  mTitle = FindText("TitleText");
  mTitle2 = FindText("Image/TitleText2");
  mPrice = FindText("BtnBuy/MoneyText");
  mGiftText = FindText("Tag/TagText");
  mAdText = FindText("AdText");
  // Hint entries have no launch offer.

  const int n = StoreItemTable::BuyNum(ID);
  // Texts missing from an entry's layout are skipped, so entries with different layouts can share
  // this code.
  auto set = [](const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->set_text(s);
  };
  if (ID == kUnlimitedTipsId) {
    set(mTitle, LanguageManager::GetText("SYS1049"));
    set(mTitle2, LanguageManager::GetText("SYS1052"));
    set(mGiftText, LanguageManager::GetText("SYS1035"));
  } else if (ID == kTipVideoId) {
    set(mTitle, LanguageManager::GetText("SYS1048"));
    set(mTitle2, "X1");
    set(mGiftText, LanguageManager::GetText("SYS1033"));
    set(mPrice, "");
  } else {
    set(mTitle, Format("SYS1047", n));
    set(mTitle2, "X" + std::to_string(n));
    set(mGiftText, LanguageManager::GetText("SYS1033"));
  }
  if (ID != kTipVideoId) ShowGrantedOnTap();
  // Both of these ids can be taken once. Returning here also skips the video counter, which
  // neither of them shows.
  if ((ID == kUnlimitedTipsId && Flag(SettingKeys::BuyAllTip)) ||
      (ID == kOfferId && Flag(SettingKeys::BuyTipPromotion))) {
    Hide();
    return;
  }
  RefreshAdNum();
}

void StoreTipItem::RefreshAdNum() {
  if (ID == kTipVideoId && mAdText) mAdText->set_text(Format("SYS1034", lookAdNum));
}

void StoreTipItem::GrantVideoReward() {
  GameDataManager::set_TipNum(GameDataManager::TipNum() + 1);
  if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetTip(1);
}

void StoreTipItem::ShowAd() {
  // A failed or cancelled video leaves both the shared counter and lookAdNum unchanged. At two
  // videos per hint, the first success takes lookAdNum from 2 to 1; the second reaches 0, grants a
  // hint and sets it back to 2.
  TapVideoEntry(AdCounter::Hourly, WhileAlive([](StoreItemBase& base, bool ok) {
                  auto& self = static_cast<StoreTipItem&>(base);
                  if (ok) {
                    CountVideo(AdCounter::Hourly);
                    StepVideoCycle(self.lookAdNum, VideosPerReward(),
                                   [&self] { self.GrantVideoReward(); });
                    self.RefreshAdNum();
                  }
                  // Sent after every result, earned or not.
                  GameAnalysis::VideoGetTip();
                }),
                // The debug mode counts nothing.
                [this] { GrantVideoReward(); });
}

void StoreTipItem::BuyProduct() {
  if (ID == kTipVideoId) {
    ShowAd();
    return;
  }
  GrantOnTap();
}

void StoreTipItem::BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
  if (!isSuss || grant.IdValue() != ID) return;
  if (ID == kUnlimitedTipsId) {
    // The count is replaced by the unlimited marker rather than added to.
    GameDataManager::set_TipNum(kUnlimitedValue);
    SetFlag(SettingKeys::BuyAllTip);
    // Posted once the count and the flag are both written, so listeners that read them see the new
    // state.
    PostStateNotification(NotificationName::RefreshTipNum);
    if (showTip)
      if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetTip(-1);
    Hide();
    return;
  }
  const int n = grant.BuyNum;
  GameDataManager::set_TipNum(GameDataManager::TipNum() + n);
  if (showTip)
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetTip(n);
  // The offer adds its hints like a pack, then sets the flag that makes Open hide it from now on.
  if (ID == kOfferId) {
    SetFlag(SettingKeys::BuyTipPromotion);
    Hide();
  }
}
