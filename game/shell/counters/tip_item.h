#pragma once
// The hint counter: follows RefreshTipNum; "∞" with every hint bought. A tap
// opens the store's hint tab.
#include <any>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

class TipItem : public engine::Behaviour {
  ZK_COMPONENT(TipItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<TipItem>& b);
  engine::Ref<engine::Text> m_TipNumText;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void RefreshTip(const std::any& args);
};
