/*
 * Sells stamina in three ways chosen by the entry's ID: for a video, as a permanent unlock, or as
 * a fixed amount for gold. Open fills in the texts and saves the price, and BuyProduct handles the
 * tap. The unlock goes through BuyResult, which takes the gold itself, while the fixed amounts are
 * paid and granted directly in BuyProduct. The entry also listens for RefreshGiftAll, so that it
 * disappears once the gift pack has unlocked the same thing.
 */
#include "game/shell/store/store_hp_item.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"
#include "game/state/state_notifications.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(StoreHpItem);

namespace {
constexpr int kHpVideoId = -2;
constexpr int kUnlimitedHpId = 11;
}  // namespace

void StoreHpItem::Bind(engine::TypeBuilder<StoreHpItem>& b) {
  b.Field("m_BuyNum", &StoreHpItem::m_BuyNum).Field("m_Price", &StoreHpItem::m_Price);
}

void StoreHpItem::Awake() {
  NotificationCenter::Instance().addObserver(
      core::ObserverAction(this, &StoreHpItem::OnRefreshGiftAll), this,
      NotificationName::RefreshGiftAll);
}

void StoreHpItem::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void StoreHpItem::Update() {
  TickOffer(mTimeText.get(), m_TimeLeft);
}

void StoreHpItem::Open() {
  mTitle = FindText("TitleText");
  mTitle2 = FindText("Image/TitleText2");
  mPrice = FindText("BtnBuy/MoneyText");
  engine::GameObject* icon = gameObject()->FindChild("BtnBuy/Image");
  m_BtnIcon = icon ? icon->GetComponent<engine::Image>() : nullptr;
  m_AdText = FindText("AdText");
  if (!OpenOffer(mTimeText, m_TimeLeft)) return;

  if (ID == kHpVideoId) {
    if (mTitle) mTitle->set_text(LanguageManager::GetText("SYS10481"));
    if (mTitle2) mTitle2->set_text("X" + std::to_string(m_BuyNum));
    if (m_AdText) m_AdText->set_text(Format("SYS10341", 1, m_BuyNum));
  } else if (ID == kUnlimitedHpId) {
    if (mTitle) mTitle->set_text(LanguageManager::GetText("SYS1051"));
    if (mTitle2) mTitle2->set_text(LanguageManager::GetText("SYS1052"));
  } else if (m_BuyNum > 0) {
    if (mTitle) mTitle->set_text(Format("SYS1053", m_BuyNum));
    if (mTitle2) mTitle2->set_text("X" + std::to_string(m_BuyNum));
  }
  RefreshPrice();
  // Kept so that BackSetGuideBuyFree can undo the zero price of the tutorial; Open must therefore
  // have got this far before the tutorial hooks are used.
  m_TempPrice = m_Price;
  if (ID == kUnlimitedHpId && Flag(SettingKeys::BuyAllHP)) Hide();
}

// Ids of 0 or less show m_Price as a number beside the icon. For positive ids the icon is hidden
// and the price text is left as it stands.
void StoreHpItem::RefreshPrice() {
  if (ID <= 0) {
    if (mPrice) mPrice->set_text(std::to_string(m_Price));
    if (m_BtnIcon) m_BtnIcon->gameObject()->SetActive(true);
  } else if (m_BtnIcon) {
    m_BtnIcon->gameObject()->SetActive(false);
  }
}

void StoreHpItem::SetGuideBuyFree() {
  // The price itself becomes 0, not just its label, so the normal purchase in BuyProduct runs and
  // takes no gold.
  m_Price = 0;
  if (mPrice) mPrice->set_text(LanguageManager::GetText("SYS1038"));
}

void StoreHpItem::BackSetGuideBuyFree() {
  m_Price = m_TempPrice;
  RefreshPrice();
}

// Shared by the real and the debug video path. The amount is added to the current stamina: 3 with
// m_BuyNum 5 gives 8.
void StoreHpItem::GrantVideoReward() {
  GameDataManager::set_HP(GameDataManager::HP() + m_BuyNum);
  if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetHP(m_BuyNum);
}

void StoreHpItem::BuyProduct() {
  if (ID == kHpVideoId) {
    // One video per reward, counted on the six-hour counter.
    TapVideoEntry(AdCounter::SixHour, WhileAlive([](StoreItemBase& item, bool ok) {
                    // A video that was not completed neither counts towards the limit nor gives
                    // stamina.
                    if (!ok) return;
                    CountVideo(AdCounter::SixHour);
                    // The cast holds because WhileAlive passes back the very entry it was called
                    // on.
                    static_cast<StoreHpItem&>(item).GrantVideoReward();
                    GameAnalysis::VideoHp();
                  }),
                  [this] {
                    // The debug path grants without reporting to GameAnalysis. It runs before
                    // TapVideoEntry returns, so a plain this is enough here.
                    CountVideo(AdCounter::SixHour);
                    GrantVideoReward();
                  });
    return;
  }
  SoundManager::PlayClick();
  if (ID == kUnlimitedHpId) {
    // Its gold is taken by BuyResult.
    BuyResult(true, StoreGrant::Of(ID), true);
    return;
  }
  // Having exactly the price is enough: 50 gold buys a 50 gold entry and leaves 0.
  if (GameDataManager::Gold() < m_Price) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGoldNotEnough();
    return;
  }
  GameDataManager::set_Gold(GameDataManager::Gold() - m_Price);
  GameDataManager::set_HP(GameDataManager::HP() + m_BuyNum);
  if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetHP(m_BuyNum);
}

void StoreHpItem::BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
  // Only the unlimited entry accepts a result, and only for its own id; the other ids are granted
  // in BuyProduct.
  if (!isSuss || grant.IdValue() != ID || ID != kUnlimitedHpId) return;
  // Unlimited stamina costs its gold: short of it, nothing is granted.
  if (!PayGold(m_Price)) return;
  // Reached only after PayGold has succeeded, so a refused payment changes neither the stamina nor
  // the flag.
  GameDataManager::set_HP(kUnlimitedValue);
  SetFlag(SettingKeys::BuyAllHP);
  PostStateNotification(NotificationName::RefreshHP);
  if (showTip)
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetHP(-1);
  Hide();
}
