/*
 * A click plays m_ChatId in the chat window, whose callback leads to ChatEnd; an id shorter than
 * two code points counts as no paragraph and goes there directly. ChatEnd invokes its event,
 * trades the clues, marks the operation done and then may open the closing paragraph.
 */
#include "game/investigation/operation_chat.h"

#include "engine/layout_fields.h"
#include "engine/text_metrics.h"
#include "game/investigation/clue_gain.h"
#include "game/investigation/window_chat.h"
#include "game/shell/widgets/app_const.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(OperationChat);

namespace {
// The closing paragraph that ends case 1's stamina tutorial.
constexpr const char* kGuideEndParagraph = "S6021";
}  // namespace

void OperationChat::Bind(engine::TypeBuilder<OperationChat>& b) {
  b.Field("m_GetClueNames", &OperationChat::m_GetClueNames)
      .Field("m_DeleteClueNames", &OperationChat::m_DeleteClueNames)
      .Field("m_ChatId", &OperationChat::m_ChatId)
      .Field("m_IsSave", &OperationChat::m_IsSave)
      .Field("ChatEndCall", &OperationChat::ChatEndCall)
      .Field("m_EndChatID", &OperationChat::m_EndChatID);
}

void OperationChat::OnPointerClick(engine::PointerEventData&) {
  // All three conditions are needed to ignore a click: a paragraph that was watched while the
  // operation is still not done plays again, so its clues can still be given. With m_IsSave false
  // the hotspot can be repeated.
  if (m_IsSave && GameDataManager::GetWatchChatData(m_ChatId) && IsDone()) return;
  if (engine::TextMetrics::CodePointCount(m_ChatId) < 2) {
    ChatEnd(m_ChatId);
    return;
  }
  Window_Chat* chat = Window_Chat::OpenWindow();
  if (!chat) return;
  // The callback can run after this hotspot is gone, so it tests the Ref before calling ChatEnd.
  engine::Ref<OperationChat> self(this);
  chat->StartChat(
      m_ChatId,
      [self](const std::string& id) {
        if (self) self->ChatEnd(id);
      },
      m_IsSave);
}

void OperationChat::ChatEnd(const std::string&) {
  ChatEndCall.Invoke();
  // Clues are taken back only as part of a gain: with m_GetClueNames empty, m_DeleteClueNames has
  // no effect.
  if (!m_GetClueNames.empty()) {
    GameDataManager::Instance().AddClues(m_GetClueNames);
    GameDataManager::DeleteArrayData(AppConst::CluesTag, m_DeleteClueNames);
    ShowCluesGained(m_GetClueNames);
  }
  set_m_Value("1");
  Complete();
  if (m_EndChatID.empty()) return;
  Window_Chat* chat = Window_Chat::OpenWindow();
  if (!chat) return;
  // This callback uses nothing of the hotspot and so needs no Ref. It ends the guide only for the
  // one paragraph id, and only while the setting reads false.
  chat->StartChat(
      m_EndChatID,
      [](const std::string& id) {
        if (id == kGuideEndParagraph && !GameDataManager::GetSetttingData("ShowGuideHP", false))
          GameDataManager::Instance().guideing = false;
      },
      true);
}
