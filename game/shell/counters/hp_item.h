#pragma once
// The stamina counter: "HP/max" (or "∞" with every stamina bought) and, while
// stamina is below its maximum, the time to the next point, refreshed about
// once a second. A tap opens the store's stamina tab.
#include <any>

#include "core/events/notif_base.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HpItem : public NotifBase {
  ZK_COMPONENT(HpItem, NotifBase)
 public:
  static void Bind(engine::TypeBuilder<HpItem>& b);
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::GameObject> m_TimeObj;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void RefreshHP(const std::any& args);

 private:
  void RefreshTime();
  bool isShowTime = false;
  float OnceTimer = 0;
};
