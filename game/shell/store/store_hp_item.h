#pragma once
// A stamina entry: -2 a video for m_BuyNum stamina, 11 unlimited stamina for
// m_Price gold, any other id m_BuyNum stamina for m_Price gold.
#include <any>

#include "engine/object.h"
#include "game/shell/store/store_item_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StoreHpItem : public StoreItemBase {
  ZK_COMPONENT(StoreHpItem, StoreItemBase)
 public:
  static void Bind(engine::TypeBuilder<StoreHpItem>& b);

  engine::Ref<engine::Text> mTitle;
  engine::Ref<engine::Text> mTitle2;
  engine::Ref<engine::Text> mPrice;
  engine::Ref<engine::Image> m_BtnIcon;
  engine::Ref<engine::Text> m_AdText;
  int m_BuyNum = 0;
  int m_Price = 0;
  int m_TempPrice = 0;
  engine::Ref<engine::Text> mTimeText;
  float m_TimeLeft = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Open() override;
  void BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) override;
  void BuyProduct() override;

  // The stamina tutorial's hooks: free while it points here, then the
  // price saved at the opening again.
  void SetGuideBuyFree();
  void BackSetGuideBuyFree();

 private:
  void OnRefreshGiftAll(const std::any&) { Open(); }
  void RefreshPrice();
  void GrantVideoReward();
};
