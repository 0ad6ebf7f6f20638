/*
 * Closing the office schedules S10021 after kThoughtDelay, or plays it at once when there is no
 * delay service. A player who has watched it gets nothing more.
 */
#include "game/missions/mission10/m10_office_panel.h"

#include "core/timing/delay_call_action.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M10OfficePanel);

void M10OfficePanel::Close() {
  M10PanelBase::Close();
  if (GameDataManager::GetWatchChatData("S10021")) return;
  auto thought = [] { case_beats::ParagraphOnce("S10021", nullptr); };
  if (DelayCallAction* delays = DelayCallAction::Instance())
    delays->DelayAction(kThoughtDelay, thought);
  else
    thought();
}
