#pragma once
// A hint entry: -1 videos for one hint (two a hint, one on iOS), 1 and 2
// hint packs, 4 unlimited hints, 5 the hint offer (once).
#include <any>

#include "engine/object.h"
#include "game/shell/store/store_item_base.h"

namespace engine {
class Text;
}

class StoreTipItem : public StoreItemBase {
  ZK_COMPONENT(StoreTipItem, StoreItemBase)
 public:
  engine::Ref<engine::Text> mTitle;
  engine::Ref<engine::Text> mTitle2;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Text> mGiftText;
  engine::Ref<engine::Text> mAdText;
  // Videos still to watch for the next hint.
  int lookAdNum = VideosPerReward();

  // Two videos a hint; one on iOS.
  static int VideosPerReward();

  void Awake() override;
  void OnDestroy() override;

  void Open() override;
  void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) override;
  void BuyProduct() override;
  void ShowAd();
  void RefreshAdNum();
  void ReSetLookAdNum() { lookAdNum = VideosPerReward(); }

 private:
  void OnRefreshGiftAll(const std::any&) { Open(); }
  void GrantVideoReward();
};
