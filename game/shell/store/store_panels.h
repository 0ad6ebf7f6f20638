#pragma once
// The store's tab pages: each opens its entries in order when its tab is
// shown; the ticket page hides its first entry, the gift page shows its note
// once the gift pack is owned. The free channels' single page points at one
// of its four video entries instead.
#include <any>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class StoreHpItem;
class StoreItem;
class StoreItemBase;
class StoreTicketsItem;
class StoreTipItem;

class StoreHpPanel : public engine::Behaviour {
  ZK_COMPONENT(StoreHpPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreHpPanel>& b);
  std::vector<engine::Ref<StoreHpItem>> m_StoreHpItem;
  // The entry the stamina tutorial makes free.
  engine::Ref<StoreHpItem> m_GuideFreeItem;
  void Open();
};

class StoreGoldPanel : public engine::Behaviour {
  ZK_COMPONENT(StoreGoldPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreGoldPanel>& b);
  std::vector<engine::Ref<StoreItem>> m_StoreGoldItem;
  void Open();
};

class StoreTipPanel : public engine::Behaviour {
  ZK_COMPONENT(StoreTipPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreTipPanel>& b);
  std::vector<engine::Ref<StoreTipItem>> m_StoreTipItem;
  void Open();
};

class StoreTicketsPanel : public engine::Behaviour {
  ZK_COMPONENT(StoreTicketsPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreTicketsPanel>& b);
  std::vector<engine::Ref<StoreTicketsItem>> m_TicketsTipItem;
  // The overlay explaining tickets.
  engine::Ref<engine::GameObject> m_TipObj;
  void Open();
  void Btn_TipClick();
};

class StoreGiftPanel : public engine::Behaviour {
  ZK_COMPONENT(StoreGiftPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreGiftPanel>& b);
  std::vector<engine::Ref<StoreItemBase>> m_StoreItem;
  // The note shown once the gift pack is owned.
  engine::Ref<engine::GameObject> m_tipText;
  void Awake() override;
  void OnDestroy() override;
  void Open();

 private:
  void OnRefreshGiftAll(const std::any&);
  void ShowOwnedNote();
};

class StoreFreePanel : public engine::Behaviour {
  ZK_COMPONENT(StoreFreePanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreFreePanel>& b);
  // 0 to 3: the free stamina, gold, hint and ticket entries.
  std::vector<engine::Ref<StoreItemBase>> m_FreeItem;
  void Open();
  // Points at free entry `type` (0 to 3) for 3 s.
  void ShowType(int type);
  void OnValueVhanged(float position) { (void)position; }
};
