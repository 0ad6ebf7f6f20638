// The detective room on the booted game: its buttons while the phone rings,
// the case buttons of the map, the unlock of case 4, the hidden way back to
// the title screen, and the beats that lead into cases 1, 2 and 10.
#include <functional>

#include "room_fixture.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "game/investigation/detective_room_panel.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_unlock_tip.h"

namespace investigation_testing {
namespace {

// Enters the room with a chosen number of finished cases and reads the result from the hub, the
// chat, the windows and the loaded slot. Tests of the buttons pass false to Enter, while tests of
// the story beats leave it out and expect the paragraphs to play.
class DetectiveRoomTest : public RoomTest {
 protected:
  // Marks the tutorial as done. Without this flag, entering with no finished case starts the
  // guided first run.
  static void Finished() { GameDataManager::SaveGuideData("GuideOK"); }
  static bool WindowOpen(WindowName name) {
    // A window that was never created is not found, which counts as closed, just like one that
    // exists but is shut.
    WindowBase* w = WindowManager::Instance()->FindWindow(name);
    return w && w->IsOpen;
  }
  static bool Shown(const std::string& path) { return ShownAt(Hub()->gameObject(), path); }
  // The case whose slot was loaded last: a started case loads its slot.
  static std::string LoadedSlot() { return GameDataManager::m_MissionDataFileName; }
  // The index is zero-based, so CaseButton(2) belongs to case 3. The hub keeps ownership of the
  // button.
  static engine::Button* CaseButton(int i) { return Hub()->m_MissionStartBtns[i].get(); }
  // The spotlight's centre and the element's centre, as canvas points.
  static engine::Vector2 SpotCentre() { return Guide::Instance()->m_TargetPos; }
  static engine::Vector2 CentreOf(const std::string& path) {
    // Converted to the same canvas space as the spotlight's target, otherwise the two centres
    // could not be compared.
    return GameFactory::UIPointConvert(Hub()->gameObject()->FindChild(path)->transform());
  }
  static void TapSpot() {
    engine::PointerEventData tap;
    // A pointer event carries screen coordinates, so the canvas point is converted back before the
    // tap is sent.
    tap.position = engine::RectTransformUtility::LocalPointToScreenPoint(
        Guide::Instance()->m_Trans.get(), Guide::Instance()->m_TargetPos);
    Guide::Instance()->OnPointerClick(tap);
  }
  // Checks the whole hierarchy, so a spotlight under a hidden parent counts as not shown.
  static bool SpotShown() { return Guide::Instance()->gameObject()->activeInHierarchy(); }
  // After the tenth case: the ringing phone answered, its call heard, then
  // the credits, which are closed again.
  void AnswerTheLastCall() {
    Hub()->Btn_PhoneClick();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, "SA10024");
    TapToEnd();
    Seconds(4);
    EXPECT_TRUE(WindowOpen(WindowName::Window_End));
    // The credits are closed so that the checks after this helper see the bare room again.
    WindowManager::Instance()->CloseAllWindow();
  }
};

TEST_F(DetectiveRoomTest, WhileThePhoneRingsEveryDeskButtonOnlyPointsAtThePhone) {
  Finished();
  Paragraph("S5004", {"C5001_1"});
  struct Row {
    const char* name;
    std::function<void()> press;
  };
  // The lambdas capture nothing and ask for the hub at the moment of the press.
  const Row rows[] = {
      {"map", [] { Hub()->Btn_OpenMap(); }},
      {"newspaper", [] { Hub()->Btn_OpenNewsParer(); }},
      {"more games", [] { Hub()->Btn_MoreGame(); }},
      {"replay", [] { Hub()->Btn_Caseback(); }},
      {"gift", [] { Hub()->Btn_GetGift(); }},
      {"rating", [] { Hub()->Btn_Like(); }},
      {"radio", [] { Hub()->Btn_NextBGM(); }},
  };
  Enter(2, false);  // case 3 rings until its beat is done
  // The rest of the test only means something while the phone rings, so this is asserted before
  // any button is tried.
  ASSERT_TRUE(Hub()->IsRingBell);
  for (const Row& row : rows) {
    row.press();
    Frames(2);
    ASSERT_TRUE(ChatOpen()) << row.name;
    EXPECT_EQ(Chat()->m_ParagraphId, "S5004") << row.name;
    // The chat has to be closed after each button, or the next row would find it still open and
    // pass without its own press doing anything.
    TapToEnd();
    EXPECT_FALSE(Shown("MapImage")) << row.name;
    for (WindowName w :
         {WindowName::Window_End, WindowName::Window_MoreGame, WindowName::Window_CaseBack,
          WindowName::Window_Gift, WindowName::Window_Link})
      EXPECT_FALSE(WindowOpen(w)) << row.name << " opened " << WindowNameText(w);
  }
  EXPECT_TRUE(Hub()->IsRingBell) << "only answering the phone stops it";
}

TEST_F(DetectiveRoomTest, TheMapShowsFinishedCasesDimmedAndTheNextOneShaking) {
  Finished();
  // Two finished cases: indices 0 and 1 are dimmed, index 2 is the next one, and the rest stay
  // hidden.
  Enter(2, false);
  Hub()->ShowMissionStartBtn();
  // Taken right after the map buttons are shown, before the shake can have moved the button.
  const engine::Vector2 rest =
      engine::RectTransform::Of(CaseButton(2)->gameObject())->anchoredPosition();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CaseButton(i)->gameObject()->activeSelf(), i <= 2);
    if (i > 2) continue;
    EXPECT_EQ(CaseButton(i)->interactable(), i == 2);
    auto* text = CaseButton(i)->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->resizeTextMaxSize, i == 2 ? 40 : 30);
    // Finished cases have an alpha of 80/255, about 0.314, while the open one is fully opaque.
    EXPECT_NEAR(text->color().a, i == 2 ? 1.f : 80 / 255.f, 1e-3);
  }
  Seconds(1.9);
  EXPECT_EQ(engine::RectTransform::Of(CaseButton(2)->gameObject())->anchoredPosition(), rest)
      << "the shake waits 2 s";
  // 1.9 + 0.3 = 2.2 s, just past the start of the shake.
  Seconds(0.3);
  EXPECT_NE(engine::RectTransform::Of(CaseButton(2)->gameObject())->anchoredPosition(), rest);

  // Case 5's button stays hidden until case 5 has begun.
  GameDataManager::set_LastMission(6);
  Hub()->ShowMissionStartBtn();
  EXPECT_FALSE(CaseButton(4)->gameObject()->activeSelf());
  EXPECT_TRUE(CaseButton(3)->gameObject()->activeSelf());
  GameDataManager::SaveGuideData("M5Start");
  Hub()->ShowMissionStartBtn();
  EXPECT_TRUE(CaseButton(4)->gameObject()->activeSelf());
}

TEST_F(DetectiveRoomTest, InCase5EveryCaseButtonStartsCase5OnceItIsUnlocked) {
  Finished();
  GameDataManager::SaveGuideData("M5Start");
  GameDataManager::SaveGuideData("M5Start2");
  Enter(4, false);
  // Index 0 is case 1's button, yet with four cases finished the tap is treated as one for case 5
  // and meets its lock.
  Hub()->Btn_ClickTest(0);
  EXPECT_TRUE(WindowOpen(WindowName::Window_M5UnlockTip)) << "case 5 is locked";
  EXPECT_NE(LoadedSlot(), "Mission5");

  GameDataManager::SaveSetting("Mission5Unlock", "1");
  for (int index : {0, 2, 3}) {
    // Loads another slot, named "11", before each press. Otherwise "Mission5" left by the previous
    // button would satisfy the check.
    GameDataManager::InitMissinData(11);
    Hub()->Btn_ClickTest(index);
    EXPECT_EQ(LoadedSlot(), "Mission5") << "button " << index;
  }
}

TEST_F(DetectiveRoomTest, Case4IsFreeUntilItsHarbourCallIsWatched) {
  Finished();
  // With this call already watched the map button goes straight on to the case. The test after
  // this one covers the unwatched call.
  GameDataManager::SaveWatchChatData("S6156");
  Enter(3, false);
  Hub()->Btn_OpenMap();
  EXPECT_EQ(LoadedSlot(), "Mission4") << "before S6144 case 4 needs no unlock";
  EXPECT_FALSE(WindowOpen(WindowName::Window_M4UnlockTip));

  // Moves the slot name away from "Mission4", so that a refused start can be told from a
  // successful one.
  GameDataManager::InitMissinData(11);
  GameDataManager::SaveWatchChatData("S6144");
  Hub()->Btn_OpenMap();
  EXPECT_EQ(LoadedSlot(), "11") << "now it waits for the unlock";
  // The cast gives null for a missing window as well as for one of another type, and the assert
  // below catches both.
  auto* tip = dynamic_cast<Window_MUnlockTip*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_M4UnlockTip));
  ASSERT_TRUE(tip && tip->IsOpen);
  ASSERT_TRUE(tip->OnOpenAction);
  // Called by hand in place of a completed unlock. The callback itself has to load the slot, since
  // the map button is not pressed again.
  tip->OnOpenAction();
  EXPECT_EQ(LoadedSlot(), "Mission4") << "a successful unlock starts the case";

  GameDataManager::InitMissinData(11);
  // With the unlock stored, the map button starts the case although S6144 has been watched.
  GameDataManager::SaveSetting("Mission4Unlock", "1");
  Hub()->Btn_OpenMap();
  EXPECT_EQ(LoadedSlot(), "Mission4");
}

TEST_F(DetectiveRoomTest, Case4sFirstVisitPlaysItsCallBeforeTheCaseStarts) {
  Finished();
  Paragraph("S6156", {"C5001_1"});
  Enter(3, false);
  GameDataManager::InitMissinData(11);
  Hub()->Btn_OpenMap();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6156");
  // The call comes first: while it is open the slot is untouched, and "Mission4" is loaded only
  // after its last line.
  EXPECT_EQ(LoadedSlot(), "11");
  TapToEnd();
  Frames(2);
  EXPECT_EQ(LoadedSlot(), "Mission4");
  EXPECT_TRUE(GameDataManager::GetWatchChatData("S6156"));
}

TEST_F(DetectiveRoomTest, TheSixthTapOnTheBackAreaOpensTheTitleScreen) {
  Finished();
  Enter(1, false);
  // The first five taps must leave the room as it is. The sixth opens the title screen, hides the
  // hub and sets the counter back to 0.
  for (int tap = 1; tap <= 5; ++tap) {
    Press(Hub()->gameObject(), "BackArea");
    EXPECT_FALSE(WindowOpen(WindowName::Window_Start)) << "tap " << tap;
    EXPECT_TRUE(Hub()->gameObject()->activeSelf());
  }
  Press(Hub()->gameObject(), "BackArea");
  EXPECT_TRUE(WindowOpen(WindowName::Window_Start));
  EXPECT_FALSE(Hub()->gameObject()->activeSelf());
  EXPECT_EQ(Hub()->backClickCount, 0) << "the count starts again";
}

TEST_F(DetectiveRoomTest, TheMapShowsTheEndingAfterTheTenthCaseAndInReviewBuildsAfterTheThird) {
  Finished();
  struct Row {
    int lastMission;
    bool review;
    bool ending;
  };
  // Normally the ending needs ten finished cases. With the review flag three are enough, but two
  // still show the map.
  const Row rows[] = {{10, false, true}, {3, true, true}, {2, true, false}};
  GameDataManager::SaveGuideData("M3Start");  // case 3's phone is done
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lastMission);
    // The ending opened by one row would otherwise still be open when the next row is checked.
    WindowManager::Instance()->CloseAllWindow();
    // Keeps case 4's first-visit call from opening when three cases are finished.
    GameDataManager::SaveWatchChatData("S6156");
    gm().isTapTapCheck = row.review;
    Enter(row.lastMission, false);
    // A neutral slot name: if it is still "11" afterwards, the ending was shown without starting a
    // case.
    GameDataManager::InitMissinData(11);
    Hub()->Btn_OpenMap();
    Seconds(2);
    EXPECT_EQ(WindowOpen(WindowName::Window_End), row.ending);
    EXPECT_EQ(Shown("MapImage"), !row.ending);
    if (row.ending) {
      EXPECT_EQ(LoadedSlot(), "11") << "no case starts";
    }
    // Closes the map again, so the next row does not find it open from this one.
    Hub()->Btn_CloseMap();
  }
  gm().isTapTapCheck = false;
}

TEST_F(DetectiveRoomTest, TheGiftShakesWhileASignInIsDueElseItsTimeLeftShows) {
  Finished();
  Enter(1, false);
  Frames(2);
  ASSERT_TRUE(GameDataManager::IsSignToday());
  EXPECT_TRUE(Shown("GiftBtn/GiftIcon"));
  EXPECT_FALSE(Shown("GiftBtn/GiftTime"));
  auto* icon = engine::RectTransform::Of(Hub()->m_GiftImage->gameObject());
  // Read before the 1.5 s wait is over, so it is the icon's position at rest.
  const engine::Vector2 rest = icon->anchoredPosition();
  Seconds(1.7);
  EXPECT_NE(icon->anchoredPosition(), rest) << "it shakes after 1.5 s";

  GameDataManager::UpdateLastSignTime();  // signed in today
  Frames(2);
  EXPECT_FALSE(Shown("GiftBtn/GiftIcon"));
  EXPECT_TRUE(Shown("GiftBtn/GiftTime"));
  const std::string left = Hub()->m_GiftTimeText->text();
  // The label must be the formatted remaining time itself, so both sides are read without moving
  // the clock in between.
  EXPECT_EQ(left, Zelkor::SDK::Tools::FormatTime(GameDataManager::RemainSignTime()));
  Seconds(2);
  EXPECT_NE(Hub()->m_GiftTimeText->text(), left) << "the time left counts down";

  // 86400 s is a full day, and the extra second takes the clock past it whatever the hour of the
  // last sign-in.
  SetNow(Now() + 86401);
  Frames(2);
  EXPECT_TRUE(Shown("GiftBtn/GiftIcon")) << "the next day's sign-in is due";
  EXPECT_FALSE(Shown("GiftBtn/GiftTime"));
}

TEST_F(DetectiveRoomTest, LabelsFollowTheLanguageAndWaitForTheTutorial) {
  struct Row {
    int language;
    const char* start;
    const char* info;
  };
  const Row rows[] = {
      {1, "start_cn", "aboutus_CN"}, {6, "start_jp", "aboutus_JP"}, {2, "start_en", "aboutus_EN"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    // Set before Enter, and the room is entered anew for each row, so the label pictures are
    // checked for every language in the table.
    GameDataManager::set_Language(row.language);
    Enter(0, false);
    EXPECT_EQ(Hub()->m_StartTextImg->sprite()->name, row.start);
    EXPECT_EQ(Hub()->m_InfoTextImg->sprite()->name, row.info);
    // The map button's label is the exception: it is shown before the tutorial is done, while the
    // four below must wait.
    EXPECT_TRUE(Shown("Btn_打开地图/StartText"));
    for (const char* label : {"MoreGameBtn/MoreText", "GiftBtn/GiftText", "LikeBtn/InfoText",
                              "CaseBackBtn/CaseBackText"})
      EXPECT_FALSE(Shown(label)) << label << " before the tutorial is done";
  }
  // The four labels hidden above are expected once this flag is set and the room is entered again.
  Finished();
  Enter(1, false);
  for (const char* label :
       {"MoreGameBtn/MoreText", "GiftBtn/GiftText", "LikeBtn/InfoText", "CaseBackBtn/CaseBackText"})
    EXPECT_TRUE(Shown(label)) << label;
}

TEST_F(DetectiveRoomTest, Case6sCallPlaysOnceAndItsSecondHalfASecondLater) {
  Finished();
  Paragraph("S6177", {"C5001_1"});
  Paragraph("S6178", {"C5001_2"});
  Enter(5);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6177");
  TapToEnd();
  // Only the gap is checked here. The second part must be open by 0.5 + 0.7 = 1.2 s after the
  // first one closed.
  Seconds(0.5);
  EXPECT_FALSE(ChatOpen()) << "the phone rings first";
  Seconds(0.7);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6178");
  TapToEnd();
  EXPECT_TRUE(GameDataManager::GetWatchChatData("S6177"));
  Frames(2);
  // S6177 now counts as watched, and that alone must keep the room quiet for the next two seconds.
  Enter(5);
  Seconds(2);
  EXPECT_FALSE(ChatOpen()) << "watched: the room is quiet";
}

TEST_F(DetectiveRoomTest, Case5sChainResumesFromItsLastWatchedParagraph) {
  Finished();
  for (const char* id : {"S6157", "S6130", "S6134", "S6131", "S6132"}) Paragraph(id, {"C5001_1"});
  Enter(4);
  // Each paragraph opens the next when it ends. S6134 puts the phone in the hand, S6131 makes it
  // ring, and S6132 is left for the answered call.
  for (const char* id : {"S6157", "S6130", "S6134", "S6131"}) {
    ASSERT_TRUE(ChatOpen()) << id;
    EXPECT_EQ(Chat()->m_ParagraphId, id);
    if (std::string(id) == "S6134") {
      EXPECT_TRUE(Shown("PhoneInHand"));
    }
    if (std::string(id) == "S6131") {
      EXPECT_TRUE(Hub()->IsRingBell);
    }
    TapToEnd();
    Frames(2);
  }
  EXPECT_TRUE(Shown("PhoneBtn"));
  // Left before answering: the next entry starts again after "S6157".
  Enter(4);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6130");
  // Three rounds for S6130, S6134 and S6131, after which the phone can be answered.
  for (int i = 0; i < 3; ++i) {
    TapToEnd();
    Frames(2);
  }
  Hub()->Btn_PhoneClick();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6132");
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(UIRoot::Instance()->m_WeakGuide->activeSelf());
  // Hidden by hand, so that finding it active after the next entry proves that the room showed it
  // again.
  UIRoot::Instance()->HideWeakGuide();
  Enter(4);
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  EXPECT_TRUE(UIRoot::Instance()->m_WeakGuide->activeSelf()) << "only the hand on the file";
}

TEST_F(DetectiveRoomTest, TheFirstRunLeadsFromThePhoneToTheMapToCase1) {
  // Neither the tutorial flag nor a finished case is set, so this is the full guided start.
  Enter(0);
  EXPECT_TRUE(Hub()->IsRingBell);
  Seconds(0.6);
  // The phone rings; its words first, then the spot on it.
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6000");
  TapToEnd();
  Frames(2);
  ASSERT_TRUE(SpotShown());
  EXPECT_EQ(Guide::Instance()->m_GuideName, "OpenPhoneBtn");
  EXPECT_TRUE(Shown("PhoneBtn"));
  // Read after the spotlight is up. The centres may differ by one canvas unit to allow for
  // rounding.
  const engine::Vector2 phone = CentreOf("PhoneBtn");
  EXPECT_NEAR(SpotCentre().x, phone.x, 1);
  EXPECT_NEAR(SpotCentre().y, phone.y, 1);

  // The tap goes to the guide, which passes it on to the element under the spot. That the bell
  // stops and S6001 opens shows that it arrived.
  TapSpot();  // reaches the phone
  Frames(2);
  EXPECT_FALSE(Hub()->IsRingBell);
  EXPECT_FALSE(Shown("RingBell"));
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6001");
  TapToEnd();
  Frames(2);
  ASSERT_TRUE(SpotShown());
  EXPECT_EQ(Guide::Instance()->m_GuideName, "guide1");
  EXPECT_TRUE(Shown("Phone")) << "the phone is put down";

  // Each step repeats the pattern: a tap through the spot, a paragraph, then the spot on the next
  // target, from the phone to the map button to case 1.
  TapSpot();  // reaches the map button
  Frames(2);
  EXPECT_TRUE(Shown("MapImage"));
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6002");
  TapToEnd();
  Frames(2);
  ASSERT_TRUE(SpotShown());
  EXPECT_EQ(Guide::Instance()->m_GuideName, "guide2");
  const engine::Vector2 first = CentreOf("MapImage/MapSelButton1");
  EXPECT_NEAR(SpotCentre().x, first.x, 1);

  TapSpot();  // reaches case 1's button
  Frames(2);
  // The last tap needs no further paragraph: case 1's slot is loaded directly.
  EXPECT_EQ(LoadedSlot(), "Mission1");
}

TEST_F(DetectiveRoomTest, Case2sCallWritesItsFlagAndTheRoomIsSettledAfterwards) {
  Finished();
  Enter(1);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6050");
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(Hub()->IsRingBell);
  EXPECT_TRUE(Shown("RingBell"));
  EXPECT_TRUE(Shown("PhoneBtn"));

  // The beat stops at the ringing phone, and S60501 comes only once it is answered.
  Hub()->Btn_PhoneClick();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S60501");
  EXPECT_TRUE(Shown("PhoneInHand"));
  TapToEnd();
  Frames(2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S60502");
  // The flag is written after S60502 has ended, not when the call is taken. The second entry below
  // relies on it to stay quiet.
  EXPECT_FALSE(GameDataManager::GetGuideData("M2Start", false));
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(GameDataManager::GetGuideData("M2Start", false));
  EXPECT_TRUE(UIRoot::Instance()->m_WeakGuide->activeSelf()) << "the hand points at the file";
  EXPECT_FALSE(Shown("PhoneInHand"));

  // The hand belongs to UIRoot rather than to the room, so it is removed here before entering
  // again.
  UIRoot::Instance()->HideWeakGuide();
  Enter(1);
  Seconds(1);
  EXPECT_FALSE(ChatOpen()) << "the beat does not play again";
  EXPECT_FALSE(Hub()->IsRingBell);
  EXPECT_FALSE(Shown("PhoneBtn"));
}

TEST_F(DetectiveRoomTest, ThePhoneWithoutACallOnlyHidesIt) {
  Finished();
  struct Row {
    int lastMission;
    bool phoneLeft;  // the phone picture stays on the desk
  };
  // After cases 3 and 5 the click takes the picture off the desk, and after case 7 it stays. No
  // row opens a chat.
  const Row rows[] = {{3, false}, {5, false}, {7, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lastMission);
    // With five cases finished, case 6's call would otherwise still be due. Watched, it leaves the
    // phone without one.
    GameDataManager::SaveWatchChatData("S6177");
    Enter(row.lastMission, false);
    // Switched on by hand, so the state checked below is the result of the click and not of
    // entering the room.
    Hub()->m_PhoneImage->gameObject()->SetActive(true);
    Hub()->Btn_PhoneClick();
    Frames(2);
    EXPECT_FALSE(ChatOpen());
    EXPECT_EQ(Shown("Phone"), row.phoneLeft);
    EXPECT_FALSE(Shown("PhoneInHand"));
  }
}

TEST_F(DetectiveRoomTest, Case10sRadioShowsTwoPlacesAndThenThePhoneRings) {
  Finished();
  for (const char* id : {"S10001", "S10002", "S10003", "S10004", "S10005", "S10006"})
    Paragraph(id, {"C5001_1"});
  Enter(9);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S10001");
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(Hub()->IsOnlyClickRadio);
  // While the radio lock is on, the map button plays the reminder S10002 instead of opening the
  // map.
  Hub()->Btn_OpenMap();
  Frames(2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S10002") << "only the radio may be used";
  TapToEnd();
  EXPECT_FALSE(Shown("MapImage"));

  Hub()->Btn_NextBGM();
  const char* sprites[] = {"", "M8_冰湖整体", "M9_厂房外2", ""};
  // Runs in step with the sprites above: the picture shows during S10004 and S10005 and has to be
  // gone again at S10006.
  const char* chain[] = {"S10003", "S10004", "S10005", "S10006"};
  for (int i = 0; i < 4; ++i) {
    Frames(2);
    ASSERT_TRUE(ChatOpen()) << chain[i];
    EXPECT_EQ(Chat()->m_ParagraphId, chain[i]);
    EXPECT_EQ(Shown("M10ShowImage"), sprites[i][0] != 0) << chain[i];
    if (sprites[i][0]) {
      EXPECT_EQ(Hub()->m_M10ShowImage->sprite()->name, sprites[i]);
    }
    TapToEnd();
  }
  Frames(2);
  // The end of S10006 lifts the radio lock and starts the ringing, so the phone can be used next.
  EXPECT_FALSE(Hub()->IsOnlyClickRadio);
  EXPECT_TRUE(Hub()->IsRingBell);
  EXPECT_TRUE(Shown("PhoneBtn"));
}

TEST_F(DetectiveRoomTest, AfterTheTenthCaseThePhonePlaysItsCallOnceThenTheCredits) {
  Finished();
  Paragraph("S10041", {"C5001_1"});
  Paragraph("SA10024", {"C5001_2"});
  Enter(10);
  // Ends the closing words, S10041. The phone starts to ring only after them.
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(Hub()->IsRingBell);
  AnswerTheLastCall();

  // The picture is put back by hand. With the call already heard, a click may only hide it, and
  // neither S10041 nor SA10024 plays again.
  Hub()->m_PhoneImage->gameObject()->SetActive(true);
  Hub()->Btn_PhoneClick();
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Shown("Phone"));
  EXPECT_FALSE(Shown("PhoneBtn"));
}

TEST_F(DetectiveRoomTest,
       AfterTheTenthCaseACallLeftUnansweredStillRingsWithoutTheClosingWordsAgain) {
  Finished();
  Paragraph("S10041", {"C5001_1"});
  Paragraph("SA10024", {"C5001_2"});
  Enter(10);
  ASSERT_TRUE(ChatOpen());
  TapToEnd();
  Frames(2);
  ASSERT_TRUE(Hub()->IsRingBell);
  // The game left before the call was answered, and entered again.
  Enter(10);
  Frames(2);
  EXPECT_FALSE(ChatOpen()) << "the closing words once";
  EXPECT_TRUE(Hub()->IsRingBell) << "the call still comes";
  EXPECT_TRUE(Shown("PhoneBtn"));
  AnswerTheLastCall();
  // Once answered, the room stays quiet.
  Enter(10);
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Hub()->IsRingBell);
}

}  // namespace
}  // namespace investigation_testing
