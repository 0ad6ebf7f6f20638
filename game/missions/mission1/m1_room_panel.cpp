/*
 * Opens the room and, while S6005 is unwatched, starts a chain of lessons in which each step runs
 * from the end of the one before. TeachFirstClue leads from the hotspot to a spot in the close-up,
 * then to S6112 and the HUD's reason button.
 */
#include "game/missions/mission1/m1_room_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/guide.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/window_common.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M1RoomPanel);

void M1RoomPanel::Bind(engine::TypeBuilder<M1RoomPanel>& b) {
  b.Field("m_BackBtn", &M1RoomPanel::m_BackBtn);
}

namespace {

// After the room's first words: the hotspot, the clue in its close-up, the
// word on analysis, and the HUD's reason button.
void TeachFirstClue(engine::Ref<M1RoomPanel> room) {
  // The room may be gone by the time S6005 ends; the chain then stops here.
  if (!room) return;
  case_beats::SpotOn(room->gameObject()->FindChild("Clue1103Trigger"), "GetClue1105", [] {
    Guide* guide = Guide::Instance();
    if (!guide) return;
    guide->InitClick(
        0, 0, 60, "GetClue1103",
        [] {
          case_beats::Paragraph("S6112", [] {
            case_beats::HudOn();
            Window_Common* hud = Window_Common::GetWindow();
            if (!hud) return;
            hud->ShowTop();
            case_beats::SpotOn(hud->gameObject()->FindChild("BtnTrans/BtnReason"), "guide13",
                               nullptr);
          });
        },
        0);
  });
}

}  // namespace

void M1RoomPanel::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  if (!GameDataManager::GetWatchChatData("S6005")) {
    engine::Ref<M1RoomPanel> self(this);
    // This call leaves the watched test to its caller, hence the check above. The final true saves
    // S6005, so later openings skip the lessons.
    case_beats::ParagraphInWindow(
        "S6005", [self] { TeachFirstClue(self); }, true);
  }
  // Read at each opening, so a flag set while the room is open shows the button at the next one.
  if (GameDataManager::GetOperationData("F1001") && m_BackBtn) m_BackBtn->SetActive(true);
}

void M1RoomPanel::Close() {
  PanelBase::Close();
}
