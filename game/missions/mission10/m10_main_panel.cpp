/*
 * Picks what an entry to the hall shows from two flags: the first-visit animation until
 * M10StartAnimPanel is set, then the case music, and once Mission10CloseCaseOk is set the closing
 * music and the finale. The living-room door goes by which chats have been watched.
 */
#include "game/missions/mission10/m10_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission10/m10_end_panel.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M10MainPanel);

namespace {
constexpr int kCaseIndex = 9;

void OpenLivingRoom() {
  if (MissionManager* manager = MissionManager::Instance())
    manager->OpenPanelByName(M10MainPanel::kLivingRoom);
}
}  // namespace

void M10MainPanel::Bind(engine::TypeBuilder<M10MainPanel>& b) {
  b.Field("m_StartAnimPanel", &M10MainPanel::m_StartAnimPanel)
      .Handler("Btn_GoRoom", &M10MainPanel::Btn_GoRoom);
}

void M10MainPanel::Open() {
  if (!case_beats::IsFlag("M10StartAnimPanel")) {
    // This case lights no hint dot on its first visit.
    ShowFirstVisit(*this, m_StartAnimPanel.get(), {.throughSetActiveTrue = true});
    return;
  }
  M10PanelBase::Open();
  if (!case_beats::IsFlag("Mission10CloseCaseOk")) {
    case_beats::CaseMusic(*this, kCaseIndex, SoundName::dierole_s);
    return;
  }
  case_beats::Music(SoundName::closecase_s, true);
  StartFinale();
}

void M10MainPanel::StartFinale() {
  MissionManager* manager = MissionManager::Instance();
  auto* finale = manager ? dynamic_cast<M10EndPanel*>(manager->GetPanelByName(kFinale)) : nullptr;
  if (!finale) return;
  // StartGame puts the crosshair lines at positions recorded in Awake, so the panel is made active
  // first.
  finale->gameObject()->SetActive(true);
  finale->StartGame();
}

// Until S10010 is watched, S10023 plays and the door stays shut. With S10010 watched but not
// S10011, the room opens directly; with both, S10011 plays and the room opens from its callback.
void M10MainPanel::Btn_GoRoom() {
  // The inspector's account comes first; after the first visit the door's
  // line is heard on every way in.
  if (!GameDataManager::GetWatchChatData("S10010"))
    case_beats::Paragraph("S10023", nullptr);
  else if (!GameDataManager::GetWatchChatData("S10011"))
    OpenLivingRoom();
  else
    case_beats::Paragraph("S10011", OpenLivingRoom);
}
