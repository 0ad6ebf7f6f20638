/*
 * Listens for found clues from attachment to destruction and ends the ward once the whole list is
 * held: a paragraph, then a loading step that leads out. The check runs on each notification and
 * can run again on opening, while a saved flag keeps the ending to one run. The hall reads the
 * same flag to decide whether it still opens the ward.
 */
#include "game/missions/mission5/m5_hospital_panel.h"

#include <string>
#include <vector>

#include "core/events/notification_center.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M5HospitalPanel);

namespace {
const std::vector<std::string> kWardClues = {"1501", "1502", "1503", "1504", "1505",
                                             "1506", "1507", "1508", "1509"};
constexpr const char* kWardDone = "M5Role1DiePanelClueGetAll";
}  // namespace

void M5HospitalPanel::OnAttached() {
  M5PanelBase::OnAttached();
  // From creation on: a clue found while the ward is closed counts too.
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &M5HospitalPanel::ClueGet),
                                             this, NotificationName::RefreshGetClue);
}

void M5HospitalPanel::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
  M5PanelBase::OnDestroy();
}

void M5HospitalPanel::Open() {
  M5PanelBase::Open();
  ShowTipRedIcon();
  if (m_Value() == "1") ClueGet();
}

void M5HospitalPanel::ClueGet(const std::any&) {
  if (!case_beats::AllCluesHeld(kWardClues) || case_beats::IsFlag(kWardDone)) return;
  // Set before the paragraph starts, so a further notification during the talk cannot start the
  // ending again.
  case_beats::Flag(kWardDone);
  GameDataManager::SaveGuideData("M5Start");
  engine::Ref<M5HospitalPanel> self(this);
  case_beats::Paragraph("S6167", [self] {
    case_beats::Loading(
        [self] {
          if (!GameDataManager::Instance().isCaseBackGame) {
            case_beats::ToHub(case_beats::MaskReset, LanguageManager::GetText("1550"));
            return;
          }
          // A replay plays the case whole: on to the hall.
          MissionManager* manager = MissionManager::Instance();
          // Popups and the ward close before the hall opens; with the flag already set, the hall
          // goes to its own words and does not open the ward again.
          if (manager) manager->CloseAllPop();
          if (self) self->Btn_Close();
          if (PanelBase* main = manager ? manager->GetPanelByName("MainPanel") : nullptr)
            main->Open();
        },
        nullptr);
  });
}
