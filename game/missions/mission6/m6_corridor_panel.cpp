/*
 * Steers the first visit by the watched records of its paragraphs and keeps no progress of its
 * own. ChatEnd starts the long sequence on black while S7005 is unwatched; Open picks up a visit
 * broken off after it, and shows the bedroom door once S7006 is watched. The telephone runs beside
 * this and depends only on clue 1623 and paragraph S7017.
 */
#include "game/missions/mission6/m6_corridor_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M6CorridorPanel);

void M6CorridorPanel::Bind(engine::TypeBuilder<M6CorridorPanel>& b) {
  b.Field("m_M6BedRoomBtn", &M6CorridorPanel::m_M6BedRoomBtn)
      .Field("m_RingBellObj", &M6CorridorPanel::m_RingBellObj)
      .Handler("Btn_BedRoomClick", &M6CorridorPanel::Btn_BedRoomClick)
      .Handler("Btn_PhoneClick", &M6CorridorPanel::Btn_PhoneClick)
      .Handler("Btn_Back", &M6CorridorPanel::Btn_Back);
}

namespace {

bool TelephoneClueHeld() {
  return GameDataManager::Instance().GetMissionClue("1623") != nullptr;
}

// A narration text of the black screen, in and out over a second each.
void Narration(const char* textId, case_beats::Then then) {
  UIRoot* root = UIRoot::Instance();
  // Without a UI root the text is skipped but the continuation still runs, or the opening would
  // stop here.
  if (!root) return then();
  root->ShowLoadText(LanguageManager::GetText(textId), 1, [then = std::move(then)] {
    if (UIRoot* r = UIRoot::Instance())
      r->HideLoadText(1, then);
    else
      then();
  });
}

}  // namespace

void M6CorridorPanel::Open() {
  M6PanelBase::Open();
  // While S7005 is unwatched neither branch runs and ChatEnd plays the opening. With S7005 alone
  // the last two paragraphs follow. With S7006 the door is shown at once, even if S7007 was not
  // heard, so a visit broken off there cannot leave the bedroom out of reach.
  if (GameDataManager::GetWatchChatData("S7005") && !GameDataManager::GetWatchChatData("S7006"))
    TheWayToTheBedroom();
  else if (GameDataManager::GetWatchChatData("S7006"))
    ShowBedRoomDoor();
  if (TelephoneClueHeld()) {
    // The telephone rings again on each opening until the call, S7017, has been watched.
    if (!GameDataManager::GetWatchChatData("S7017")) {
      if (m_RingBellObj) m_RingBellObj->SetActive(true);
      case_beats::Effect(SoundName::telephone_e);
    }
    if (!GameDataManager::GetWatchChatData("S7029")) case_beats::ParagraphOnce("S7029", nullptr);
  }
}

void M6CorridorPanel::ChatEnd() {
  M6PanelBase::ChatEnd();
  if (GameDataManager::GetWatchChatData("S7007")) return;
  // Left after the accounts were heard, the corridor's opening goes on from
  // its light coming back (Open above), not from the black again.
  if (GameDataManager::GetWatchChatData("S7005")) return;
  OpeningSequence();
}

void M6CorridorPanel::OpeningSequence() {
  engine::Ref<M6CorridorPanel> self(this);
  // Each step starts in the callback of the one before: black, S7026, text 1650, S7004, text 1651,
  // S7005, then the light. A new step must pass its continuation on, or all that follows is lost.
  case_beats::BlackIn(2, [self] {
    case_beats::Paragraph("S7026", [self] {
      Narration("1650", [self] {
        case_beats::Paragraph("S7004", [self] {
          Narration("1651", [self] {
            case_beats::Paragraph("S7005", [self] {
              if (!self) return;
              // The base ChatEnd already ran when the room's chain ended; it runs once more here,
              // before the black lifts.
              self->M6PanelBase::ChatEnd();
              case_beats::BlackOut(1, [self] {
                if (self) self->TheWayToTheBedroom();
              });
            });
          });
        });
      });
    });
  });
}

// Reached from the end of OpeningSequence and from Open after a broken-off visit, so it must not
// count on the screen having been black just before.
void M6CorridorPanel::TheWayToTheBedroom() {
  engine::Ref<M6CorridorPanel> self(this);
  case_beats::Paragraph("S7006", [self] {
    case_beats::After(0.5f, [self] {
      case_beats::Paragraph("S7007", [self] {
        if (self) self->ShowBedRoomDoor();
      });
    });
  });
}

void M6CorridorPanel::ShowBedRoomDoor() {
  if (m_M6BedRoomBtn) m_M6BedRoomBtn->SetActive(true);
}

namespace {
void OpenBedRoom() {
  if (MissionManager* manager = MissionManager::Instance())
    if (PanelBase* bedroom = manager->GetPanelByName("M6卧室Panel")) bedroom->Btn_Open();
}
}  // namespace

void M6CorridorPanel::Btn_BedRoomClick() {
  // The first click opens the bedroom as the continuation of S7008; once that was watched, clicks
  // open it directly.
  if (GameDataManager::GetWatchChatData("S7008")) {
    OpenBedRoom();
    return;
  }
  case_beats::ParagraphOnce("S7008", OpenBedRoom);
}

void M6CorridorPanel::Btn_PhoneClick() {
  // Clicks do nothing before the clue is held or after the call was heard, so the call cannot be
  // replayed from here.
  if (!TelephoneClueHeld() || GameDataManager::GetWatchChatData("S7017")) return;
  if (m_RingBellObj) m_RingBellObj->SetActive(false);
  case_beats::Paragraph("S7017", nullptr);
}

void M6CorridorPanel::Btn_Back() {
  if (MissionManager* manager = MissionManager::Instance())
    if (PanelBase* main = manager->GetPanelByName("MainPanel")) main->Open();
  Btn_Close();
}
