/*
 * Picks what the player sees on entering case 4 from saved flags and watched paragraphs, and ends
 * the first half once its clues are held. Open tests the stages in a fixed order and the first
 * match wins. ClueGet runs both from the RefreshGetClue notification and at the end of Open, so
 * completion is noticed in either place. S6145 in the watch record marks that the second half has
 * begun.
 */
#include "game/missions/mission4/m4_main_panel.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission4/m4_alley_panel.h"
#include "game/missions/mission4/m4_port_panel.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M4MainPanel);

namespace {

// All of these must be held. 1404 and 1405 are not listed, so the first half can end without them.
const char* const kStreetClues[] = {"1401", "1402", "1403", "1406", "1407",
                                    "1408", "1409", "1410", "1411"};
constexpr int kCaseIndex = 3;

void Show(engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void M4MainPanel::Bind(engine::TypeBuilder<M4MainPanel>& b) {
  b.Field("m_StartAnimObj", &M4MainPanel::m_StartAnimObj)
      .Field("m_M4StageObj", &M4MainPanel::m_M4StageObj)
      .Field("m_M4AlleyObjl", &M4MainPanel::m_M4AlleyObjl);
}

void M4MainPanel::OnAttached() {
  M4PanleBase::OnAttached();
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &M4MainPanel::ClueGet),
                                             this, NotificationName::RefreshGetClue);
}

void M4MainPanel::OnDestroy() {
  // Undoes the registration made in OnAttached under the same `this`, so that the center keeps no
  // callback into a destroyed panel.
  NotificationCenter::Instance().RemoveObserver(this);
  M4PanleBase::OnDestroy();
}

void M4MainPanel::Open() {
  // The street keeps no first-visit record and asks for no interstitial.
  IsOpen = true;
  gameObject()->SetActive(true);
  auto& data = GameDataManager::Instance();
  data.IsRole2Main = true;
  // M4StartAnim sets this flag once the stage is up, and M4StagePanel sets the next one when it
  // closes, so a player who left midway comes back to the part not yet finished.
  if (!case_beats::IsFlag("M4StartAnimPanel")) {
    case_beats::HudOff();
    case_beats::Music(SoundName::M1M2Narrative, false);
    Show(m_StartAnimObj, true);
  } else if (!case_beats::IsFlag("M4StagePanel")) {
    case_beats::HudOff();
    case_beats::Music(SoundName::comedy, true);
    Show(m_M4StageObj, true);
  } else if (case_beats::IsFlag("Mission4CloseCaseOk")) {
    // Solved, but the murderer got away: the harbour again.
    case_beats::Music(SoundName::closecase_s, true);
    // This branch comes before the S6145 test, so a solved case that also has that record goes to
    // the harbour and not to the alley.
    MissionManager* manager = MissionManager::Instance();
    if (auto* port = manager ? manager->GetPanelByName("M4PortPanel") : nullptr) {
      port->SetActiveTrue();
      if (auto* game = dynamic_cast<M4PortPanel*>(port)) game->StartGame();
    }
  } else if (GameDataManager::GetWatchChatData("S6145")) {
    if (m_M4AlleyObjl) m_M4AlleyObjl->Open();
    case_beats::CaseMusic(*this, kCaseIndex, SoundName::dierole_s);
  } else {
    GameDataManager::SaveGuideData("M4Start");
    GameDataManager::SaveGuideData("GuideOK");
    Show(m_M4StageObj, false);
    OpeningStep();
    case_beats::CaseMusic(*this, kCaseIndex, SoundName::dierole_s);
    ShowTipRedIcon();
  }
  data.IsRole2Main = true;
  ClueGet();
}

void M4MainPanel::OpeningStep() {
  // With no paragraph, or one already watched, there is nothing to wait for and the clues are
  // checked at once.
  if (m_OpenChatID.empty() || GameDataManager::GetWatchChatData(m_OpenChatID)) {
    ClueGet();
    return;
  }
  engine::Ref<M4MainPanel> self(this);
  case_beats::Paragraph(m_OpenChatID, [self] {
    if (!self) return;
    self->set_m_Value("1");
    self->Complete();
  });
}

bool M4MainPanel::IsRoomClueGetAll() const {
  return case_beats::AllCluesHeld({std::begin(kStreetClues), std::end(kStreetClues)});
}

void M4MainPanel::ClueGet(const std::any&) {
  // Returns early while S6144 is playing, while a listed clue is missing, or once S6145 is
  // recorded.
  if (ending || !IsRoomClueGetAll() || GameDataManager::GetWatchChatData("S6145")) return;
  ending = true;
  engine::Ref<M4MainPanel> self(this);
  case_beats::Paragraph("S6144", [self] {
    if (self) self->ending = false;
    // Outside a replay the first half ends at the hub, and this path leaves S6145 unrecorded.
    if (!GameDataManager::Instance().isCaseBackGame) {
      case_beats::ToHub(case_beats::MaskReset);
      return;
    }
    // A replay goes on in the alley at once.
    GameDataManager::SaveWatchChatData("S6145");
    // S6145 is recorded by now, so a clue notification that arrives during loading finds the half
    // ended and starts nothing.
    case_beats::Loading(
        [] {
          if (MissionManager* manager = MissionManager::Instance()) {
            manager->CloseAllPop();
            manager->OpenPanelByNameNoAnim("AlleyPanel");
          }
        },
        nullptr);
  });
}
