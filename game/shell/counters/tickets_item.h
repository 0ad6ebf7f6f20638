#pragma once
// The ticket counter: follows RefreshTicketNum; "∞" with every ticket bought.
// A tap opens the store's ticket tab.
#include <any>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

class TicketsItem : public engine::Behaviour {
  ZK_COMPONENT(TicketsItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<TicketsItem>& b);
  engine::Ref<engine::Text> m_TipNumText;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void RefreshTip(const std::any& args);
};
