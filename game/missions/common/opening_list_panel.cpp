/*
 * Plays a room's opening paragraphs one by one and records the room as done when the last has
 * ended. OpenChats chooses between a finished chain and a delayed start; OpenStartChat then calls
 * itself from each paragraph's continuation until chat_index reaches the list's size. ChatEnd
 * saves "1" under m_OperationName, which Init reads on a later load.
 */
#include "game/missions/common/opening_list_panel.h"

#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/game_factory.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(OpeningListPanel);

void OpeningListPanel::Bind(engine::TypeBuilder<OpeningListPanel>& b) {
  b.Field("m_OperationName", &OpeningListPanel::m_OperationName)
      .Field("m_ObjActiveTrue", &OpeningListPanel::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &OpeningListPanel::m_ObjActiveFalse)
      .Field("m_OpenChatID", &OpeningListPanel::m_OpenChatID);
}

std::string OpeningListPanel::m_Value() const {
  return case_panel_state::Value(m_OperationName);
}

void OpeningListPanel::set_m_Value(const std::string& value) {
  case_panel_state::SetValue(m_OperationName, value);
}

void OpeningListPanel::Init() {
  PanelBase::Init();
  // Complete, not ChatEnd: the value is already "1" and need not be saved again.
  if (m_Value() == "1") Complete();
}

void OpeningListPanel::Open() {
  PanelBase::Open();
  OpenChats(0.45f);
  OpenAddition();
}

bool OpeningListPanel::OpenChats(float delay) {
  ShowTipRedIcon();
  // The last id speaks for the whole list: with three ids, a watched third one ends the chain even
  // though chat_index is 0 after a restart. The empty test must come first, because back() needs
  // an element.
  if (m_OpenChatID.empty() || GameDataManager::GetWatchChatData(m_OpenChatID.back())) {
    ChatEnd();
    return true;
  }
  OpenStartChatAfter(delay);
  return false;
}

void OpeningListPanel::OpenStartChatAfter(float delay) {
  // The panel may be gone when the delay ends, so the callback tests a Ref.
  engine::Ref<OpeningListPanel> self(this);
  auto start = [self] {
    if (self) self->OpenStartChat();
  };
  if (DelayCallAction* d = DelayCallAction::Instance())
    d->DelayStart(delay, start);
  else
    start();
}

void OpeningListPanel::OpenStartChat() {
  const int count = static_cast<int>(m_OpenChatID.size());
  if (chat_index >= count) return;
  engine::Ref<OpeningListPanel> self(this);
  case_beats::Paragraph(m_OpenChatID[static_cast<size_t>(chat_index)], [self, count] {
    if (!self) return;
    // Counted when a paragraph ends, not when it starts. With three ids, index 2 becomes 3 here
    // and ChatEnd runs.
    self->chat_index += 1;
    if (self->chat_index < count)
      self->OpenStartChat();
    else
      self->ChatEnd();
  });
}

void OpeningListPanel::Complete() {
  case_panel_state::Switch(m_ObjActiveTrue, m_ObjActiveFalse);
}

void OpeningListPanel::ChatEnd() {
  set_m_Value("1");
  Complete();
}

void ShowFirstVisit(PanelBase& mainPanel, engine::GameObject* startAnimPanel,
                    FirstVisitOfMainPanel how) {
  if (how.hintDot) mainPanel.ShowTipRedIcon();
  // Open is not called on this path, so the panel is marked open by hand.
  mainPanel.IsOpen = true;
  if (how.throughSetActiveTrue)
    mainPanel.SetActiveTrue();
  else
    mainPanel.gameObject()->SetActive(true);
  case_beats::HudOff();
  case_beats::Music(SoundName::M1M2Narrative, false);
  if (how.loopedMusicToo)
    if (SoundManager* sound = SoundManager::Instance())
      sound->PlayBGM(SoundName::M1M2Narrative, true);
  if (startAnimPanel) startAnimPanel->SetActive(true);
}
