#pragma once
// A ticket entry: -1 three videos for one ticket, 17 and 18 ticket packs.
#include "engine/object.h"
#include "game/shell/store/store_item_base.h"

namespace engine {
class Text;
}

class StoreTicketsItem : public StoreItemBase {
  ZK_COMPONENT(StoreTicketsItem, StoreItemBase)
 public:
  engine::Ref<engine::Text> mTitle;
  engine::Ref<engine::Text> mTitle2;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Text> mTimeText;
  engine::Ref<engine::Text> mAdText;
  float m_TimeLeft = 0;
  // Videos still to watch for the next ticket; kept in memory only.
  int lookAdNum = kVideosPerReward;

  static constexpr int kVideosPerReward = 3;

  void Update() override;

  void Open() override;
  void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) override;
  void BuyProduct() override;
  void ShowAd();
  void RefreshAdNum();

 private:
  void GrantVideoReward();
};
