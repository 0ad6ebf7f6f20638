// The booted game with the title screen closed, for tests of the detective
// room and the beats it plays between cases.
#pragma once

#include "chat_fixture.h"
#include "game/investigation/detective_room_panel.h"
#include "game/shell/window_manager.h"

namespace investigation_testing {

class RoomTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    ASSERT_NE(Hub(), nullptr);
    auto* wm = WindowManager::Instance();
    if (wm->FindWindow(WindowName::Window_Start)) wm->CloseWindow(WindowName::Window_Start);
  }
  static DetectiveRoomPanel* Hub() { return DetectiveRoomPanel::Instance(); }
  // The room entered with that case next, as InitPanel enters it.
  void Enter(int lastMission, bool beat = true) {
    GameDataManager::set_LastMission(lastMission);
    Hub()->Open();
    if (beat) Hub()->GoProcess();
    Frames(2);
  }
};

}  // namespace investigation_testing
