/*
 * Holds what the store entries share: the tap listener, text lookup, the limited offer's
 * countdown, saved flags, the video limit and gold payment. Start routes a button tap to the
 * derived class's BuyProduct, which then calls back into helpers such as TapVideoEntry, PayGold or
 * GrantOnTap. Derived Open methods call OpenOffer first and stop if it returns false, and their
 * Update methods pass the same text and time to TickOffer.
 */
#include "game/shell/store/store_item_base.h"

#include <charconv>

#include "core/events/event_center.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"
#include "sdk/ad_manager.h"

ZK_REGISTER_COMPONENT(StoreItemBase);

void StoreItemBase::Bind(engine::TypeBuilder<StoreItemBase>& b) {
  b.Field("ID", &StoreItemBase::ID);
}

void StoreItemBase::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The listener holds a Ref and tests it, so a click that arrives after the entry is destroyed
    // does nothing.
    engine::Ref<StoreItemBase> self(this);
    button->onClick.AddListener([self] {
      if (self) self->BuyProduct();
    });
  }
}

// Gives null both when the child is missing and when it has no Text, so callers test the result
// before writing.
engine::Text* StoreItemBase::FindText(const std::string& path) const {
  engine::GameObject* o = gameObject()->FindChild(path);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

namespace {
// The search resumes after the inserted value, so a value that contained the token could not loop
// forever. "{0}/{0}" with 5 becomes "5/5".
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
}
}  // namespace

std::string StoreItemBase::Format(const std::string& id, int a) {
  std::string text = LanguageManager::GetText(id);
  ReplaceAll(text, "{0}", std::to_string(a));
  return text;
}

std::string StoreItemBase::Format(const std::string& id, int a, int b) {
  std::string text = Format(id, a);
  ReplaceAll(text, "{1}", std::to_string(b));
  return text;
}

// Seconds left, negative once the offer is over: an install 1000 seconds ago leaves kOfferSeconds
// - 1000. Install text that is missing or not entirely a number counts as now, which gives the
// full period.
int64_t StoreItemBase::OfferTimeLeft() {
  int64_t now = GameClockNow();
  int64_t install = now;
  std::string text = GameDataManager::GetSetttingData(SettingKeys::InstallTime, "");
  int64_t parsed = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (!text.empty() && ec == std::errc() && p == text.data() + text.size()) install = parsed;
  return install + kOfferSeconds - now;
}

bool StoreItemBase::OpenOffer(engine::Ref<engine::Text>& timeText, float& timeLeft) {
  timeText = FindText("TimeText");
  // An entry without a "TimeText" child is not a limited offer; it stays open and timeLeft is not
  // touched.
  if (!timeText) return true;
  timeLeft = static_cast<float>(OfferTimeLeft());
  // A saved BuyPromotion flag closes the offer even while time remains.
  if (timeLeft < 0 || Flag(SettingKeys::BuyPromotion)) {
    Hide();
    return false;
  }
  return true;
}

void StoreItemBase::TickOffer(engine::Text* timeText, float& timeLeft) {
  // The text is also null until Open has run, so an early Update is harmless.
  if (!timeText || !gameObject()->activeInHierarchy()) return;
  // Counted from the install on the trusted clock at every frame, so the
  // offer ends when its four hours do, however long the game has run.
  int64_t left = OfferTimeLeft();
  timeLeft = static_cast<float>(left);
  if (left < 1) {
    Hide();
    return;
  }
  timeText->set_text(Zelkor::SDK::Tools::GetTime(static_cast<int>(left)));
}

void StoreItemBase::Hide() {
  gameObject()->SetActive(false);
}

bool StoreItemBase::Flag(const char* key) {
  return GameDataManager::GetSetttingData(key, false);
}

void StoreItemBase::SetFlag(const char* key) {
  // Stored as "1", which Flag reads back as a bool; a key never saved reads as false.
  GameDataManager::SaveSetting(key, "1");
}

// Order of a tap: click sound, hiding the hand, the limit, then the ad. Nothing is counted here;
// the callbacks call CountVideo themselves, so a video that fails to play uses up none of the
// allowance.
void StoreItemBase::TapVideoEntry(AdCounter counter, std::function<void(bool)> reward,
                                  std::function<void()> debugGrant) {
  SoundManager::PlayClick();
  Z_SDK::EventCenter::SendEvent("HideStoreWeakGuide");
  const bool sixHour = counter == AdCounter::SixHour;
  const int count = sixHour ? GameDataManager::AdCount2() : GameDataManager::AdCount();
  const int max = sixHour ? GameDataManager::AdMaxCount1 : GameDataManager::AdMaxCount;
  auto limitBox = [sixHour] {
    if (Window_CW* box = Window_CW::OpenWindow())
      sixHour ? box->ShowAdEnough2() : box->ShowAdEnough();
  };
  // Debug testing calls debugGrant directly, without an ad, and leaves reward unused.
  if (GameDataManager::IsDebugTest) {
    if (count <= max)
      debugGrant();
    else
      limitBox();
    return;
  }
  if (count >= max) {
    limitBox();
    return;
  }
  // The hook may be unset, so it is tested along with the ad's readiness; if either is lacking,
  // the player gets a floating message instead.
  if (AdManager::IsRewardAdOk(AdManager::kAutoAdType) && Investigation().ShowRewardAd) {
    Investigation().ShowRewardAd(std::move(reward));
  } else if (UIRoot* root = UIRoot::Instance()) {
    root->ShowFloatingText(LanguageManager::GetText("SYS1110"));
  }
}

void StoreItemBase::CountVideo(AdCounter counter) {
  if (counter == AdCounter::SixHour)
    GameDataManager::set_AdCount2(GameDataManager::AdCount2() + 1);
  else
    GameDataManager::set_AdCount(GameDataManager::AdCount() + 1);
}

// Grants on every start-th call: with start 3 the counter goes 2, 1, 0, then the grant runs and
// the counter returns to 3.
void StoreItemBase::StepVideoCycle(int& lookAdNum, int start, const std::function<void()>& grant) {
  if (--lookAdNum > 0) return;
  grant();
  lookAdNum = start;
}

// True means the price is settled and the caller may grant. A price of 0 or less succeeds without
// touching the gold; with 50 gold, a price of 51 opens the box and returns false.
bool StoreItemBase::PayGold(int price) {
  if (price <= 0) return true;
  if (GameDataManager::Gold() < price) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGoldNotEnough();
    return false;
  }
  GameDataManager::set_Gold(GameDataManager::Gold() - price);
  return true;
}

// Takes no gold itself; an entry that costs some must charge it in its BuyResult. The grant
// carries the entry's own ID, so checks against that ID pass.
void StoreItemBase::GrantOnTap() {
  SoundManager::PlayClick();
  BuyResult(true, StoreGrant::Of(ID), true);
}

void StoreItemBase::ShowGrantedOnTap() {
  if (engine::Text* price = FindText("BtnBuy/MoneyText"))
    price->set_text(LanguageManager::GetText("SYS1038"));
  if (engine::GameObject* icon = gameObject()->FindChild("BtnBuy/Image")) icon->SetActive(false);
}

// Wraps a step for a callback that may fire long after the tap, such as the end of a video. If the
// entry is gone by then, the step is dropped, along with any counting or reward inside it.
std::function<void(bool)> StoreItemBase::WhileAlive(
    std::function<void(StoreItemBase&, bool)> step) {
  engine::Ref<StoreItemBase> self(this);
  return [self, step = std::move(step)](bool ok) {
    if (self) step(*self, ok);
  };
}
