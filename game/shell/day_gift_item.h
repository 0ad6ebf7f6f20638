#pragma once
// One day of the seven-day sign-in: its gift type and amount, its claimed
// and claimable marks.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class GiftType {
  Gift_HP = 0,
  Gift_Gold = 1,
  Gift_Tip = 2,
  Gift_Ticket = 3,
};

class DayGiftItem : public engine::Behaviour {
  ZK_COMPONENT(DayGiftItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<DayGiftItem>& b);

  GiftType m_GiftType = GiftType::Gift_HP;
  int m_GetNum = 1;
  engine::Ref<engine::Image> m_ImageGet;
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_GetNumText;
  engine::Ref<engine::Image> m_CanGetImg;

  void Awake() override;
  // Grants the day's gift with its toast.
  void GetSignGift();
  void ShowAlreadySign();
  void ShowCanGet();
  // Claimed mark hidden, caption shown, claimable mark hidden.
  void Clear();
};
