// The end of case 7's chapter: its map's last words and credits, and the way
// on to case 8: at once when case 8 is unlocked, through case 8's unlock
// window when it is locked (case 8 starts only once the unlock is paid), and
// back to the detective's room in a replay.
#include <string>

#include "case7_fixture.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "game/investigation/game_factory.h"
#include "game/missions/mission7/m7_end.h"
#include "game/missions/mission7/m7_end_panel.h"
#include "game/shell/init_panel.h"
#include "game/shell/window_common.h"
#include "game/shell/window_unlock_tip.h"

namespace investigation_testing {
namespace {

// Opens two end panels on a small JSON scene: the map, which has closing words and the credits
// under it, and a quiet panel with neither. The tests press the panels' buttons and read the
// result from state the panels share with the rest of the game: the save's mission name, the
// replay flag, the unlock window and the HUD. The lock on case 8 has to be written before the call
// that consults it. Because this state lives in statics and singletons, a test that loops over
// cases puts it back between passes.
constexpr const char* kEnd = R"({
  "layout": "Case7End",
  "root": {"name": "Case7End", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M7PanelBase",
      "m_OperationName": "M7TestMain"}]},
    {"name": "M7地图Panel", "active": false, "components": [{"type": "M7EndPanel",
      "m_OperationName": "M7EndPanel", "m_OpenChatID": ["S8021"],
      "m_ObjActiveTrue": ["M7地图Panel/Credits"]}],
     "children": [{"name": "Credits", "active": false, "components": [{"type": "M7End"}]}]},
    {"name": "QuietEnd", "active": false, "components": [{"type": "M7EndPanel",
      "m_OperationName": "M7QuietEnd"}]}]}
})";

class Case7EndPanelTest : public Case7Test {
 protected:
  // The base makes case 7 current and registers its paragraphs before the scene is built, so the
  // panels find both in place. Both panel pointers belong to that scene.
  void SetUp() override {
    Case7Test::SetUp();
    BuildScene(kEnd, "Case7End");
    end = At("M7地图Panel")->GetComponent<M7EndPanel>();
    quiet = At("QuietEnd")->GetComponent<M7EndPanel>();
    gm().m_GameChannel = GameChannel::GooglePlay;
  }
  // Looked up afresh on every call, because a paid unlock destroys the window and a kept pointer
  // would dangle. Null means there is no such window, which is not the same as one that exists but
  // is closed.
  static Window_M8UnlockTip* Unlock8() {
    return dynamic_cast<Window_M8UnlockTip*>(
        WindowManager::Instance()->FindWindow(WindowName::Window_M8UnlockTip));
  }
  // Starting a case loads its save first, then its scene behind the curtain.
  static bool Case8Started() { return GameDataManager::m_MissionDataFileName == "Mission8"; }
  // No HUD window at all counts as closed, so the null check comes first.
  static bool HudOpen() {
    Window_Common* hud = Window_Common::GetWindow();
    return hud && hud->IsOpen;
  }
  // The setting holds "unlocked", the reverse of the parameter: Lock8(true) stores "0" and
  // Lock8(false) stores "1".
  static void Lock8(bool locked) {
    GameDataManager::SaveSetting("Mission8Unlock", locked ? "0" : "1");
  }

  M7EndPanel* end = nullptr;
  M7EndPanel* quiet = nullptr;
};

TEST_F(Case7EndPanelTest, TheMapSaysItsLastWordsWithoutTheHudThenRollsTheCredits) {
  Window_Common::OpenWindow();
  end->Open();
  EXPECT_TRUE(end->IsOpen);
  EXPECT_FALSE(HudOpen()) << "the HUD goes at once";
  Seconds(0.3);
  EXPECT_FALSE(ChatOpen()) << "the words wait 0.45 s";
  // The two waits add up to 0.6 s, past the 0.45 s delay, so the words are open by the next line.
  Seconds(0.3);
  // PlayOne also steps one frame after the last tap, which gives the end of the words a chance to
  // show the credits checked below.
  EXPECT_EQ(PlayOne(), "S8021");
  EXPECT_TRUE(Active("M7地图Panel/Credits"));
  EXPECT_EQ(end->m_Value(), "1");
  EXPECT_EQ(Unlock8(), nullptr) << "a map with words leaves case 8 to its button";
}

TEST_F(Case7EndPanelTest, AMapWithoutWordsOffersCase8AtOnceWhileItIsLocked) {
  struct Case {
    const char* name;
    bool locked;
    bool unlockWindow;
    bool hud;
  };
  // The HUD is expected open beside the unlock window but closed when there is nothing to offer.
  // In neither row does opening the panel start case 8.
  for (const Case& c : {Case{"locked", true, true, true}, Case{"unlocked", false, false, false}}) {
    SCOPED_TRACE(c.name);
    // Removes what the pass before left, so a window found below was opened by this pass.
    WindowManager::Instance()->DestroyWindow(WindowName::Window_M8UnlockTip);
    Window_Common::OpenWindow();
    // Must come before Open, which decides on the unlock window in the same call.
    Lock8(c.locked);
    quiet->Open();
    EXPECT_EQ(quiet->m_Value(), "1");
    EXPECT_EQ(Unlock8() != nullptr && Unlock8()->IsOpen, c.unlockWindow);
    EXPECT_EQ(HudOpen(), c.hud);
    EXPECT_FALSE(Case8Started());
  }
  // Paying that window's unlock starts case 8, not as a replay, and closes it.
  GameDataManager::set_Tickets(2);
  // The last row left case 8 unlocked, so it is locked again before the window is asked for.
  Lock8(true);
  quiet->Open();
  ASSERT_NE(Unlock8(), nullptr);
  Unlock8()->Btn_Unlock();
  EXPECT_TRUE(Case8Started());
  EXPECT_FALSE(GameDataManager::Instance().isCaseBackGame);
  EXPECT_EQ(Unlock8(), nullptr);
}

TEST_F(Case7EndPanelTest, TheButtonStartsAnUnlockedCase8AtOnce) {
  Lock8(false);
  end->Open();
  end->Btn_OpenNextMission();
  // No frame has run since the click: the save is switched within the call, while the scene
  // follows later. That is why the closing of the map is awaited below for up to 10 seconds.
  EXPECT_TRUE(Case8Started());
  EXPECT_FALSE(GameDataManager::Instance().isCaseBackGame);
  EXPECT_EQ(Unlock8(), nullptr);
  // The map closes once case 8 is shown.
  EXPECT_TRUE(StepUntil(
      [this] { return MissionManager::nowMissionName == MissionName::Mission8 && !end->IsOpen; },
      10));
}

TEST_F(Case7EndPanelTest, ALockedCase8StartsOnlyOnceItsUnlockIsPaid) {
  Lock8(true);
  // One ticket short of the price: the payment further down takes two.
  GameDataManager::set_Tickets(1);
  end->Btn_OpenNextMission();
  ASSERT_NE(Unlock8(), nullptr);
  EXPECT_TRUE(Unlock8()->IsOpen);
  EXPECT_FALSE(Case8Started());
  // Too few tickets: nothing paid, nothing started, the window stays.
  Unlock8()->Btn_Unlock();
  EXPECT_FALSE(Case8Started());
  EXPECT_FALSE(GameDataManager::IsMissionUnLock(MissionName::Mission8));
  // Checked again because the second click goes through this pointer.
  ASSERT_NE(Unlock8(), nullptr);
  GameDataManager::set_Tickets(2);
  Unlock8()->Btn_Unlock();
  EXPECT_TRUE(GameDataManager::IsMissionUnLock(MissionName::Mission8));
  // Two tickets were set and none is left, so the unlock took both, and took them once.
  EXPECT_EQ(GameDataManager::Tickets(), 0);
  EXPECT_TRUE(Case8Started());
  EXPECT_EQ(Unlock8(), nullptr) << "the paid window is destroyed";
}

TEST_F(Case7EndPanelTest, InAReplayTheButtonAndTheCreditsGoBackToTheRoom) {
  struct Case {
    const char* name;
    bool replay;
  };
  for (const Case& c :
       {Case{"replay, the map's button", true}, Case{"the credits' way back", false}}) {
    SCOPED_TRACE(c.name);
    // With case 8 locked, a button that ignored the replay flag would bring up the unlock window,
    // which the check below rules out.
    Lock8(true);
    GameDataManager::Instance().isCaseBackGame = c.replay;
    if (c.replay)
      end->Btn_OpenNextMission();
    else
      At("M7地图Panel/Credits")->GetComponent<M7End>()->Btn_end();
    // The way back takes time, so frames are stepped until the room shows. In the credits' row the
    // flag is false from the start, and only the room's panel is waited for.
    ASSERT_TRUE(StepUntil(
        [this] { return !GameDataManager::Instance().isCaseBackGame && Shown("DetectivePanel"); },
        15));
    EXPECT_FALSE(Case8Started());
    EXPECT_EQ(Unlock8(), nullptr);
    // Puts case 7's data back for the next pass. The index counts from zero, so 6 goes with
    // Mission7.
    GameDataManager::InitMissinData(6);
  }
}

TEST_F(Case7EndPanelTest, TheCreditsOpenTheMakersPagesAndTheGamesStorePage) {
  auto* credits = At("M7地图Panel/Credits")->GetComponent<M7End>();
  Window_Common::OpenWindow();
  credits->Open();
  EXPECT_FALSE(HudOpen());
  // Drops addresses recorded earlier, so the list compared below holds just these three clicks, in
  // order.
  engine::Application::ClearRecords();
  credits->Btn_Taptap();
  credits->Btn_Weibo();
  // The store page depends on the channel, so it is set for this one click and put back right
  // after; it is static and would outlast the test.
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::TapTap);
  credits->Btn_Link();
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::None);
  EXPECT_EQ(engine::Application::OpenedUrls(),
            (std::vector<std::string>{M7End::TaptapUrl(), M7End::WeiboUrl(),
                                      GameFactory::LinkUrl("TapTap")}));
  // The list above would match even if both functions returned the same address, so the difference
  // is checked by itself.
  EXPECT_NE(std::string(M7End::TaptapUrl()), std::string(M7End::WeiboUrl()));
}

}  // namespace
}  // namespace investigation_testing
