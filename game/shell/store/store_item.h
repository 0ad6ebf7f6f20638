#pragma once
// A gold entry: -1 a video for one gold, 12 the first gold pack (once), 13
// to 16 gold packs, 19 the free acceleration of clue analyses.
#include <any>

#include "engine/object.h"
#include "game/shell/store/store_item_base.h"

namespace engine {
class Text;
}

class StoreItem : public StoreItemBase {
  ZK_COMPONENT(StoreItem, StoreItemBase)
 public:
  engine::Ref<engine::Text> mTitle;
  engine::Ref<engine::Text> mTitle2;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Text> mTimeText;
  engine::Ref<engine::Text> mAdText;
  float m_TimeLeft = 0;
  // Videos still to watch for the next reward.
  int lookAdNum = kVideosPerReward;

  static constexpr int kVideosPerReward = 1;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Open() override;
  void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) override;
  void BuyProduct() override;
  void ShowAd();
  void RefreshAdNum();

 private:
  void OnRefreshGiftAll(const std::any&) { Open(); }
  void GrantVideoReward();
};
