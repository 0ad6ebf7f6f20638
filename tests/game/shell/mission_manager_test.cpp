#include "game/shell/mission_manager.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/mission_base.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/panel_base.h"
#include "game/shell/pop_base.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "shell_fixture.h"

namespace {

// A case of the test bundles, kept as case 10 (the last case to get a
// layout of its own; a bundle holds one "Mission10"): MainPanel, RoomA
// (opens through black), RoomB (closes through black), RoomC, and the
// pop-ups PopA and PopB.
class MissionManagerTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot();
    ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));
    mm = MissionManager::Instance();
  }
  void OpenCase(MissionName name) {
    GameDataManager::InitMissinData(static_cast<int>(name));
    bool shown = false;
    mm->OpenMission(name, [&] { shown = true; });
    ASSERT_TRUE(StepUntil([&] { return shown; }, 5));  // behind the loading curtain
  }
  PanelBase* Panel(const std::string& name) { return mm->GetPanelByName(name); }
  PopBase* Pop(const std::string& name) {
    engine::GameObject* o = Find(name);
    return o ? o->GetComponent<PopBase>() : nullptr;
  }
  int Stacked(PanelBase* p) const {
    int n = 0;
    for (auto& e : mm->m_PanelCloseStacks)
      if (e.get() == p) ++n;
    return n;
  }
  MissionManager* mm = nullptr;
};

TEST_F(MissionManagerTest, OpenPanelPushesOnceWhileNoAnimPushesAgain) {
  OpenCase(MissionName::Mission10);
  PanelBase* c = Panel("RoomC");
  ASSERT_NE(c, nullptr);
  mm->OpenPanel(c, nullptr);
  mm->OpenPanel(c, nullptr);
  EXPECT_EQ(Stacked(c), 1);
  EXPECT_TRUE(c->IsOpen);
  mm->OpenPanelNoAnim(c, nullptr);
  EXPECT_EQ(Stacked(c), 2);
  // Closing it by name takes every entry off the stack.
  bool after = false;
  mm->ClosePanel(c, [&] { after = true; });
  EXPECT_EQ(Stacked(c), 0);
  // Without its close flag it closes at once, then the action runs.
  EXPECT_FALSE(c->IsOpen);
  EXPECT_TRUE(after);
}

TEST_F(MissionManagerTest, ClosingTheTopOfAnEmptyStackDoesNothing) {
  OpenCase(MissionName::Mission10);
  mm->CloseAllPanel();
  ASSERT_EQ(mm->GetOpenPanelNum(), 0);
  mm->ClosePanel();
  EXPECT_EQ(mm->GetOpenPanelNum(), 0);
}

TEST_F(MissionManagerTest, PanelsFlaggedDarkOpenAndCloseBehindTheBlackScreen) {
  OpenCase(MissionName::Mission10);
  Seconds(2);  // the main panel's black screen is over
  PanelBase* a = Panel("RoomA");
  bool opened = false;
  mm->OpenPanel(a, [&] { opened = true; });
  EXPECT_FALSE(a->IsOpen);
  Seconds(0.5);  // the fade in
  EXPECT_FALSE(a->IsOpen);
  Frames(1);  // the frame after the black
  EXPECT_TRUE(a->IsOpen);
  // The action runs as soon as the fade back has started.
  EXPECT_TRUE(opened);
  EXPECT_GT(ImageAlpha("LoadingBg"), 0.9f);

  PanelBase* b = Panel("RoomB");
  mm->OpenPanel(b, nullptr);
  EXPECT_TRUE(b->IsOpen);
  mm->ClosePanel();
  EXPECT_TRUE(b->IsOpen);
  Seconds(0.5);
  Frames(2);
  EXPECT_FALSE(b->IsOpen);
}

TEST_F(MissionManagerTest, OpenPanelByNameQueuesTheStackUntilTheNextOpening) {
  OpenCase(MissionName::Mission10);
  Seconds(2);
  PanelBase* c = Panel("RoomC");
  PanelBase* b = Panel("RoomB");
  mm->OpenPanel(b, nullptr);
  mm->OpenPanel(c, nullptr);
  // RoomC is stacked and open; opened by name without black it stays open
  // and the queued RoomB closes with it at the next opening.
  mm->OpenPanelByName("RoomC");
  EXPECT_TRUE(c->IsOpen);
  EXPECT_TRUE(b->IsOpen);
  EXPECT_EQ(Stacked(c), 1);
  EXPECT_EQ(Stacked(b), 0);
  EXPECT_EQ(mm->closeList.size(), 2u);
  // The next opening, through a black screen, closes the queue in the black.
  PanelBase* a = Panel("RoomA");
  mm->OpenPanel(a, nullptr);
  EXPECT_TRUE(b->IsOpen);
  Seconds(0.5);
  Frames(1);
  EXPECT_FALSE(b->IsOpen);
  EXPECT_FALSE(c->IsOpen);
  EXPECT_TRUE(a->IsOpen);
  EXPECT_TRUE(mm->closeList.empty());
}

TEST_F(MissionManagerTest, OpenPanelByNameOfAnOpenPanelWithBlackClosesAndReopensIt) {
  OpenCase(MissionName::Mission10);
  PanelBase* a = Panel("RoomA");
  mm->OpenPanelNoAnim(a, nullptr);
  ASSERT_TRUE(a->IsOpen);
  mm->OpenPanelByName("RoomA");
  EXPECT_EQ(Stacked(a), 1);
  Seconds(0.5);
  Frames(1);
  // Closed in the black by the queue, then opened again.
  EXPECT_TRUE(a->IsOpen);
  EXPECT_TRUE(mm->closeList.empty());
}

TEST_F(MissionManagerTest, AnUnknownPanelNameLogsAndOpensNothing) {
  OpenCase(MissionName::Mission10);
  int stacked = mm->GetOpenPanelNum();
  mm->OpenPanelByName("NoSuchRoom");
  EXPECT_EQ(mm->GetPanelByName("NoSuchRoom"), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "----当前关卡没有Panel面板:NoSuchRoom"), 2);
  EXPECT_LE(mm->GetOpenPanelNum(), stacked);
}

TEST_F(MissionManagerTest, PopUpStackClosesTheTopOnlyAndNothingWhenEmpty) {
  OpenCase(MissionName::Mission10);
  PopBase* a = Pop("PopA");
  PopBase* b = Pop("PopB");
  ASSERT_TRUE(a && b);
  mm->OpenPop(a);
  mm->OpenPop(b);
  // Opened pop-ups move to the pop-up layer.
  EXPECT_EQ(a->gameObject()->parent(), root().m_PopPanel->gameObject());
  mm->ClosePop();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(root().m_PopCloseMask->enabled());
  mm->ClosePop();
  EXPECT_FALSE(root().m_PopCloseMask->enabled());
  // Nothing open: nothing happens.
  mm->ClosePop();
  EXPECT_TRUE(mm->m_OpenedPops.empty());
  EXPECT_FALSE(root().m_PopCloseMask->enabled());
}

TEST_F(MissionManagerTest, APopUpMovesToTheLayerKeepingItsLocalLayout) {
  OpenCase(MissionName::Mission10);
  PopBase* a = Pop("PopA");
  ASSERT_NE(a, nullptr);
  auto* rect = engine::RectTransform::Of(a->gameObject());
  const engine::Vector2 size = rect->sizeDelta();
  const engine::Vector2 at = rect->anchoredPosition();
  // The layer rests zoomed out until a pop-up shows it.
  mm->OpenPop(a);
  Seconds(1);
  EXPECT_EQ(rect->localScale().x, 1.0f);
  EXPECT_EQ(rect->sizeDelta().x, size.x);
  EXPECT_EQ(rect->anchoredPosition().y, at.y);
  EXPECT_NEAR(rect->lossyScale().x, UIRoot::Instance()->m_PopPanel->lossyScale().x, 1e-5);
}

TEST_F(MissionManagerTest, ABagPopUpIsMadeOnceAndReopenedOnTop) {
  OpenCase(MissionName::Mission10);
  ASSERT_TRUE(mm->OpenBagPop("BagKnife"));
  mm->OpenPop(Pop("PopA"));
  ASSERT_TRUE(mm->OpenBagPop("BagKnife"));
  EXPECT_EQ(mm->m_BagPopDic.size(), 1u);
  ASSERT_EQ(mm->m_OpenedPops.size(), 2u);
  EXPECT_EQ(mm->m_OpenedPops.back()->gameObject()->name(), "BagKnife");
  EXPECT_EQ(mm->m_BagPopDic["BagKnife"]->m_BagItemName, "BagKnife");
  EXPECT_FALSE(mm->OpenBagPop("NoSuchBag"));
}

TEST_F(MissionManagerTest, TheCurrentCaseNameFallsBackWhileTheLastOneIsKept) {
  OpenCase(MissionName::Mission10);
  EXPECT_EQ(mm->GetNowMissionName(), MissionName::Mission10);
  mm->CloseMissionNow();
  EXPECT_EQ(mm->GetNowMissionName(), MissionName::Mission1);
  EXPECT_EQ(MissionManager::nowMissionName, MissionName::Mission10);
  EXPECT_TRUE(mm->m_OpenedPops.empty());
  EXPECT_EQ(mm->GetOpenPanelNum(), 0);
}

TEST_F(MissionManagerTest, AKeptCaseGetsItsOwnPanelsBackWhenReopened) {
  OpenCase(MissionName::Mission10);
  PanelBase* main10 = Panel("MainPanel");
  OpenCase(MissionName::Mission1);
  PanelBase* main1 = Panel("MainPanel");
  ASSERT_NE(main1, main10);
  // Mission10 was only closed: it is reopened without a new layout, and the
  // registry is its own again, not the one of the case made last.
  OpenCase(MissionName::Mission10);
  EXPECT_EQ(mm->m_MissionDic.size(), 2u);
  EXPECT_EQ(Panel("MainPanel"), main10);
  EXPECT_NE(Panel("RoomA"), nullptr);
}

TEST_F(MissionManagerTest, ACaseThatIsDestroyedOnCloseIsMadeAfreshNextTime) {
  OpenCase(MissionName::Mission3);
  engine::Ref<MissionBase> first = mm->m_MissionNow;
  mm->CloseMissionNow();
  Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(mm->m_MissionDic.count(MissionName::Mission3), 0u);
  OpenCase(MissionName::Mission3);
  EXPECT_TRUE(mm->m_MissionNow);
  EXPECT_NE(Panel("Cellar"), nullptr);
}

TEST_F(MissionManagerTest, AMissingCaseLayoutOpensNothingAndIsNotCached) {
  // Every case of the game ships its layout: the missing one is a case
  // number that no bundle holds.
  const auto missing = static_cast<MissionName>(41);
  bool shown = false;
  mm->OpenMission(missing, [&] { shown = true; });
  Seconds(4);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(mm->m_MissionNow);
  mm->OpenMission(missing, [&] { shown = true; });
  Seconds(4);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "OpenMission: no layout 41"), 2);
}

TEST_F(MissionManagerTest, LeavingTheCasesDropsTheirBundlesOnly) {
  OpenCase(MissionName::Mission3);
  auto& abm = AssetBundleManager::Instance();
  std::shared_ptr<LoadedAssetBundle> loaded;
  EXPECT_TRUE(abm.GetLoadedAssetBundle("mission3", loaded));
  EXPECT_TRUE(abm.GetLoadedAssetBundle("mission3prefabs", loaded));
  abm.UnloadMission();
  EXPECT_FALSE(abm.GetLoadedAssetBundle("mission3", loaded));
  EXPECT_FALSE(abm.GetLoadedAssetBundle("mission3prefabs", loaded));
  EXPECT_TRUE(abm.GetLoadedAssetBundle("prefabs", loaded));
  EXPECT_TRUE(abm.GetLoadedAssetBundle("commtex", loaded));
}

TEST_F(MissionManagerTest, APanelRecordsItsFlagAtItsFirstOpening) {
  OpenCase(MissionName::Mission10);
  // MainPanel carries the flag "M8Main".
  EXPECT_FALSE(GameDataManager::GetOperationData("M8Main"));
  mm->OpenPanelByName("MainPanel");
  Seconds(0.5);
  Frames(1);
  EXPECT_TRUE(Panel("MainPanel")->IsOpen);
  EXPECT_TRUE(GameDataManager::GetOperationData("M8Main"));
}

}  // namespace
