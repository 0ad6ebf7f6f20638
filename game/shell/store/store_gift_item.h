#pragma once
// The gift pack (20): every hint, all stamina, free acceleration, no
// interstitials and every ticket, at once and for good.
#include "engine/object.h"
#include "game/shell/store/store_item_base.h"

namespace engine {
class Text;
}

class StoreGiftItem : public StoreItemBase {
  ZK_COMPONENT(StoreGiftItem, StoreItemBase)
 public:
  engine::Ref<engine::Text> mTitle;
  engine::Ref<engine::Text> mTitle2;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Text> mTimeText;
  float m_TimeLeft = 0;

  static constexpr int kGiftId = 20;

  void Update() override;

  void Open() override;
  void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) override;
  void BuyProduct() override;
};
