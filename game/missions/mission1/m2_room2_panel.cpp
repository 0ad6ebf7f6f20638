/*
 * Decides when the room's round is over and then leads the player out to the street. Clue
 * notifications and the bound handler both end in Check1114ClueGuide, which returns quietly until
 * its conditions hold, so it can be called at any time. It then tells S6153, has an open analysis
 * window closed and passes on to Guide_2st. Once Guide_1st is saved, later checks stop at their
 * first test and Open keeps the back button shown.
 */
#include "game/missions/mission1/m2_room2_panel.h"

#include <string>

#include "core/events/notification_center.h"
#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_analyze.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission1/m1_main_panel.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M2Room2Panel);

namespace {

// Numbers 1115 to 1117 and 1125 are not in the list, so lacking one of them does not hold up the
// hand-over.
const char* const kRoomClues[] = {"1109", "1110", "1111", "1112", "1113", "1114", "1118",
                                  "1119", "1120", "1121", "1122", "1123", "1124", "1126"};

// Null when the street panel, its first marker or the manager is missing; SpotOn accepts that and
// shows nothing.
engine::GameObject* StageMarker0() {
  MissionManager* manager = MissionManager::Instance();
  auto* street =
      manager ? dynamic_cast<M1MainPanel*>(manager->GetPanelByName("MainPanel")) : nullptr;
  if (!street || street->m_StObj.empty()) return nullptr;
  return street->m_StObj[0].get();
}

void After(float seconds, std::function<void()> then) {
  if (DelayCallAction* delay = DelayCallAction::Instance())
    delay->DelayStart(seconds, std::move(then));
  else
    then();
}

}  // namespace

void M2Room2Panel::Bind(engine::TypeBuilder<M2Room2Panel>& b) {
  b.Field("m_BackBtn", &M2Room2Panel::m_BackBtn)
      .Handler("OpenDoor", &M2Room2Panel::OpenDoor)
      .Handler("Check1114ClueGuide", &M2Room2Panel::Check1114ClueGuide)
      .Message("Check1114ClueGuide", &M2Room2Panel::Check1114ClueGuide);
}

void M2Room2Panel::OnAttached() {
  PanelOpenChatBase::OnAttached();
  // From creation on, not only once the room has been shown.
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &M2Room2Panel::OnClue),
                                             this, NotificationName::RefreshGetClue);
}

void M2Room2Panel::OnDestroy() {
  // The observer was registered with this object's address, so it must go before the panel does,
  // or a later clue would call into a destroyed object.
  NotificationCenter::Instance().RemoveObserver(this);
  PanelOpenChatBase::OnDestroy();
}

void M2Room2Panel::Open() {
  PanelOpenChatBase::Open();
  ShowTipRedIcon();
  case_beats::Level(4);
  // Once the room has handed over, its way out stays: after a restart the
  // hand-over that showed the button does not run again.
  const bool handedOver =
      GameDataManager::GetGuideData("Guide_1st", GameDataManager::Instance().isCaseBackGame);
  if ((GameDataManager::GetWatchChatData("S60140") || handedOver) && m_BackBtn)
    m_BackBtn->SetActive(true);
  // Picks up the track that OpenDoor starts, so a room reopened after S6011 has it again.
  if (GameDataManager::GetWatchChatData("S6011")) case_beats::Music(SoundName::dierole_s, true);
}

bool M2Room2Panel::IsM1Room2PanleClueGetAll() const {
  auto& data = GameDataManager::Instance();
  for (const char* id : kRoomClues)
    if (!data.GetMissionClue(id)) return false;
  return true;
}

void M2Room2Panel::Check1114ClueGuide() {
  auto& data = GameDataManager::Instance();
  if (GameDataManager::GetGuideData("Guide_1st", data.isCaseBackGame)) return;
  auto key = data.GetMissionClue("1114");
  // A clue that is held but has StateAsk 0 is not enough; the hand-over waits for a later call.
  if (!key || key->StateAsk <= 0) return;
  // With 13 of the 14 clues held the check ends here, and the next clue notification tries again.
  if (GameDataManager::GetWatchChatData("S6020") || !IsM1Room2PanleClueGetAll()) return;
  engine::Ref<M2Room2Panel> self(this);
  case_beats::Paragraph("S6153", [self] {
    if (!self) return;
    Window_Analyze* window = Window_Analyze::GetWindow();
    if (window && window->IsOpen) {
      // Guide_2st runs as the continuation of the closing, so its spotlight does not start while
      // the window is still open.
      window->GuideCloseWindow([self] {
        if (self) self->Guide_2st();
      });
    } else {
      self->Guide_2st();
    }
  });
}

void M2Room2Panel::Guide_2st() {
  MissionManager* manager = MissionManager::Instance();
  if (!manager) return;
  manager->CloseAllPop();
  // Two ways out: with the room on screen its back button is taught first and marker 0 half a
  // second after the tap; otherwise the street is opened directly and just the marker is taught.
  if (gameObject()->activeInHierarchy()) {
    manager->OpenPanelByNameNoAnim("RoomPanel_2st");
    if (m_BackBtn) m_BackBtn->SetActive(true);
    case_beats::SpotOn(gameObject()->FindChild("Btn_Back"), "M1Room2Panel_2st_Btn_Back", [] {
      GameDataManager::SaveGuideData("Guide_1st");
      After(0.5f, [] {
        GameDataManager::SaveGuideData("Guide_1st");
        case_beats::SpotOn(StageMarker0(), "Guide_1st", nullptr);
      });
    });
    return;
  }
  manager->OpenPanelByNameNoAnim("MainPanel");
  GameDataManager::SaveGuideData("Guide_1st");
  After(0.5f, [] {
    GameDataManager::SaveGuideData("Guide_1st");
    // Of the two ways out, only this one clears guideing after the marker is tapped, and only
    // while ShowGuideHP is unset.
    case_beats::SpotOn(StageMarker0(), "Guide_1st", [] {
      if (!GameDataManager::GetSetttingData("ShowGuideHP", false))
        GameDataManager::Instance().guideing = false;
    });
  });
}

void M2Room2Panel::OpenDoor() {
  case_beats::Music(SoundName::dierole_s, true);
}
