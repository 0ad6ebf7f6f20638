#pragma once
// The queue counter of the clue tab: free places "/" capacity.
#include <any>

#include "core/events/notif_base.h"
#include "engine/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AnalyzeQueueItem : public NotifBase {
  ZK_COMPONENT(AnalyzeQueueItem, NotifBase)
 public:
  static void Bind(engine::TypeBuilder<AnalyzeQueueItem>& b);

  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Button> m_Btn;

  void Awake() override;
  void Start() override;
  void Refresh(const std::any& = {});
};
