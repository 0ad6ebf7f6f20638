/*
 * The first click gives the clues, marks the operation done and, after a short delay, plays the
 * paragraphs of m_ChatIDs in order. StartChatAt chains itself through the chat's callback, with
 * chat_index as the position between calls. Once isGet is set, a click only brings the notice and
 * its sound.
 */
#include "game/investigation/operation_get_clue.h"

#include "core/timing/delay_call_action.h"
#include "engine/layout_fields.h"
#include "game/investigation/clue_gain.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(OperationGetClue);

namespace {
// The one hotspot whose clue closes the close-up it lies in.
constexpr const char* kClosesItsPop = "GetClue1103";
constexpr float kChainDelay = 0.1f;
}  // namespace

void OperationGetClue::Bind(engine::TypeBuilder<OperationGetClue>& b) {
  b.Field("m_GetClueNames", &OperationGetClue::m_GetClueNames)
      .Field("m_ChatIDs", &OperationGetClue::m_ChatIDs);
}

void OperationGetClue::Complete() {
  OperationBase::Complete();
  // Set here rather than in the click, so an operation completed by another route also counts as
  // taken.
  isGet = true;
}

void OperationGetClue::OnPointerClick(engine::PointerEventData&) {
  if (isGet) {
    if (auto* sound = SoundManager::Instance()) sound->PlayEffect(SoundName::alreadyGet_e);
    if (auto* root = UIRoot::Instance())
      root->ShowTopText(LanguageManager::GetText(std::string("SYS1069")));
    return;
  }
  // Without clues there is no banner and no close-up to close, but the operation still completes
  // below.
  if (!m_GetClueNames.empty()) {
    GiveCluesWithBanner(m_GetClueNames);
    if (m_OperationName == kClosesItsPop)
      if (auto* manager = MissionManager::Instance()) manager->ClosePop();
  }
  set_m_Value("1");
  Complete();
  // The last paragraph stands for the whole chain: once it has been watched, nothing plays. If
  // only earlier ones were watched, the chain still starts at chat_index.
  if (m_ChatIDs.empty() || GameDataManager::GetWatchChatData(m_ChatIDs.back())) return;
  engine::Ref<OperationGetClue> self(this);
  if (auto* delays = DelayCallAction::Instance())
    delays->DelayStart(kChainDelay, [self] {
      if (self) self->StartChatAt();
    });
}

void OperationGetClue::StartChatAt() {
  // This ends the chain: with two paragraphs chat_index goes 0, 1, 2, and the call at 2 returns.
  if (chat_index < 0 || chat_index >= static_cast<int>(m_ChatIDs.size())) return;
  engine::Ref<OperationGetClue> self(this);
  GameFactory::StartChat(
      m_ChatIDs[chat_index],
      [self](const std::string&) {
        if (!self) return;
        ++self->chat_index;
        self->StartChatAt();
      },
      true);
}
