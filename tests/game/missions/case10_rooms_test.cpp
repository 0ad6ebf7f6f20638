// Case 10's rooms: the hall's door to the living room, the bookshelf that
// opens on its pattern whatever the order of the books, the digit pad, the
// painting that slides aside once and for good, the safe's turning lock and
// the office's thought on leaving; the hall starts the finale once the case
// is solved.
#include <array>
#include <string>
#include <vector>

#include "case10_scene_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "game/investigation/lock_rotate_sprite.h"
#include "game/missions/mission10/m10_basement_pass_panel.h"
#include "game/missions/mission10/m10_lane_pass_panel.h"
#include "game/missions/mission10/m10_main_panel.h"
#include "game/missions/mission10/m10_office_panel.h"
#include "game/missions/mission10/m10_office_pass2_panel.h"
#include "game/missions/mission10/m10_office_pass_panel.h"
#include "game/missions/mission10/mission10.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/mission_name.h"

namespace investigation_testing {
namespace {

constexpr const char* kCase10 = R"({
  "layout": "Case10Rooms",
  "root": {"name": "Case10Rooms", "components": [{"type": "Mission10"}], "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M10MainPanel",
      "m_OperationName": "M10MainPanel", "m_StartAnimPanel": "MainPanel/StartAnim"}],
     "children": [{"name": "StartAnim", "active": false}]},
    {"name": "M10客厅Panel", "active": false, "components": [{"type": "M10PanelBase",
      "m_OperationName": "M10客厅Panel"}]},
    {"name": "Shelf", "active": false, "components": [{"type": "M10BasementPassPanel",
      "m_OperationName": "M10BookShelf",
      "m_BookImages": ["Shelf/B1", "Shelf/B2", "Shelf/B3", "Shelf/B4", "Shelf/B5", "Shelf/B6",
                       "Shelf/B7", "Shelf/B8", "Shelf/B9"],
      "m_ActiveTrue": ["Stairs"], "m_ActiveFalse": ["ShelfButton"]}],
     "children": [{"name": "B1", "components": [{"type": "Image", "sprite": "M10_书本1"}]},
       {"name": "B2", "components": [{"type": "Image", "sprite": "M10_书本2"}]},
       {"name": "B3", "components": [{"type": "Image", "sprite": "M10_书本3"}]},
       {"name": "B4", "components": [{"type": "Image", "sprite": "M10_书本4"}]},
       {"name": "B5", "components": [{"type": "Image", "sprite": "M10_书本5"}]},
       {"name": "B6", "components": [{"type": "Image", "sprite": "M10_书本6"}]},
       {"name": "B7", "components": [{"type": "Image", "sprite": "M10_书本7"}]},
       {"name": "B8", "components": [{"type": "Image", "sprite": "M10_书本8"}]},
       {"name": "B9", "components": [{"type": "Image", "sprite": "M10_书本9"}]}]},
    {"name": "Stairs", "active": false},
    {"name": "ShelfButton"},
    {"name": "Pad", "active": false, "components": [{"type": "M10LanePassPanel",
      "m_OperationName": "M10Pad", "m_Text": "Pad/Window:Text",
      "m_ActiveTrue": ["SteelDoorOpen"], "m_ActiveFalse": ["SteelDoor"]}],
     "children": [{"name": "Window", "components": [{"type": "Text"}]}]},
    {"name": "SteelDoorOpen", "active": false},
    {"name": "SteelDoor"},
    {"name": "Painting", "active": false, "components": [{"type": "M10OfficePassPanel",
      "m_OperationName": "M10Painting", "m_RectTranImage": "Painting/Canvas"}],
     "children": [{"name": "Canvas", "rect": {"position": [0, 20]}}]},
    {"name": "Safe", "active": false, "components": [{"type": "M10OfficePass2Panel",
      "m_OperationName": "M10Safe", "m_Lrs": "Safe/Lock:LockRotateSprite"}],
     "children": [{"name": "Lock", "components": [{"type": "LockRotateSprite",
       "m_OpreationName": "M10SafeLock", "m_OnceRotate": 90, "m_Key": [90, 180],
       "m_Triggers": ["Safe/Lock/P0", "Safe/Lock/P1"]}],
      "children": [{"name": "P0", "components": [{"type": "Image"}, {"type": "Button"}]},
                   {"name": "P1", "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
    {"name": "Office", "active": false, "components": [{"type": "M10OfficePanel",
      "m_OperationName": "M10OfficePanel"}]},
    {"name": "M10EndPanel", "active": false, "components": [{"type": "M10EndPanel",
      "m_OperationName": "M10EndPanel"}]}]}
})";

class Case10RoomsTest : public Case10SceneTest {
 protected:
  void SetUp() override {
    Case10SceneTest::SetUp();
    // The tests tell these paragraphs apart by id alone, so one and the same line is enough for
    // all of them and keeps tapping them through short.
    for (const char* id : {"S10010", "S10011", "S10016", "S10018", "S10019", "S10021", "S10023"})
      Paragraph(id, {"C5001_2"});
    Build();
  }
  // Called in the middle of a test, this plays the part of loading the case again: the saved flags
  // stay, while the scene and its panels are new. The members are fetched again here, but pointers
  // a test took from a panel before the call must not be used after it.
  void Build() {
    BuildScene(kCase10, "Case10Rooms");
    // The tests open and close panels through the manager, so it must be given the mission of the
    // scene just built and not keep the one before.
    MissionManager::Instance()->m_MissionNow = root->GetComponent<Mission10>();
    main = Panel<M10MainPanel>("MainPanel");
    shelf = Panel<M10BasementPassPanel>("Shelf");
    pad = Panel<M10LanePassPanel>("Pad");
    painting = Panel<M10OfficePassPanel>("Painting");
    safe = Panel<M10OfficePass2Panel>("Safe");
    office = Panel<M10OfficePanel>("Office");
  }
  template <class T>
  T* Panel(const std::string& name) {
    return root->FindChild(name)->GetComponent<T>();
  }
  bool Active(const std::string& path) { return root->FindChild(path)->activeSelf(); }
  std::string BookSprite(int index) {
    auto sprite = shelf->m_BookImages[static_cast<size_t>(index)]->sprite();
    return sprite ? sprite->name : "";
  }
  // Opening has two halves, and both must have happened: Stairs is listed in the panel's
  // m_ActiveTrue and ShelfButton in its m_ActiveFalse.
  bool ShelfOpen() { return Active("Stairs") && !Active("ShelfButton"); }
  // Taps through whatever the opening starts to say, so a paragraph found open after a book tap
  // was started by that tap.
  void OpenShelf() {
    MissionManager::Instance()->OpenPanel(shelf, nullptr);
    Frames(2);
    while (ChatOpen()) Heard();
  }
  std::string PadWindow() { return pad->m_Text->text(); }
  float PaintingX() { return painting->m_RectTranImage->anchoredPosition().x; }
  static std::string Music() { return SoundManager::Instance()->m_NowPlayBgName; }

  M10MainPanel* main = nullptr;
  M10BasementPassPanel* shelf = nullptr;
  M10LanePassPanel* pad = nullptr;
  M10OfficePassPanel* painting = nullptr;
  M10OfficePass2Panel* safe = nullptr;
  M10OfficePanel* office = nullptr;
};

TEST_F(Case10RoomsTest, TheLivingRoomWaitsForTheInspectorThenItsDoorsLineIsHeardOnLaterVisits) {
  struct Case {
    const char* name;
    bool inspectorHeard;  // S10010
    bool doorHeard;       // S10011
    const char* heard;
    bool opens;
  };
  // S10010 is asked for before S10011, which the second row pins down: with only the door's line
  // heard, the room still stays shut. The third row is the one visit that opens without a word.
  const Case cases[] = {
      {"the inspector not heard", false, false, "S10023", false},
      {"the inspector not heard, the door somehow heard", false, true, "S10023", false},
      {"the first visit", true, false, "", true},
      {"a later visit", true, true, "S10011", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one save, so what an earlier row heard has to be wiped before this row sets
    // its own two flags.
    GameDataManager::ClearSayChatData();
    if (c.inspectorHeard) GameDataManager::SaveWatchChatData("S10010");
    if (c.doorHeard) GameDataManager::SaveWatchChatData("S10011");
    main->Btn_GoRoom();
    Frames(1);
    EXPECT_EQ(Playing(), c.heard);
    // True only for rows that expect a line. The room must stay shut while that line plays;
    // without one it may open straight away.
    if (c.heard[0]) {
      EXPECT_FALSE(Panel<M10PanelBase>(M10MainPanel::kLivingRoom)->IsOpen) << "not before the line";
    }
    Heard();
    Frames(2);
    EXPECT_EQ(Panel<M10PanelBase>(M10MainPanel::kLivingRoom)->IsOpen, c.opens);
    MissionManager::Instance()->CloseAllPanel();
  }
}

TEST_F(Case10RoomsTest, PullingAndPushingABookRestoresItsSpriteAndLeavesTheShelfShut) {
  // The books' sprites come from the case's own bundle, as when it is played.
  AssetBundleManager::Instance().LoadAssetBundle("mission10");
  // SetUp built the scene before the bundle was loaded, so it is built again for the books to get
  // their sprites from the bundle.
  Build();
  OpenShelf();
  const std::string before = BookSprite(3);
  ASSERT_EQ(before, "M10_书本4") << "the case's bundle holds the books";
  // Indexes count from 0 and the books from 1, so index 3 is B4 with the sprite M10_书本4. One tap
  // pulls the book, the next pushes it back.
  shelf->Btn_BookClick(3);
  EXPECT_EQ(BookSprite(3), M10BasementPassPanel::kPulledSprite);
  EXPECT_EQ(shelf->m_lock[3], 1);
  shelf->Btn_BookClick(3);
  EXPECT_EQ(BookSprite(3), before);
  EXPECT_EQ(shelf->m_lock[3], 0);
  EXPECT_FALSE(ShelfOpen());
  // Indexes no book answers to change nothing.
  for (int index : {-1, 9, 42}) shelf->Btn_BookClick(index);
  EXPECT_EQ(shelf->m_lock, (std::array<int, 9>{}));
}

TEST_F(Case10RoomsTest, TheShelfOpensExactlyOnItsPatternWhateverTheOrder) {
  // The pattern: books 1, 5, 6 and 8 (indexes 0, 4, 5, 7).
  struct Case {
    const char* name;
    std::vector<int> taps;
  };
  // Each tap flips one book, so only an odd number of taps leaves it pulled. In {5, 2, 0, 7, 2, 4}
  // the two taps on 2 cancel out and 0, 4, 5 and 7 remain; in {4, 4, 7, 0, 4, 5} book 4 is flipped
  // three times and ends pulled. In each row the pattern is complete only with the last tap.
  const Case cases[] = {
      {"in order", {0, 4, 5, 7}},
      {"backwards", {7, 5, 4, 0}},
      {"with a wrong book pulled and pushed back on the way", {5, 2, 0, 7, 2, 4}},
      {"with a right book pushed back and pulled again", {4, 4, 7, 0, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    // The row before left the shelf saved as open, and the scene built next would show it open
    // from the start. The flag therefore has to be reset before Build.
    GameDataManager::SaveData("M10BasementPassOpen", "0");
    Build();
    OpenShelf();
    EXPECT_TRUE(Watched("S10018")) << "the shelf's first look";
    for (size_t i = 0; i < c.taps.size(); ++i) {
      EXPECT_FALSE(ShelfOpen()) << "before tap " << i;
      EXPECT_FALSE(ChatOpen());
      shelf->Btn_BookClick(c.taps[i]);
    }
    EXPECT_TRUE(ShelfOpen());
    EXPECT_TRUE(GameDataManager::GetOperationData("M10BasementPassOpen"));
    EXPECT_EQ(Heard(), "S10019");
    Frames(30);
    EXPECT_FALSE(shelf->IsOpen) << "the close-up shuts";
    MissionManager::Instance()->CloseAllPanel();
  }
  // A pattern with one book too many is not the pattern.
  GameDataManager::SaveData("M10BasementPassOpen", "0");
  Build();
  // The extra book, index 3, is pulled before the pattern is complete. Tapped last, it would come
  // too late, because the shelf would already have opened on the four right ones.
  for (int index : {0, 4, 3, 5, 7}) shelf->Btn_BookClick(index);
  EXPECT_FALSE(ShelfOpen());
  EXPECT_FALSE(GameDataManager::GetOperationData("M10BasementPassOpen"));
}

TEST_F(Case10RoomsTest, AnOpenedShelfIsShownOpenWhenTheCaseIsLoadedAgainAndSaysItsFirstLookOnce) {
  OpenShelf();
  MissionManager::Instance()->CloseAllPanel();
  OpenShelf();
  EXPECT_FALSE(ChatOpen()) << "S10018 is heard once";
  for (int index : {0, 4, 5, 7}) shelf->Btn_BookClick(index);
  Heard();
  Build();
  EXPECT_TRUE(ShelfOpen());
  // The open shelf is remembered across the reload, but the pulled books are not: the lock starts
  // from zeros again.
  EXPECT_EQ(shelf->m_lock, (std::array<int, 9>{})) << "the books stand in again";
}

TEST_F(Case10RoomsTest, ThePadClearsAWrongFullEntryGrowsAShortOneAndIgnoresDigitsAfterItOpens) {
  MissionManager::Instance()->OpenPanel(pad, nullptr);
  Frames(2);
  // The entry is judged when its fourth digit arrives. Here 1, 1, 2 stays in the window, the 5
  // makes 1125 and clears it, and the 1 after that begins a fresh entry which 1, 2, 4 complete to
  // 1124.
  for (int d : {1, 1, 2}) pad->Btn_NumClick(d);
  EXPECT_EQ(PadWindow(), "112") << "a shorter entry keeps growing";
  pad->Btn_NumClick(5);
  EXPECT_EQ(PadWindow(), "") << "four wrong digits clear at once";
  EXPECT_EQ(pad->m_MyKey, "");
  EXPECT_FALSE(GameDataManager::GetOperationData("M10LanePassOpen"));
  pad->Btn_NumClick(1);
  EXPECT_EQ(PadWindow(), "1") << "a new entry after the clearing";
  for (int d : {1, 2, 4}) pad->Btn_NumClick(d);
  EXPECT_EQ(PadWindow(), "1124");
  EXPECT_TRUE(GameDataManager::GetOperationData("M10LanePassOpen"));
  EXPECT_TRUE(Active("SteelDoorOpen"));
  EXPECT_FALSE(Active("SteelDoor"));
  Frames(30);
  EXPECT_FALSE(pad->IsOpen) << "the close-up shuts";
  // Five digits are more than a full entry, so a pad that was still listening would show a changed
  // window. The handler is called directly, although the close-up has shut.
  for (int d : {7, 7, 7, 7, 7}) pad->Btn_NumClick(d);
  EXPECT_EQ(PadWindow(), "1124") << "digits after the solution do nothing";
  EXPECT_EQ(pad->m_MyKey, "1124");
  // Loaded again: the door stands open, the window is empty.
  Build();
  EXPECT_TRUE(Active("SteelDoorOpen"));
  EXPECT_FALSE(Active("SteelDoor"));
  EXPECT_EQ(pad->m_MyKey, "");
}

TEST_F(Case10RoomsTest, ThePaintingSlidesAsideOnceAndIsAsideAfterAReload) {
  MissionManager::Instance()->OpenPanel(painting, nullptr);
  Frames(2);
  EXPECT_FLOAT_EQ(PaintingX(), 0);
  painting->Btn_HuaMove();
  EXPECT_TRUE(GameDataManager::GetOperationData(M10OfficePassPanel::kMovedFlag));
  // The flag is already saved when the slide begins, so this looks at the picture and not the
  // save: 0.15 s finds it on its way, and by 0.35 s from the first tap it has arrived.
  Seconds(0.15);
  const float halfway = PaintingX();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, M10OfficePassPanel::kAsideX);
  painting->Btn_HuaMove();  // a second tap mid-slide starts nothing
  Seconds(0.2);
  EXPECT_FLOAT_EQ(PaintingX(), M10OfficePassPanel::kAsideX);
  // The painting is put at 100 by hand, a place where no slide ends, so that a further slide would
  // be seen.
  painting->m_RectTranImage->set_anchoredPosition({100, 20});
  painting->Btn_HuaMove();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(PaintingX(), 100) << "moved once is moved for good";

  Build();
  EXPECT_FLOAT_EQ(PaintingX(), 0) << "the layout's place until opened";
  MissionManager::Instance()->OpenPanel(painting, nullptr);
  // A single frame is far too short for the slide, so the place must have been set directly from
  // the saved flag when the panel opened.
  Frames(1);
  EXPECT_FLOAT_EQ(PaintingX(), M10OfficePassPanel::kAsideX) << "aside at once";
  EXPECT_FLOAT_EQ(painting->m_RectTranImage->anchoredPosition().y, 20);
}

TEST_F(Case10RoomsTest, TheSafesLockShutsItsCloseUpAndTellsWhatTheSafeHeld) {
  MissionManager::Instance()->OpenPanel(safe, nullptr);
  Frames(2);
  // A tap turns a piece by 90, and the key is 90 and 180. These two taps give 90 and 90, which
  // leaves the second piece wrong; one more tap on it makes 180 and solves the lock.
  safe->m_Lrs->Btn_TriggerClick(0);
  safe->m_Lrs->Btn_TriggerClick(1);
  Frames(10);
  EXPECT_FALSE(ChatOpen()) << "one piece still wrong";
  EXPECT_TRUE(safe->IsOpen);
  safe->m_Lrs->Btn_TriggerClick(1);
  Frames(1);
  EXPECT_EQ(Playing(), "S10016");
  Heard();
  Frames(30);
  EXPECT_FALSE(safe->IsOpen);
  EXPECT_TRUE(GameDataManager::GetOperationData("M10SafeLock"));
}

TEST_F(Case10RoomsTest, LeavingTheOfficeTheFirstTimeTheDetectiveWondersHowTheMurdererGotOut) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    MissionManager::Instance()->OpenPanel(office, nullptr);
    Frames(2);
    office->Btn_Close();
    Seconds(0.3);
    EXPECT_FALSE(ChatOpen()) << "half a second after the door";
    // The two waits close in on the delay: silence 0.3 s after leaving and the thought by 0.8 s.
    // On the second visit the same wait must bring nothing.
    Seconds(0.5);
    EXPECT_EQ(Playing(), visit == 0 ? "S10021" : "");
    Heard();
  }
}

TEST_F(Case10RoomsTest, TheHallOpensOnItsAnimationThenPlaysTheCasesMusicUntilTheAccusation) {
  // What the hall does on opening hangs on two saved flags. With neither set it shows the start
  // animation, with M10StartAnimPanel set it goes on to its music, and with Mission10CloseCaseOk
  // set as well it hands over to the finale.
  main->Open();
  EXPECT_TRUE(Active("MainPanel/StartAnim"));
  EXPECT_TRUE(main->IsOpen);
  MissionManager::Instance()->CloseAllPanel();

  GameDataManager::SaveOperationData("M10StartAnimPanel", "1");
  // Another track is put on first, so the change to dierole_s can only come from opening the hall.
  SoundManager::Instance()->PlayBGM("start_s", true);
  main->Open();
  EXPECT_TRUE(StepUntil([] { return Music() == "dierole_s"; }, 3)) << Music();
  EXPECT_FALSE(Active("M10EndPanel"));

  // The hall is still open from the step before, so this also shows that opening it a second time
  // takes up the new flag.
  GameDataManager::SaveOperationData("Mission10CloseCaseOk", "1");
  main->Open();
  EXPECT_TRUE(Active("M10EndPanel"));
  EXPECT_EQ(Playing(), "SA10025") << "the finale again, from Qin's first words";
  EXPECT_TRUE(StepUntil([] { return Music() == "closecase_s"; }, 3)) << Music();
}

}  // namespace
}  // namespace investigation_testing
