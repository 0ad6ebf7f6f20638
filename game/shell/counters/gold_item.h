#pragma once
// The gold counter: follows RefreshGlod; a tap (when its object is a button)
// opens the store's gold tab.
#include <any>

#include "core/events/notif_base.h"
#include "engine/object.h"

namespace engine {
class Text;
}

class GoldItem : public NotifBase {
  ZK_COMPONENT(GoldItem, NotifBase)
 public:
  static void Bind(engine::TypeBuilder<GoldItem>& b);
  engine::Ref<engine::Text> m_GlodText;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void RefreshGlod(const std::any& args);
};
