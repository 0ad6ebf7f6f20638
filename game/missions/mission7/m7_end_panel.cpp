/*
 * Ends the chapter and leads on to case 8. While m_OpenChatID is set, Open starts that chat and
 * stops there; otherwise it ends the chat at once and, if case 8 is locked, offers the unlock. The
 * button goes to the hub in a replay, to case 8 if unlocked, or to the unlock window with the
 * start as its follow-up.
 */
#include "game/missions/mission7/m7_end_panel.h"

#include <functional>

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/game_manager.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_unlock_tip.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7EndPanel);

namespace {

// Case indices count from zero, so case 8 is 7.
constexpr int kCase8 = 7;

bool Case8Unlocked() {
  return GameDataManager::IsMissionUnLock(MissionName::Mission8);
}

// Case 8's unlock window, whose paid unlock runs `then` and closes it.
void OpenCase8Unlock(std::function<void()> then) {
  Window_M8UnlockTip* window = Window_M8UnlockTip::OpenWindow();
  if (!window) return;
  window->OnOpenAction = [then = std::move(then)] {
    // Runs before the window is destroyed, because the window holds this closure and what it
    // captured.
    if (then) then();
    WindowManager::Instance()->DestroyWindow(WindowName::Window_M8UnlockTip);
  };
}

}  // namespace

void M7EndPanel::Bind(engine::TypeBuilder<M7EndPanel>& b) {
  b.Handler("Btn_OpenNextMission", &M7EndPanel::Btn_OpenNextMission);
}

void M7EndPanel::Open() {
  IsOpen = true;
  SetActiveTrue();
  if (!m_OpenChatID.empty()) {
    OpenStartChatAfter(0.45f);
    case_beats::HudOff();
    return;
  }
  ChatEnd();
  if (Case8Unlocked()) {
    case_beats::HudOff();
    return;
  }
  OpenCase8Unlock([] {
    if (GameManager* gm = GameManager::Instance()) gm->StartMission(kCase8, nullptr, false);
  });
}

void M7EndPanel::ChatEnd() {
  M7PanelBase::ChatEnd();
}

void M7EndPanel::Btn_OpenNextMission() {
  // Tested first, so a replay returns to the hub whether or not case 8 is unlocked.
  if (GameDataManager::Instance().isCaseBackGame) {
    case_beats::ReturnToHub();
    return;
  }
  if (Case8Unlocked()) {
    StartMission(kCase8);
    return;
  }
  engine::Ref<M7EndPanel> self(this);
  OpenCase8Unlock([self] {
    if (self) self->StartMission(kCase8);
  });
}

void M7EndPanel::StartMission(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  engine::Ref<M7EndPanel> self(this);
  gm->StartMission(
      index,
      [self] {
        if (self) self->Close();
      },
      false);
}
