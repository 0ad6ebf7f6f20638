/*
 * Shows a pop-up, holds one continuation in onCall and hands it the player's choice. Both buttons
 * end in Answer, except that a skip the player cannot pay for leaves the pop-up open.
 */
#include "game/missions/mission4/m4_game_filed.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M4GameFiled);

void M4GameFiled::Bind(engine::TypeBuilder<M4GameFiled>& b) {
  b.Field("m_PopTran", &M4GameFiled::m_PopTran)
      .Handler("Btn_Retry", &M4GameFiled::Btn_Retry)
      .Handler("Btn_Skip", &M4GameFiled::Btn_Skip);
}

void M4GameFiled::ShowGameFiled(std::function<void(bool)> call) {
  onCall = std::move(call);
  gameObject()->SetActive(true);
  if (m_PopTran) {
    // Starts from nothing so that the tween has something to grow; OutBack swells a little past 1
    // before it settles.
    m_PopTran->set_localScale({0, 0, 1});
    engine::DOScale(m_PopTran.get(), 1.f, 0.5f)->SetEase(engine::Ease::OutBack);
  }
}

void M4GameFiled::Btn_Retry() {
  SoundManager::PlayClick();
  Answer(false);
}

void M4GameFiled::Btn_Skip() {
  SoundManager::PlayClick();
  // With 3 gold the pop-up and onCall stay as they are, so retry still works; with exactly 4 the
  // skip is paid and leaves 0.
  if (GameDataManager::Gold() < kSkipGold) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGoldNotEnough();
    return;
  }
  GameDataManager::set_Gold(GameDataManager::Gold() - kSkipGold);
  Answer(true);
}

void M4GameFiled::Answer(bool skipped) {
  // onCall is emptied before the call, because the continuation may set a new one through
  // ShowGameFiled and clearing afterwards would wipe it.
  auto call = std::move(onCall);
  onCall = nullptr;
  gameObject()->SetActive(false);
  if (call) call(skipped);
}
