/*
 * Closes the clue's close-up and, when clue 1127 is held, has S6022 told 0.4 seconds later unless
 * it was already watched.
 */
#include "game/missions/mission1/m1_1127_panel.h"

#include "core/timing/delay_call_action.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M1_1127Panel);

void M1_1127Panel::Bind(engine::TypeBuilder<M1_1127Panel>& b) {
  b.Handler("Btn_Back", &M1_1127Panel::Btn_Back);
}

void M1_1127Panel::Btn_Back() {
  if (GameDataManager::Instance().GetMissionClue("1127")) {
    // The callback captures nothing, so it does not depend on this panel after closing.
    if (DelayCallAction* delay = DelayCallAction::Instance())
      delay->DelayStart(0.4f, [] { case_beats::ParagraphOnce("S6022", nullptr); });
  }
  Btn_Close();
}
