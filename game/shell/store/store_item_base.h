#pragma once
// Base of the store's entries. Each entry reads the saved state and redraws
// itself when it opens, applies grants, and shares the steps of the entries
// paid by rewarded videos (the counter and its limit box, the video itself)
// and of the launch offers, which end four hours after the install.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "game/shell/store/store_grant.h"

namespace engine {
class Text;
}

class StoreItemBase : public engine::Behaviour {
  ZK_COMPONENT(StoreItemBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreItemBase>& b);

  // The item id (layout): -1 and -2 are paid by videos.
  int ID = 0;

  // Reads the saved state and refreshes the entry.
  virtual void Open() {}
  // Applies a grant when `isSuss`, with a message box when `showTip`.
  virtual void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
    (void)isSuss, (void)grant, (void)showTip;
  }
  // The entry's tap handler.
  virtual void BuyProduct() {}

  // The length of a launch offer from the install, in seconds.
  static constexpr int64_t kOfferSeconds = 14400;
  // Seconds left of the launch offer now: "InstallTime" (now when unset) +
  // 14400 - now, on the game's trusted clock.
  static int64_t OfferTimeLeft();

  // Binds the entry's own button to BuyProduct.
  void Start() override;

 protected:
  // Which video counter an entry uses: the hourly one (AdCount, hints and
  // tickets) or the six-hour one (AdCount2, stamina and gold).
  enum class AdCounter { Hourly, SixHour };

  engine::Text* FindText(const std::string& path) const;
  // The text of an id with "{0}" (and "{1}") replaced.
  static std::string Format(const std::string& id, int a);
  static std::string Format(const std::string& id, int a, int b);

  // Launch offer at opening: finds "TimeText" and hides the entry when the
  // offer is over or launch offers are off. False when the entry hid.
  bool OpenOffer(engine::Ref<engine::Text>& timeText, float& timeLeft);
  // The per-frame countdown: the time left as hh:mm:ss; the entry hides
  // when no whole second is left.
  void TickOffer(engine::Text* timeText, float& timeLeft);

  void Hide();
  // Whether the setting flag is set.
  static bool Flag(const char* key);
  static void SetFlag(const char* key);

  // A tap on a video entry: the click, hiding the pointing hands, then the
  // debug grant, the video or the limit box. `reward` is the entry's step
  // with the video's result; `debugGrant` grants one cycle at once.
  void TapVideoEntry(AdCounter counter, std::function<void(bool)> reward,
                     std::function<void()> debugGrant);
  static void CountVideo(AdCounter counter);
  // One watched video of a cycle of `start` videos per reward: counts down
  // `lookAdNum` and, at 0, grants and starts the cycle again.
  static void StepVideoCycle(int& lookAdNum, int start, const std::function<void()>& grant);

  // Gold for an entry with a gold price (0: free); shows the shortage box
  // and answers false when the gold is short.
  static bool PayGold(int price);
  // A tap on an entry granted as it is tapped: the click, then the grant of
  // the entry's own id through its BuyResult.
  void GrantOnTap();
  // The buy button of such an entry: "free", without the gold icon.
  void ShowGrantedOnTap();

  // A step that runs only while this entry exists (reward steps outlive
  // the video that started them).
  std::function<void(bool)> WhileAlive(std::function<void(StoreItemBase&, bool)> step);
};
