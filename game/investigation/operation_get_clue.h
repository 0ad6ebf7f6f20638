#pragma once
// A hotspot that gives its clues once and then plays a chain of paragraphs;
// later taps only say the clues were found already.
#include <string>
#include <vector>

#include "engine/event_handlers.h"
#include "game/shell/operation_base.h"

class OperationGetClue : public OperationBase, public engine::IPointerClickHandler {
  ZK_COMPONENT(OperationGetClue, OperationBase)
 public:
  static void Bind(engine::TypeBuilder<OperationGetClue>& b);

  std::vector<std::string> m_GetClueNames;
  std::vector<std::string> m_ChatIDs;
  bool isGet = false;
  int chat_index = 0;

  void Complete() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  void StartChatAt();
};
