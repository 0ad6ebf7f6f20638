/*
 * Picks what the hall shows from two saved flags. Without the opening flag it plays the animation
 * panel and stops; without the ward's flag it opens the ward over itself; with both it starts its
 * own words. ClueGet runs on clue notifications and also from Open, and answers once all six left
 * wing clues are held.
 */
#include "game/missions/mission5/m5_main_panel.h"

#include <string>
#include <vector>

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission5/m5_hospital_panel.h"
#include "game/missions/mission5/m5_rooms.h"

ZK_REGISTER_COMPONENT(M5MainPanel);

namespace {
const std::vector<std::string> kLeftWingClues = {"1524", "1523", "1520", "1519", "1522", "1521"};
constexpr const char* kLeftWingDone = "M5LeftRoomClueGetAll";
constexpr int kCaseIndex = 4;
// The hall's words wait longer than a room's: the black is still lifting.
constexpr float kHallDelay = 0.8f;
}  // namespace

void M5MainPanel::Bind(engine::TypeBuilder<M5MainPanel>& b) {
  b.Field("m_M5HospitalPanel", &M5MainPanel::m_M5HospitalPanel)
      .Field("m_StartAnimPanel", &M5MainPanel::m_StartAnimPanel);
}

void M5MainPanel::OnAttached() {
  M5PanelBase::OnAttached();
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &M5MainPanel::ClueGet),
                                             this, NotificationName::RefreshGetClue);
}

void M5MainPanel::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
  M5PanelBase::OnDestroy();
}

void M5MainPanel::Open() {
  if (!case_beats::IsFlag("M5StartAnimPanel")) {
    ShowFirstVisit(*this, m_StartAnimPanel ? m_StartAnimPanel->gameObject() : nullptr,
                   {.hintDot = true});
    // The animation saves its flag and later calls Open again; that second call takes the path
    // below.
    return;
  }
  // The hall keeps no first-visit record and asks for no interstitial.
  ShowTipRedIcon();
  // The base Open is not called on this path, so the open state and the object's visibility are
  // set here by hand.
  IsOpen = true;
  gameObject()->SetActive(true);
  if (case_beats::IsFlag("M5Role1DiePanelClueGetAll")) {
    // When OpenChats returns false the check is skipped; a later clue notification or opening
    // makes it instead.
    if (OpenChats(kHallDelay)) ClueGet();
    case_beats::HudOn();
  } else {
    case_beats::HudOn();
    if (m_M5HospitalPanel) m_M5HospitalPanel->Open();
  }
  case_beats::CaseMusic(*this, kCaseIndex, SoundName::dierole_s);
}

void M5MainPanel::ClueGet(const std::any&) {
  if (!case_beats::AllCluesHeld(kLeftWingClues) || case_beats::IsFlag(kLeftWingDone)) return;
  case_beats::Flag(kLeftWingDone);
  case_beats::Paragraph("S6176", nullptr);
}
