// Case 9's rooms: the ice cellar counts its visits, sounds the factory's
// siren after its first look and loses its hints once its door was seen
// from outside; the office door wants its key, then its frozen lock; the
// office's tape shows its gap when the office is reopened or when the clue
// that leaves four to find is gained there, and after that its camera says
// nothing more and its monitor stays dark.
#include <algorithm>
#include <string>
#include <vector>

#include "case_scene_fixture.h"
#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "game/missions/mission9/m9_ice_cellar_out_panel.h"
#include "game/missions/mission9/m9_ice_cellar_panel.h"
#include "game/missions/mission9/m9_main_panel.h"
#include "game/missions/mission9/m9_office_panel.h"
#include "game/missions/mission9/mission9.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_common.h"
#include "game/state/mission_name.h"

namespace investigation_testing {
namespace {

// Each test builds this scene, calls the panels' Open, Close and button methods directly, and
// reads the outcome from the dialogue, the watched paragraphs, the stored values, the objects'
// active flags and the sounds. What a player has done lives in GameDataManager and outlasts the
// scene, so a test that calls Build() again sees the case as a later load would. Most table rows
// therefore clear or overwrite that data first, and those about loading build the scene only
// afterwards. Paragraph ids such as S9006 serve both as something to hear and, once saved as
// watched, as a condition for other rooms.
constexpr const char* kCase9 = R"({
  "layout": "Case9Rooms",
  "root": {"name": "Case9Rooms", "components": [{"type": "Mission9"}], "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M9MainPanel",
      "m_OperationName": "M9MainPanel", "m_officePanel": "M9办公室Panel",
      "m_StartAnimPanel": "MainPanel/StartAnim"}],
     "children": [{"name": "StartAnim", "active": false}, {"name": "FactoryDoor", "active": false}]},
    {"name": "M9冰窖外Panel", "active": false, "components": [{"type": "M9IceCellarOutPanel",
      "m_OperationName": "M9冰窖外Panel"}]},
    {"name": "M9冰窖Panel", "active": false, "components": [{"type": "M9IceCellarPanel",
      "m_OperationName": "M9冰窖Panel", "m_OpenChatID": ["S9004"],
      "m_ObjActiveTrue": ["MainPanel/FactoryDoor"], "m_OutTipGo": "M9冰窖Panel/OutTip",
      "m_TipGo2": "M9冰窖Panel/Tip2", "m_TipGo3": "M9冰窖Panel/Tip3",
      "m_DOTween": "M9冰窖Panel/Frost:Animation"}],
     "children": [{"name": "OutTip"}, {"name": "Tip2"}, {"name": "Tip3"},
       {"name": "Frost", "components": [{"type": "Image"}, {"type": "Animation",
         "clip": "Melt", "playAutomatically": false, "clips": [{"name": "Melt", "length": 2,
         "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [2, 0]]}]}]}]}]},
    {"name": "M9厂房Panel", "active": false, "components": [{"type": "M9PanelBase",
      "m_OperationName": "M9厂房Panel"}]},
    {"name": "M9办公室Panel", "active": false, "components": [{"type": "M9OfficePanel",
      "m_OperationName": "M9办公室Panel", "m_VideoGo": "M9办公室Panel/Video"}],
     "children": [{"name": "Video"}]}]}
})";

class Case9RoomsTest : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    GameDataManager::set_LastMission(8);
    GameDataManager::InitMissinData(8);
    MissionManager::nowMissionName = MissionName::Mission9;
    // The case's paragraphs as one line each and without grants of their
    // own, so the clue counts are the test's.
    for (const char* id : {"S9004", "S90051", "S9005", "S9006", "S9008", "S9009", "S9012", "S9013",
                           "S9019", "S9022", "S9023", "S10027"})
      Paragraph(id, {"C5001_2"});
    // rfind with position 0 can match only at the start of the ID, so "1905" would be taken and
    // "2190" not. The table's order is kept, and HoldAllBut and GainNext both rely on it.
    for (auto& clue : GameDataManager::Instance().clues->Clues)
      if (clue && clue->ID.rfind("19", 0) == 0) caseClues.push_back(clue->ID);
    Build();
  }
  // Makes a new scene and fetches every panel again; a pointer taken before the call belongs to
  // the earlier scene. Saved data is left alone, so whatever a test stored beforehand decides how
  // the rooms come up.
  void Build() {
    BuildScene(kCase9, "Case9Rooms");
    MissionManager::Instance()->m_MissionNow = root->GetComponent<Mission9>();
    main = Panel<M9MainPanel>("MainPanel");
    outside = Panel<M9IceCellarOutPanel>("M9冰窖外Panel");
    cellar = Panel<M9IceCellarPanel>("M9冰窖Panel");
    office = Panel<M9OfficePanel>("M9办公室Panel");
  }
  // The name has to exist in the layout, because the result of FindChild is used without a check.
  template <class T>
  T* Panel(const std::string& name) {
    return root->FindChild(name)->GetComponent<T>();
  }
  // Reads the object's own flag, not whether it is visible: a child of a closed panel can still
  // count as active. That lets the tests look at the monitor or the hints while their room is
  // closed.
  bool Active(const std::string& path) { return root->FindChild(path)->activeSelf(); }
  std::string Playing() { return ChatOpen() ? Chat()->m_ParagraphId : ""; }
  // Plays what is playing to its end and says which paragraph it was.
  std::string Heard() {
    // The id is read before the taps, because afterwards the dialogue may be closed or already at
    // another paragraph. With nothing playing the result is an empty string, which the door test
    // uses for "no words".
    const std::string id = Playing();
    TapToEnd();
    Frames(1);
    return id;
  }
  // The empty default keeps "never written" apart from a count of "1".
  static std::string VisitCount() {
    return GameDataManager::GetData(M9IceCellarPanel::kOpenCountKey, "");
  }
  // The case holds every clue of its table but the last `missing`.
  void HoldAllBut(int missing) {
    // Starts from no clues, so the result does not depend on an earlier row. With 7 clues and
    // `missing` 5, i takes 0 and 1 and the first two are held. Writing i + missing on the left
    // avoids subtracting from an unsigned size, and a `missing` as large as the table simply holds
    // none.
    GameDataManager::Instance().ClearMissionClues();
    for (int i = 0; i + missing < static_cast<int>(caseClues.size()); ++i)
      GameDataManager::Instance().AddClues({caseClues[static_cast<size_t>(i)]});
  }
  void GainNext() {
    // The number of clues held is also the index of the next one, as long as they are the first
    // ones of the table, which is how HoldAllBut leaves them. At least one must still be missing.
    GameDataManager::Instance().AddClues(
        {caseClues[GameDataManager::Instance().GetMissionClues().size()]});
  }
  static std::string Music() { return SoundManager::Instance()->m_NowPlayBgName; }

  std::vector<std::string> caseClues;
  M9MainPanel* main = nullptr;
  M9IceCellarOutPanel* outside = nullptr;
  M9IceCellarPanel* cellar = nullptr;
  M9OfficePanel* office = nullptr;
};

TEST_F(Case9RoomsTest, TheCellarWritesItsFirstVisitAsOneAndEveryLaterOneAsTwo) {
  EXPECT_EQ(VisitCount(), "");
  for (const char* expected : {"1", "2", "2"}) {
    cellar->Open();
    // Read straight after Open(), so the count has to be written during the opening itself and not
    // when a paragraph ends.
    EXPECT_EQ(VisitCount(), expected);
    cellar->Close();
    // Opening paragraphs can start after a delay. The wait lets them begin, so that the loop below
    // hears them out and none is left over for the next visit.
    Seconds(1);
    while (ChatOpen()) Heard();
    // The first look can end with the factory panel open, so closing the cellar alone would not be
    // enough.
    MissionManager::Instance()->CloseAllPanel();
  }
}

TEST_F(Case9RoomsTest, TheTapesGapPlaysOnlyForTheClueThatLeavesFourWithTheOfficeOpen) {
  // The rows leave up to six clues missing, so with more than six in the table at least one is
  // held in every row.
  ASSERT_GT(caseClues.size(), 6u) << "case 9's clues are in the table";
  struct Case {
    const char* name;
    int missingBefore;
    bool officeOpen;
    bool alreadyHeard;
    bool plays;
  };
  const Case cases[] = {
      {"five to find, then four, in the office", 5, true, false, true},
      {"six to find, then five", 6, true, false, false},
      {"five to find, then four, elsewhere", 5, false, false, false},
      {"four to find already, then three, in the office", 4, true, false, false},
      {"the gap already found", 5, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    for (const char* id : {"S9022", "S9023"}) Paragraph(id, {"C5001_2"});
    if (c.alreadyHeard) GameDataManager::SaveWatchChatData("S9023");
    // The scene is not rebuilt between rows, and a row in which the gap plays leaves the monitor
    // dark.
    root->FindChild("M9办公室Panel/Video")->SetActive(true);
    // Clues are added one by one, so in the row that starts with four missing the last of them
    // passes the very moment under test. The office is closed then, and the check below shows that
    // nothing plays.
    HoldAllBut(c.missingBefore);
    EXPECT_FALSE(ChatOpen());
    if (c.officeOpen) office->Open();
    Frames(1);
    GainNext();
    // Compares both ways: S9023 must play in the rows that expect it and must not in the others.
    EXPECT_EQ(Playing() == "S9023", c.plays);
    if (c.plays) {
      Heard();
      EXPECT_TRUE(Watched("S9023"));
      EXPECT_FALSE(Active("M9办公室Panel/Video")) << "the monitor goes dark with the gap";
    }
    // The next row fills in its clues with the office closed; left open, the office could answer
    // to those as well.
    office->Close();
  }
}

// The gap depends on exactly four being left at the moment of the gain, not on four or fewer. Here
// five are missing, the first gain makes it four with the office closed, and the second makes it
// three with the office open, so neither plays it.
TEST_F(Case9RoomsTest, TheClueThatLeftFourGainedElsewhereIsNotMadeUpForByTheNextOne) {
  HoldAllBut(5);
  GainNext();
  EXPECT_FALSE(ChatOpen()) << "four to find, but not in the office";
  office->Open();
  Frames(1);
  GainNext();
  EXPECT_FALSE(ChatOpen()) << "three to find: the moment has passed";
  EXPECT_TRUE(Active("M9办公室Panel/Video"));
}

TEST_F(Case9RoomsTest, AfterTheGapTheCameraIsSilentAndTheMonitorStaysDark) {
  office->Open();
  office->Btn_CameraClick();
  EXPECT_EQ(Heard(), "S9022");
  // The tape plays on while its gap is not found.
  office->Btn_CameraClick();
  EXPECT_EQ(Heard(), "S10027");
  EXPECT_TRUE(Active("M9办公室Panel/Video"));
  office->Close();
  // Back at a tape already watched, the gap shows.
  office->Open();
  EXPECT_EQ(Heard(), "S9023");
  EXPECT_FALSE(Active("M9办公室Panel/Video"));
  office->Btn_CameraClick();
  // A paragraph may start a frame or so after the tap, so the silence is checked only after some
  // frames have run.
  Frames(2);
  EXPECT_FALSE(ChatOpen()) << "the camera has nothing more to show";
  office->Close();
  // Loaded again (the video shown as the layout has it), opened again.
  Build();
  // Makes sure the new scene starts with the monitor lit, so that the darkness found below comes
  // from Open() reading the saved S9023 and not from the earlier scene.
  ASSERT_TRUE(Active("M9办公室Panel/Video"));
  office->Open();
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Active("M9办公室Panel/Video"));
  office->Btn_CameraClick();
  Frames(2);
  EXPECT_FALSE(ChatOpen());
}

// The rows fix the order of the checks: the key comes before the lock, so a lock already tried
// does not help without the key.
TEST_F(Case9RoomsTest, TheOfficeDoorWantsTheKeyThenTriesTheFrozenLockThenOpens) {
  struct Case {
    const char* name;
    bool key;   // S9010: the watchman's key ring
    bool lock;  // S9019: the lock tried
    const char* heard;
    bool opens;
  };
  const Case cases[] = {
      {"no key", false, false, "S9009", false},
      {"no key, the lock somehow tried", false, true, "S9009", false},
      {"the key, the lock not tried", true, false, "S9019", false},
      {"the key and the lock tried", true, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    for (const char* id : {"S9009", "S9019"}) Paragraph(id, {"C5001_2"});
    if (c.key) GameDataManager::SaveWatchChatData("S9010");
    if (c.lock) GameDataManager::SaveWatchChatData("S9019");
    main->Btn_OpenOffice();
    Frames(1);
    EXPECT_EQ(Playing(), c.heard);
    Heard();
    // Looked at after the paragraph has ended, so the row with S9019 also shows that hearing about
    // the frozen lock does not open the door by itself.
    EXPECT_EQ(office->IsOpen, c.opens);
    MissionManager::Instance()->CloseAllPanel();
  }
  // Once tried, the lock is not tried again: the next tap opens the door.
  GameDataManager::ClearSayChatData();
  Paragraph("S9019", {"C5001_2"});
  // Only the key is saved by hand. S9019 becomes watched by being played through, which is what
  // lets the second tap open the door.
  GameDataManager::SaveWatchChatData("S9010");
  main->Btn_OpenOffice();
  EXPECT_EQ(Heard(), "S9019");
  main->Btn_OpenOffice();
  Frames(1);
  EXPECT_TRUE(office->IsOpen);
}

TEST_F(Case9RoomsTest, LeavingTheOfficeHasTheBookkeeperLockUpOnce) {
  office->Open();
  // Leaves by the panel's own button, where the other tests call Close(); the bookkeeper's
  // paragraph S9012 is expected on this way out. The second time it is already watched, so the
  // room closes without a word.
  office->Btn_ClosePanel();
  Frames(1);
  EXPECT_FALSE(office->IsOpen);
  EXPECT_EQ(Heard(), "S9012");
  office->Open();
  office->Btn_ClosePanel();
  Frames(2);
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case9RoomsTest, TheCellarsFirstLookEndsInTheFactorysSiren) {
  struct Case {
    const char* name;
    bool outsideSeen;  // S9006 heard: the factory is not opened again
    bool factory;
  };
  const Case cases[] = {
      {"first time", false, true},
      {"the door already seen from outside", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    // The key is the cellar's m_OperationName, so this takes back the done-value that the row
    // before left at "1".
    GameDataManager::SaveData("M9冰窖Panel", "0");
    for (const char* id : {"S9004", "S90051", "S9006"}) Paragraph(id, {"C5001_2"});
    if (c.outsideSeen) GameDataManager::SaveWatchChatData("S9006");
    // Built after the row's data is in place, because the rooms take their state from it when they
    // are loaded.
    Build();
    auto* factory = Panel<PanelBase>("M9厂房Panel");
    // Without this, the siren of the row before could pass for this one's.
    SoundManager::Instance()->lastEffect.clear();
    cellar->Open();
    EXPECT_TRUE(StepUntil([] { return Music() == "dierole_s"; }, 3)) << Music();
    ASSERT_TRUE(StepUntil([&] { return Playing() == "S9004"; }, 2));
    // The end of S9004 does three things at once: it marks the cellar done, shows the factory door
    // and sounds the siren. S90051 follows only after a pause of up to 0.6 s, and its end opens
    // the factory unless S9006 was already heard.
    EXPECT_EQ(Heard(), "S9004");
    EXPECT_EQ(cellar->m_Value(), "1");
    EXPECT_TRUE(Active("MainPanel/FactoryDoor")) << "the way to the factory shows";
    EXPECT_EQ(SoundManager::Instance()->lastEffect, "jingdi");
    EXPECT_FALSE(ChatOpen()) << "the alarm first";
    Seconds(0.6);
    EXPECT_EQ(Heard(), "S90051");
    Frames(2);
    EXPECT_EQ(factory->IsOpen, c.factory);
    // Later visits: no siren, and the room's music is the case's again.
    MissionManager::Instance()->CloseAllPanel();
    // Cleared again so that the check below would notice a siren from this second visit.
    SoundManager::Instance()->lastEffect.clear();
    cellar->Open();
    Seconds(1);
    EXPECT_FALSE(ChatOpen() && Playing() == "S90051");
    EXPECT_NE(SoundManager::Instance()->lastEffect, "jingdi");
    while (ChatOpen()) Heard();
    MissionManager::Instance()->CloseAllPanel();
  }
}

// Two conditions must both hold for the hints to go: a visit count of "2" and S9006 watched. The
// rows try them at load time without opening the room; the part after the loop reaches the same
// state by a visit.
TEST_F(Case9RoomsTest, BackInTheCellarAfterItsDoorWasSeenFromOutsideItsHintsAreGone) {
  struct Case {
    const char* name;
    const char* count;
    bool outsideSeen;
    bool hidden;
  };
  const Case cases[] = {
      {"a second visit after the door", "2", true, true},
      {"a first visit after the door", "1", true, false},
      {"no count yet, read as the first", "", true, false},
      {"a second visit before the door", "2", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    if (c.outsideSeen) GameDataManager::SaveWatchChatData("S9006");
    GameDataManager::SaveOperationData(M9IceCellarPanel::kOpenCountKey, c.count);
    Build();  // as the case is loaded
    for (const char* tip : {"OutTip", "Tip2", "Tip3"})
      EXPECT_EQ(Active(std::string("M9冰窖Panel/") + tip), !c.hidden) << tip;
  }
  // The visit that makes the count "2" hides them and speaks of the door.
  GameDataManager::ClearSayChatData();
  for (const char* id : {"S9004", "S9008"}) Paragraph(id, {"C5001_2"});
  // With S9004 and S90051 watched, the first look is over and does not play, so S9008 is the first
  // thing the visit has to say.
  GameDataManager::SaveWatchChatData("S9004");
  GameDataManager::SaveWatchChatData("S90051");
  GameDataManager::SaveWatchChatData("S9006");
  GameDataManager::SaveOperationData(M9IceCellarPanel::kOpenCountKey, "1");
  Build();
  // A count of "1" leaves the hints in place on loading, so their vanishing below is the work of
  // Open(), which turns the count into "2".
  ASSERT_TRUE(Active("M9冰窖Panel/OutTip"));
  cellar->Open();
  EXPECT_FALSE(Active("M9冰窖Panel/OutTip"));
  EXPECT_EQ(Heard(), "S9008");
  cellar->Close();
  cellar->Open();
  Seconds(1);
  EXPECT_FALSE(ChatOpen()) << "said once";
}

TEST_F(Case9RoomsTest, WithThePumpStoppedTheCellarsFrostMeltsAndStaysMelted) {
  // The opening paragraphs count as heard, so no dialogue comes between the visits and the
  // melting.
  GameDataManager::SaveWatchChatData("S9004");
  GameDataManager::SaveWatchChatData("S90051");
  auto* melt = root->FindChild("M9冰窖Panel/Frost")->GetComponent<engine::Animation>();
  cellar->Open();
  EXPECT_FALSE(melt->isPlaying()) << "the pump still runs";
  cellar->Close();
  // S9013 watched is what the cellar takes as the pump being stopped; it is looked up on the next
  // Open().
  GameDataManager::SaveWatchChatData("S9013");
  cellar->Open();
  EXPECT_TRUE(melt->isPlaying());
  // The clip takes 2 s to bring alpha from 1 to 0, so after 3 s it has run out.
  Seconds(3);
  auto* frost = root->FindChild("M9冰窖Panel/Frost")->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(frost->color().a, 0);
  cellar->Close();
  // The same scene is used throughout, so this is a second visit within one load: the clip must
  // not start again and the frost must keep its alpha of 0.
  cellar->Open();
  EXPECT_FALSE(melt->isPlaying()) << "it does not freeze over and melt again";
  EXPECT_FLOAT_EQ(frost->color().a, 0);
}

TEST_F(Case9RoomsTest, OutsideTheCellarTheDoorSpeaksOnceTheFactoryWasSeen) {
  outside->Open();
  Frames(1);
  EXPECT_FALSE(ChatOpen()) << "before the factory";
  outside->Close();
  // S9005 is the condition for the door to speak. The S9006 it then plays is the same paragraph by
  // which the cellar and the office-side rooms' tests know that the door was seen from outside.
  GameDataManager::SaveWatchChatData("S9005");
  outside->Open();
  EXPECT_EQ(Heard(), "S9006");
  outside->Close();
  outside->Open();
  Frames(1);
  EXPECT_FALSE(ChatOpen()) << "said once";
}

TEST_F(Case9RoomsTest, TheYardShowsItsOpeningFirstThenItsMusicByTheCellar) {
  // The HUD is opened first, since otherwise finding it closed during the opening would prove
  // nothing.
  Window_Common::OpenWindow();
  main->Open();
  EXPECT_TRUE(Active("MainPanel/StartAnim"));
  EXPECT_TRUE(main->IsOpen);
  EXPECT_FALSE(Window_Common::GetWindow()->IsOpen) << "the HUD is off during the opening";
  EXPECT_TRUE(StepUntil([] { return Music() == "M1M2Narrative"; }, 3)) << Music();
  EXPECT_NE(main->m_Value(), "1") << "the yard's own opening waits for the animation";
  struct Case {
    const char* name;
    bool cellarDone;
    const char* music;
  };
  const Case cases[] = {
      {"before the cellar", false, "start_s"},
      {"after the cellar", true, "dierole_s"},
  };
  // Marks the opening animation as seen, so that the openings below go straight on to the yard;
  // the animation itself is never run to its end here.
  GameDataManager::SaveOperationData("M9StartAnimPanel", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::SaveData("M9冰窖Panel", c.cellarDone ? "1" : "0");
    // The panel is still open from the step before, and its music is chosen when it opens, so it
    // has to be closed first. A cellar done-value of "0" gives start_s, and "1" gives dierole_s.
    main->Close();
    main->Open();
    EXPECT_TRUE(StepUntil([&] { return Music() == c.music; }, 3)) << Music();
    EXPECT_EQ(main->m_Value(), "1");
  }
}

}  // namespace
}  // namespace investigation_testing
