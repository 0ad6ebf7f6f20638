/*
 * Shows the free analysis places as a text that is redrawn on each RefreshAnalyzeQueue
 * notification.
 */
#include "game/investigation/analyze_queue_item.h"

#include "core/events/notification_center.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(AnalyzeQueueItem);

void AnalyzeQueueItem::Bind(engine::TypeBuilder<AnalyzeQueueItem>& b) {
  (void)b;
}

void AnalyzeQueueItem::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &AnalyzeQueueItem::Refresh),
                                             this, NotificationName::RefreshAnalyzeQueue);
}

void AnalyzeQueueItem::Start() {
  if (engine::GameObject* text = gameObject()->FindChild("Text"))
    m_Text = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
  m_Btn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  Refresh();
}

void AnalyzeQueueItem::Refresh(const std::any&) {
  // Awake subscribes before Start has found the text, so a notification in between finds it empty
  // and is dropped. Start makes up for it with its own Refresh.
  if (!m_Text) return;
  const int capacity = GameDataManager::MaxAnalyzeQueue();
  // With a capacity of 3 and one analysis running, the text reads "2/3".
  const int free = capacity - GameDataManager::Instance().GetAnalyzeingCount();
  m_Text->set_text(std::to_string(free) + "/" + std::to_string(capacity));
}
