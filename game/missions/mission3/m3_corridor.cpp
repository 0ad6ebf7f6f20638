/*
 * Opens the corridor with the rain hidden and then picks at most one follow-up, an analysis step
 * for clue 1307 or paragraph SS2014. Btn_Back needs flag ChatS6123Ok and brings back the main
 * panel, its music and the rain.
 */
#include "game/missions/mission3/m3_corridor.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/analyze_rules.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M3Corridor);

namespace {

// The reasoning that sends the player back here: that she did not jump,
// or (without that map) that she went up to meet someone.
bool MeetingReasoned() {
  auto& data = GameDataManager::Instance();
  // When the G3001 map exists its state alone decides, so an unverified G3001 gives false even if
  // G3005 is verified.
  if (auto map = data.GetMissionGuessMapDataByID("G3001")) return map->IsVerify;
  auto map = data.GetMissionGuessMapDataByID("G3005");
  return map && map->IsVerify;
}

}  // namespace

void M3Corridor::Bind(engine::TypeBuilder<M3Corridor>& b) {
  b.Field("m_Rain", &M3Corridor::m_Rain).Handler("Btn_Back", &M3Corridor::Btn_Back);
}

void M3Corridor::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  if (m_Rain) m_Rain->SetActive(false);
  if (GameDataManager::Instance().IsCluesAnalyzeOk("1307")) {
    // This step takes priority: the return means SS2014 is not requested on such a visit.
    analyze_rules::CaseAnalyzeOk("13071");
    return;
  }
  if (MeetingReasoned() && !GameDataManager::GetWatchChatData("SS2014"))
    case_beats::Paragraph("SS2014", nullptr);
}

void M3Corridor::Btn_Back() {
  if (!case_beats::IsFlag("ChatS6123Ok")) {
    case_beats::Paragraph("S6122", nullptr);
    return;
  }
  engine::Ref<M3Corridor> self(this);
  // The swap is handed to Btn_Close as a callback. Only the rain needs this panel, so the main
  // panel and its music come back even if self is gone.
  Btn_Close([self] {
    if (MissionManager* manager = MissionManager::Instance())
      manager->OpenPanelByNameNoAnim("MainPanel");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM2Async(SoundName::M3DownLow);
    if (self && self->m_Rain) self->m_Rain->SetActive(true);
  });
}
