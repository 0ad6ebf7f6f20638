#pragma once
// A hotspot that plays a paragraph, then gives its clues (taking others
// back), marks itself done and may play a closing paragraph.
#include <string>
#include <vector>

#include "engine/event_handlers.h"
#include "engine/unity_event.h"
#include "game/shell/operation_base.h"

class OperationChat : public OperationBase, public engine::IPointerClickHandler {
  ZK_COMPONENT(OperationChat, OperationBase)
 public:
  static void Bind(engine::TypeBuilder<OperationChat>& b);

  std::vector<std::string> m_GetClueNames;
  std::vector<std::string> m_DeleteClueNames;
  std::string m_ChatId;
  bool m_IsSave = true;
  engine::UnityEvent<> ChatEndCall;
  std::string m_EndChatID;

  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  // After the paragraph's last line (or at once without one).
  void ChatEnd(const std::string& ParagraphId);
};
