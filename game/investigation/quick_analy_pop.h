#pragma once
// The pop-up offered when the analysis queue is full: it shows the running
// analysis that ends first with its countdown and finish-now price; paying
// finishes that one and starts the waiting analysis a moment later.
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct Clue;

class QuickAnalyPop : public engine::Behaviour {
  ZK_COMPONENT(QuickAnalyPop, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<QuickAnalyPop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::Text> m_NeedGoldText;
  engine::Ref<engine::GameObject> m_ImageGoldIcon;
  engine::Ref<engine::GameObject> m_FreeText;

  std::function<void()> m_Action;
  std::shared_ptr<Clue> m_ClueInfo;
  int speedUpAnalyzeGold = 0;

  void FixedUpdate() override;

  void ShowSelPop(std::function<void()> action);
  void Btn_QuickcComplete();
  void Btn_ClosePop();
  bool IsShown() const;

 private:
  void ShowPrice(int price);
  // The price to pay now: nothing for an analysis that has ended, in a
  // replay or with the all-gold gift.
  int PriceNow() const;
};
