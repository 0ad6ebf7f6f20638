/*
 * Plays S8012 and, from its callback, S8013; once S8012 is watched, a tap goes straight to S8013.
 */
#include "game/missions/mission7/m7_mima_say.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7MimaSay);

void M7MimaSay::Bind(engine::TypeBuilder<M7MimaSay>& b) {
  b.Handler("Btn_TextSay", &M7MimaSay::Btn_TextSay);
}

void M7MimaSay::Btn_TextSay() {
  if (GameDataManager::GetWatchChatData("S8012")) {
    case_beats::Paragraph("S8013", nullptr);
    return;
  }
  case_beats::Paragraph("S8012", [] { case_beats::Paragraph("S8013", nullptr); });
}
