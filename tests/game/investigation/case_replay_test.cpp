// Case replay from the detective room: which cases are listed as finished,
// whether a replay goes on or starts over, what restarting clears, and that
// a replay leaves the first play's saves as they were. Also the rating
// window.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "chat_fixture.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "game/investigation/window_appraise.h"
#include "game/investigation/window_case_back.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/state/file_manager.h"
#include "game/state/language_manager.h"
#include "game/state/save_dictionary.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"

namespace investigation_testing {
namespace {

namespace fs = std::filesystem;

// Fixture for replay tests, with the tutorial's GuideOK step already saved. Its helpers set up
// finished cases and replay records directly in the stores, and read back the data folder to see
// what a replay touched.
class CaseReplayTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    GameDataManager::SaveGuideData("GuideOK");
  }
  // Takes the case number counted from one, while the window's buttons and selIndex count from
  // zero.
  static void Finish(int number) {
    GameDataManager::SaveSetting("Mission" + std::to_string(number) + "Finish", "1");
  }
  // Writes a record in the JSON form the game's own save dictionaries use. The assertion leaves
  // just this helper on failure; the calling test is marked failed but runs on.
  static void WriteRecord(const std::string& file,
                          const std::map<std::string, std::string>& pairs) {
    TextDictionary d;
    for (auto& [k, v] : pairs) d.Set(k, v);
    ASSERT_TRUE(FileManager::WriteFile(file, SaveDictionaryToJson(d)));
  }
  static bool Exists(const std::string& file) { return fs::exists(FileManager::PathOf(file)); }
  static Window_CaseBack* Open() { return Window_CaseBack::OpenWindow(); }
  static bool Asking(Window_CaseBack* w) { return w->m_GoOnSelObj->activeSelf(); }
  static bool Replaying() { return GameDataManager::Instance().isCaseBackGame; }
  // Every file of the data folder with its bytes.
  static std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> files;
    // PathOf is asked for a made-up name merely to learn the data folder; no file x has to exist.
    fs::path dir = fs::path(FileManager::PathOf("x")).parent_path();
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      // Paths are stored relative to the folder so that they can be compared with the plain names
      // from ReplayFiles.
      files[fs::relative(e.path(), dir).string()] = bytes.str();
    }
    return files;
  }
};

TEST_F(CaseReplayTest, FinishedCasesAreUnlockedAndTheHighestIsSelected) {
  Window_CaseBack* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->selIndex, 0) << "nothing finished: case 1";
  EXPECT_FALSE(w->m_RightObj->activeSelf());
  EXPECT_TRUE(w->m_UnLockText->activeSelf()) << "only the locked note";

  // Two routes to a finished case are mixed here: case 1 through its finish setting, case 4
  // through a watched paragraph with no setting at all. The highest, case 4, gives selIndex 3.
  Finish(1);
  GameDataManager::SaveWatchChatData("S6155");  // case 4 won by the paid harbour skip
  // The window is closed and opened again so that the list is worked out anew from the changed
  // saves.
  w->Close();
  w = Open();
  EXPECT_EQ(w->selIndex, 3);
  // The child "Image" is the lock: hidden for indices 0 and 3, the finished cases 1 and 4, and
  // shown for the other eight.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(w->m_Btuttons[i]->gameObject()->FindChild("Image")->activeSelf(), i != 0 && i != 3)
        << "lock of case " << i + 1;
  EXPECT_TRUE(Window_CaseBack::IsCaseFinished(4));
  EXPECT_FALSE(Window_CaseBack::IsCaseFinished(2));

  // Case 1 has a review entry: its name, summary and two suspects.
  w->Btn_ItemClick(0);
  EXPECT_TRUE(w->m_RightObj->activeSelf());
  EXPECT_FALSE(w->m_UnLockText->activeSelf());
  EXPECT_EQ(w->m_NameText->text(), LanguageManager::GetText("CBN1"));
  EXPECT_EQ(w->m_ContextText->text(), LanguageManager::GetText("CBD1"));
  // The size is asserted first because indices 1 and 2 are read below; index 2 has to exist and be
  // hidden, being one more than the suspects of case 1.
  ASSERT_GE(w->m_HeadImags.size(), 3u);
  EXPECT_TRUE(w->m_HeadImags[1]->gameObject()->activeSelf());
  EXPECT_EQ(w->m_HeadImags[1]->sprite()->name, "R1002Head");
  EXPECT_FALSE(w->m_HeadImags[2]->gameObject()->activeSelf());
}

TEST_F(CaseReplayTest, TheReplayFileDecidesBetweenStartingFreshAskingAndGoingOn) {
  // Case 2: case 1 trusts its replay record only once its tutorial is done.
  Finish(2);
  struct Row {
    const char* name;
    bool write;
    bool finished;  // the record holds "Mission2Finish"
    bool asks;
    bool keptOld;  // the replay starts on the old record
  };
  const Row rows[] = {{"no file", false, false, false, false},
                      {"finished replay", true, true, false, false},
                      {"unfinished replay", true, false, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row starts clean: the replay flag is lowered, other mission data is loaded and the
    // replay files are deleted. Otherwise a row could pass on the state left by the one before it.
    GameDataManager::Instance().isCaseBackGame = false;
    GameDataManager::InitMissinData(11);
    for (const auto& f : Window_CaseBack::ReplayFiles(2)) FileManager::DeleteFile(f);
    if (row.write) {
      // "Old" marks the record written before the replay. Reading it back later tells whether the
      // replay goes on with this record or began a new one.
      std::map<std::string, std::string> rec{{"Old", "1"}};
      if (row.finished) rec["Mission2Finish"] = "1";
      WriteRecord("Mission2_Back", rec);
      // An empty clue file is enough, since the test looks only at whether it still exists
      // afterwards.
      WriteRecord("Mission2_BackClues", {});
    }
    Window_CaseBack* w = Open();
    w->Btn_ItemClick(1);
    w->Btn_GoMission();
    // Asking and replaying exclude each other at this point: while the question is open the replay
    // has not begun.
    EXPECT_EQ(Asking(w), row.asks);
    EXPECT_EQ(Replaying(), !row.asks);
    // Only the unfinished replay reaches the question. After this click all three rows have to be
    // in the same place, replaying on Mission2_Back with the question closed.
    if (row.asks) w->Btn_GonoMission();  // go on
    EXPECT_TRUE(Replaying());
    EXPECT_EQ(GameDataManager::m_MissionDataFileName, "Mission2_Back");
    EXPECT_EQ(GameDataManager::GetOperationData("Old"), row.keptOld);
    EXPECT_EQ(Exists("Mission2_BackClues"), row.keptOld) << "a fresh start deletes the six files";
    EXPECT_FALSE(Asking(w));
  }
}

TEST_F(CaseReplayTest, AReadyVideoPlaysFirstAndTheReplayStartsWhateverItsResult) {
  Finish(2);
  platform::AdSdk& video = platform::AdSdk::Get();
  // The reward ad has to report itself ready first, as the test is about the path on which a video
  // plays.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsRewardAdOk(); }, 5));
  for (auto outcome : {platform::VideoOutcome::ClosedEarly, platform::VideoOutcome::Rewarded}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    GameDataManager::Instance().isCaseBackGame = false;
    GameDataManager::InitMissinData(11);
    video.SetReady(true);
    video.SetOutcome(outcome);
    // The count runs on over the whole session, so each round compares it with the value just
    // before the click.
    const int shown = video.ShownCount(platform::AdKind::Rewarded);
    Window_CaseBack* w = Open();
    w->Btn_ItemClick(1);
    w->Btn_GoMission();
    EXPECT_EQ(video.ShownCount(platform::AdKind::Rewarded), shown + 1);
    // The video's end is awaited first, then frames are stepped, because the replay starts some
    // time after the video and not inside the button's click.
    video.WaitIdle();
    ASSERT_TRUE(StepUntil([] { return Replaying(); }, 3)) << "the replay starts after the video";
    EXPECT_EQ(GameDataManager::m_MissionDataFileName, "Mission2_Back");
  }
}

// The text cannot be parsed as JSON. The file exists, yet the outcome is that of a missing one: no
// question, and the replay starts on Mission2_Back.
TEST_F(CaseReplayTest, ADamagedReplayFileIsLoggedAndTheReplayStarts) {
  Finish(2);
  ASSERT_TRUE(FileManager::WriteFile("Mission2_Back", "{not a record"));
  Window_CaseBack* w = Open();
  w->Btn_ItemClick(1);
  w->Btn_GoMission();
  EXPECT_GE(CountLogs(engine::LogType::Error, "操作存档损坏！"), 1);
  EXPECT_FALSE(Asking(w));
  EXPECT_TRUE(Replaying());
  EXPECT_EQ(GameDataManager::m_MissionDataFileName, "Mission2_Back");
}

TEST_F(CaseReplayTest, RestartingCase1ClearsTheReplaysTutorialFlagsAlsoInTheirFile) {
  Finish(1);
  Finish(2);
  // A replay of case 1 that went through part of its tutorial.
  GameDataManager::Instance().isCaseBackGame = true;
  // With the replay flag up the step goes to the replay's own tutorial flags. The flag is lowered
  // again at once, so the rest runs as it would from the detective room.
  GameDataManager::SaveGuideData("guide13");
  GameDataManager::Instance().isCaseBackGame = false;
  // Confirms that the flag was stored; without this the later check that it is gone would pass on
  // nothing. The argument true reads the replay's flags although no replay is running.
  ASSERT_TRUE(GameDataManager::GetGuideData("guide13", true));
  WriteRecord("Mission1_Back", {{"Old", "1"}});

  // Restarting case 2 leaves them.
  Window_CaseBack::DelCaseBackData(2);
  // Clearing is tied to case 1, as the tutorial belongs to it.
  EXPECT_TRUE(GameDataManager::GetGuideData("guide13", true));

  Window_CaseBack* w = Open();
  w->Btn_ItemClick(0);
  w->Btn_GoMission();
  ASSERT_TRUE(Asking(w));
  w->Btn_ReGoMission();
  // Restarting opens a yes/no box first. The cast gives null if the window is missing, and the
  // assertion below stops the test before cw is used.
  auto* cw = dynamic_cast<Window_CW*>(WindowManager::Instance()->FindWindow(WindowName::Window_CW));
  ASSERT_TRUE(cw && cw->IsOpen);
  EXPECT_FALSE(Replaying()) << "nothing happens before the answer";
  cw->Btn_CWYes();
  EXPECT_TRUE(Replaying());
  // Both stores have to be emptied by the yes: the tutorial flag in memory and the old replay
  // record.
  EXPECT_FALSE(GameDataManager::GetGuideData("guide13", true));
  EXPECT_FALSE(GameDataManager::GetOperationData("Old"));
  // The file as the next start reads it.
  TextDictionary onDisk = SaveDictionaryFromJson(FileManager::ReadFile("Guide2"));
  EXPECT_EQ(onDisk.Find("guide13"), nullptr);
}

TEST_F(CaseReplayTest, AReplayWritesOnlyTheReplayFiles) {
  Finish(1);
  // The first play's saves of case 1.
  GameDataManager::InitMissinData(0);
  GameDataManager::SaveOperationData("FirstPlay", "1");
  GameDataManager::Instance().AddClue("C1002", true);
  GameDataManager::SaveWatchChatData("S6003");
  GameDataManager::SaveGuideData("guide13");
  GameDataManager::InitMissinData(11);
  // Two frames pass before the snapshot, so that a save of the first play written late is not
  // taken for one of the replay.
  Frames(2);
  const auto before = Folder();

  Window_CaseBack* w = Open();
  w->Btn_ItemClick(0);
  w->Btn_GoMission();
  ASSERT_TRUE(Replaying());
  EXPECT_FALSE(GameDataManager::GetOperationData("FirstPlay"))
      << "the replay starts on its own record";
  // What the replayed case does.
  GameDataManager::SaveOperationData("ReplayStep", "1");
  GameDataManager::Instance().AddClue("C1001", true);
  GameDataManager::SaveWatchChatData("S6005");
  GameDataManager::SaveGuideData("guide14");
  // Progress is set during the replay too; the comparison below then fails if this reaches a file
  // outside the replay's set.
  GameDataManager::set_LastMission(0);
  Frames(2);

  // Guide2 is added by hand because the replay's tutorial flags are not part of the case's own
  // file list.
  std::set<std::string> replayFiles{"Guide2"};
  for (const auto& f : Window_CaseBack::ReplayFiles(1)) replayFiles.insert(f);
  const auto after = Folder();
  for (const auto& [file, bytes] : after) {
    auto was = before.find(file);
    // Files with the same bytes as before are passed over. What remains is new or changed, and has
    // to belong to the replay.
    if (was != before.end() && was->second == bytes) continue;
    EXPECT_TRUE(replayFiles.count(file)) << file << " was written by the replay";
  }
  for (const auto& [file, bytes] : before)
    EXPECT_TRUE(after.count(file)) << file << " was deleted by the replay";
  // Shows that the replay did write something, so the checks above cannot pass merely because
  // nothing was saved.
  EXPECT_TRUE(after.count("Mission1_Back"));
}

TEST_F(CaseReplayTest, TheRatingButtonDoesNothingForARatedPlayerAndClosingClearsTheFlag) {
  GameDataManager::set_IsAppraise(true);
  Window_Appraise* w = Window_Appraise::OpenWindow();
  ASSERT_TRUE(w && w->IsOpen);
  // The list of opened links may already hold entries, so its length is compared rather than
  // expected to be zero.
  const size_t links = engine::Application::OpenedUrls().size();
  w->Btn_Appraise();
  EXPECT_FALSE(gm().isAppraiseing);
  EXPECT_EQ(engine::Application::OpenedUrls().size(), links);

  GameDataManager::set_IsAppraise(false);
  // The same window is used after the rated flag is lowered, which shows that the button reads the
  // flag at the click and not at opening.
  w->Btn_Appraise();
  EXPECT_TRUE(gm().isAppraiseing) << "the store page is being visited";
  w->Close();
  EXPECT_FALSE(gm().isAppraiseing);
}

TEST_F(CaseReplayTest, TheRatingWindowSpinsInAndSpacesItsTextByLanguage) {
  struct Row {
    int language;
    float spacing;
  };
  for (const Row& row : {Row{1, 1.6f}, Row{6, 1.6f}, Row{0, 1.1f}}) {
    GameDataManager::set_Language(row.language);
    Window_Appraise* w = Window_Appraise::OpenWindow();
    EXPECT_FLOAT_EQ(w->m_ContentText->lineSpacing, row.spacing) << row.language;
    // The scale is 0 right after opening. After 0.25 it is past 0.2 with the panel turned by more
    // than 10 degrees, and after 0.55 in all it has reached exactly 1.
    EXPECT_FLOAT_EQ(w->m_GroupTran->localScale().x, 0);
    Seconds(0.25);
    EXPECT_GT(w->m_GroupTran->localScale().x, 0.2f);
    EXPECT_GT(w->m_GroupTran->localEulerAngles().z, 10.f) << "it turns";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(w->m_GroupTran->localScale().x, 1);
    // Closing lets the next row open the window afresh, with its own language and the animation
    // back at scale 0.
    w->Close();
  }
}

}  // namespace
}  // namespace investigation_testing
