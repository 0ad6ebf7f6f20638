#pragma once
// The small components of the accusation window: an evidence button, the card
// that flies a presented guess up to the suspect, and a reason's icon.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Sequence;
class Text;
}  // namespace engine
struct Reason;

class WindowCloseCaseItem : public engine::Behaviour {
  ZK_COMPONENT(WindowCloseCaseItem, engine::Behaviour)
 public:
  using ItemClick = std::function<void(const std::string& guessId)>;
  static void Bind(engine::TypeBuilder<WindowCloseCaseItem>& b);

  engine::Ref<engine::Image> m_IconImage;
  ItemClick OnItemClick;
  engine::Ref<engine::Text> m_Text;
  std::string m_GueesID;

  void Awake() override;
  void SetGuessID(const std::string& id);
  void Clear();
  void Btn_ItemTouch();
};

class SelGuessItem : public engine::Behaviour {
  ZK_COMPONENT(SelGuessItem, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<SelGuessItem>& b);
  // Where the card waits, below the screen, between flights.
  static constexpr float kRestX = 0, kRestY = -444;

  engine::Ref<engine::Image> m_IconImage;
  std::function<void(const std::string&)> OnItemClick;
  engine::Ref<engine::Text> m_Text;
  std::string m_GueesID;
  std::shared_ptr<engine::Sequence> m_Sequence;
  Action m_EndCall;
  Action m_CenterCall;

  void Awake() override;
  void OnDestroy() override;
  void SetGuessID(const std::string& id);
  // Type 1 flies off wrong; any other shrinks away right. `centerCall` runs
  // when the card reaches the suspect, `endCall` when the flight is over.
  void PlayAnim(int type, Action centerCall, Action endCall);
};

class CloseCaseReasonItem : public engine::Behaviour {
  ZK_COMPONENT(CloseCaseReasonItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CloseCaseReasonItem>& b);

  engine::Ref<engine::Image> m_IconImage;
  std::shared_ptr<Reason> m_Reason;

  void SetReason(std::shared_ptr<Reason> reason);
};
