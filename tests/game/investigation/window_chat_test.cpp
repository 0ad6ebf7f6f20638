// The dialogue window: taps and the typewriter, the watched records, the
// case-8 wording, speakers and sides, prefixes and replacements, and a
// paragraph started from the end of another.
#include "chat_fixture.h"
#include "engine/text.h"
#include "engine/text_tweener.h"
#include "game/investigation/game_factory.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/chat_role.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

class WindowChatTest : public ChatTest {
 protected:
  static std::string Line(const std::string& id) { return LanguageManager::GetText(id); }
  // The typewriter spends 0.05 seconds a character, counted in code points: 20 characters take 1
  // second however many bytes they fill.
  static double TypingSeconds(const std::string& text) {
    return 0.05 * static_cast<double>(engine::SplitCodePoints(text).size());
  }
  static std::string LeftRole() { return Chat()->m_LeftChatRole->m_RoleId; }
  static std::string RightRole() { return Chat()->m_RightChatRole->m_RoleId; }
  static std::string Plate(int side) { return Chat()->m_ChNameTexts[side]->text(); }
};

TEST_F(WindowChatTest, AOneLineParagraphTypesThenEndsOnTheSecondTap) {
  Paragraph("S9001", {"C5001_1"});
  std::vector<std::string> ended;
  ASSERT_NE(GameFactory::StartChat(
                "S9001", [&](const std::string& id) { ended.push_back(id); }, true),
            nullptr);
  const std::string full = Line("C5001_1");
  // In 0.2 seconds about 4 characters come out, so a line of more than 10 is sure to be unfinished
  // at the first check.
  ASSERT_GT(engine::SplitCodePoints(full).size(), 10u);
  Seconds(0.2);
  EXPECT_LT(Chat()->ShownTextForTests().size(), full.size());  // still typing
  EXPECT_TRUE(Chat()->m_IsTypeWord);

  Tap();  // completes the line, nothing else
  EXPECT_EQ(Chat()->ShownTextForTests(), full);
  EXPECT_TRUE(ChatOpen());
  EXPECT_TRUE(ended.empty());

  Tap();  // the last line was shown: the paragraph ends
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(ended, (std::vector<std::string>{"S9001"}));
  Tap();  // a tap after the end does nothing
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(WindowChatTest, TheTypewriterTakesItsTimePerCharacterAndTheNextTapShowsTheNextLine) {
  Paragraph("S9002", {"C5001_1", "C5001_2"});
  GameFactory::StartChat("S9002", nullptr, true);
  const std::string first = Line("C5001_1");
  // Stops about two characters short of the end; the 0.2 seconds below then go 0.1 past it, so
  // frame rounding does not decide the result.
  Seconds(TypingSeconds(first) - 0.1);
  EXPECT_TRUE(Chat()->m_IsTypeWord);
  Seconds(0.2);
  EXPECT_FALSE(Chat()->m_IsTypeWord);
  EXPECT_EQ(Chat()->ShownTextForTests(), first);

  Tap();  // typing was over: the next line starts from nothing
  EXPECT_TRUE(Chat()->m_IsTypeWord);
  // m_NowIndex runs one ahead of the line's position: it is 2 while the second line, at position
  // 1, is typing.
  EXPECT_EQ(Chat()->m_NowIndex, 2);
  Seconds(TypingSeconds(Line("C5001_2")) + 0.05);
  EXPECT_EQ(Chat()->ShownTextForTests(), Line("C5001_2"));
  Tap();
  EXPECT_FALSE(ChatOpen());
}

// A saved paragraph leaves two records: "Pre" plus the id at the start, the plain id at the end.
// An unsaved one leaves neither.
TEST_F(WindowChatTest, TheSavingFlagDecidesBothRecords) {
  struct Case {
    bool isSave;
    bool recorded;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    const std::string id = c.isSave ? "S9010" : "S9011";
    Paragraph(id, {"C5001_1"});
    GameFactory::StartChat(id, nullptr, c.isSave);
    EXPECT_EQ(Watched("Pre" + id), c.recorded) << id;
    EXPECT_FALSE(Watched(id)) << "not before the end: " << id;
    TapToEnd();
    EXPECT_EQ(Watched(id), c.recorded) << id;
    EXPECT_EQ(Watched("Pre" + id), c.recorded) << id;
  }
}

// The wording is found by adding "1" to the id: S6062 gives S60621 in mission 7, S6063 falls back
// to itself because S60631 is erased, and mission 0 keeps the generic lines.
TEST_F(WindowChatTest, CaseEightPlaysItsOwnWordingUnderTheGenericId) {
  Paragraph("S6062", {"C5001_1"});
  Paragraph("S60621", {"C6003_2", "C5001_2"});
  Paragraph("S6063", {"C5001_1"});
  GameDataManager::m_ChatParagraphDic.erase("S60631");  // no case-8 wording of its own
  struct Case {
    int mission;
    std::string id;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {7, "S6062", {"C6003_2", "C5001_2"}},
      {7, "S6063", {"C5001_1"}},
      {0, "S6062", {"C5001_1"}},
  };
  for (const Case& c : cases) {
    GameDataManager::ClearSayChatData();
    GameDataManager::set_LastMission(c.mission);
    std::string ended;
    GameFactory::StartChat(
        c.id, [&](const std::string& id) { ended = id; }, true);
    EXPECT_EQ(Chat()->m_TextsId, c.lines) << c.mission << " " << c.id;
    TapToEnd();
    EXPECT_EQ(ended, c.id);
    EXPECT_TRUE(Watched(c.id));
    EXPECT_FALSE(Watched(c.id + "1"));
  }
}

// The order matters: were the window closed after the callback, the close would shut the paragraph
// the callback has just started.
TEST_F(WindowChatTest, AnUnknownParagraphClosesTheWindowBeforeItsCallbackRunsTheNext) {
  Paragraph("S9020", {"C5001_1"});
  GameFactory::StartChat("S9020", nullptr, true);  // a paragraph running
  Window_Chat* next = nullptr;
  std::string called;
  Window_Chat* started = GameFactory::StartChat(
      "S9999",
      [&](const std::string& id) {
        called = id;
        next = GameFactory::StartChat("S9020", nullptr, false);
      },
      true);
  // The return value speaks for S9999, not for the paragraph now playing: it is null although the
  // window is open again.
  EXPECT_EQ(started, nullptr);
  EXPECT_EQ(called, "S9999");
  EXPECT_FALSE(Watched("S9999"));
  EXPECT_FALSE(Watched("PreS9999"));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(ChatOpen()) << "the next paragraph is playing";
  EXPECT_EQ(Chat()->m_ParagraphId, "S9020");
  // An empty list counts as unknown.
  Paragraph("S9021", {});
  EXPECT_EQ(GameFactory::StartChat("S9021", nullptr, true), nullptr);
  EXPECT_FALSE(ChatOpen());
}

// Second-lead mode, the paragraph's id and the speaker decide the side together. S6012 is a listed
// paragraph and S9030 is not, so in that mode R1001's line goes to Role1002 on the right in the
// one and stays with R1001 on the left in the other.
TEST_F(WindowChatTest, SpeakersTakeTheirSideAndTheSecondLeadSpeaksTheDetectivesLines) {
  struct Case {
    const char* what;
    bool secondLead;
    int mission;
    std::string paragraph;
    std::string speaker;  // empty: a narrator line
    std::string left, right;
  };
  const Case cases[] = {
      {"the detective on the right", false, 0, "S9030", "Role1001", "", "Role1001"},
      {"a suspect on the left", false, 0, "S9030", "R1001", "R1001", ""},
      {"the second lead is a suspect in normal mode", false, 0, "S9030", "Role1002", "Role1002",
       ""},
      {"listed line, second lead speaks it", true, 0, "S6012", "R1001", "", "Role1002"},
      {"listed line of the narrator stays the narrator's", true, 0, "S6012", "", "", ""},
      {"unlisted line keeps its speaker", true, 0, "S9030", "R1001", "R1001", ""},
      {"the detective is on the left in second-lead mode", true, 0, "S9030", "Role1001", "Role1001",
       ""},
      {"case 4 shows the second lead's own portrait", true, 3, "S6012", "R1001", "", "Role1031"},
  };
  for (const Case& c : cases) {
    GameDataManager::Instance().IsRole2Main = c.secondLead;
    // Counted from 0: mission 3 is case 4, where the same substitution gives Role1031 instead of
    // Role1002.
    GameDataManager::set_LastMission(c.mission);
    Paragraph(c.paragraph, {"C6003_2"});
    // Without a speaker entry the line belongs to the narrator; the erase also removes what an
    // earlier row set for this line.
    if (c.speaker.empty())
      GameDataManager::m_ChatManDic.erase("C6003_2");
    else
      Speaker("C6003_2", c.speaker);
    GameFactory::StartChat(c.paragraph, nullptr, false);
    EXPECT_EQ(LeftRole(), c.left) << c.what;
    EXPECT_EQ(RightRole(), c.right) << c.what;
    // The right portrait survives the end of a paragraph, so the narrator row starts with Role1002
    // still there and has to clear it.
    TapToEnd();
  }
}

TEST_F(WindowChatTest, TheNamePlateShowsTheSpeakersNameOnItsSideAndNarratorsHaveNone) {
  Speaker("C6003_1", "R1001");
  // Speaker "0" is a second way to mark a narrator, beside having no entry at all.
  Speaker("C6003_2", "0");
  Paragraph("S9040", {"C6003_1", "C6003_2"});
  GameFactory::StartChat("S9040", nullptr, false);
  const std::string name =
      LanguageManager::GetText(GameDataManager::Instance().GetRoleNameByID("R1001"));
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(Plate(0), name);
  EXPECT_EQ(Plate(1), "");
  Seconds(0.3);
  EXPECT_GT(Chat()->m_ChNameBgTrans[0]->sizeDelta().x, 60);  // fitted to the name
  EXPECT_EQ(Chat()->m_ChNameTexts[1]->color().r, 0.2f);      // the silent side is dark
  Tap();
  Tap();
  EXPECT_EQ(Plate(0), "");  // "0" is a narrator
  EXPECT_EQ(Chat()->m_ChNameBgTrans[0]->sizeDelta().x, 0);
  TapToEnd();
  EXPECT_EQ(Plate(0), "");

  Paragraph("S9041", {"C6003_1"});
  GameFactory::StartChat("S9041", nullptr, false);
  Seconds(0.3);
  TapToEnd();
  EXPECT_EQ(Chat()->m_ChNameBgTrans[0]->sizeDelta(), engine::Vector2(0, 50))
      << "the end keeps the plate's height";
}

TEST_F(WindowChatTest, APrefixLastsOneParagraphAndReplacementsLastUntilReplaced) {
  Paragraph("S9050", {"C5001_1"});
  auto* chat = Window_Chat::OpenWindow();
  ASSERT_NE(chat, nullptr);
  // The explicit std::string selects the prefix form; a ReplaceDic in the same place, below,
  // selects the replacing one.
  chat->StartChat(std::string("[A] "), "S9050", nullptr);
  Tap();
  EXPECT_EQ(chat->ShownTextForTests(), "[A] " + Line("C5001_1"));
  EXPECT_TRUE(Watched("PreS9050")) << "the prefix form saves";
  TapToEnd();

  const std::string word = engine::SplitCodePoints(Line("C5001_1"))[0];
  // The pairs chain: the word becomes <X>, and <X> then becomes #. Run the other way round they
  // would leave <X> in the text.
  Window_Chat::OpenWindow()->StartChat(Window_Chat::ReplaceDic{{word, "<X>"}, {"<X>", "#"}},
                                       "S9050", nullptr);
  Tap();
  const std::string replaced = chat->ShownTextForTests();
  EXPECT_EQ(replaced.find(word), std::string::npos);
  EXPECT_EQ(replaced.find("<X>"), std::string::npos) << "replaced in the map's order";
  EXPECT_EQ(replaced.rfind("#", 0), 0u);
  TapToEnd();

  // This start passes no map and the text is still replaced, so the map is kept by the window, not
  // by the paragraph.
  GameFactory::StartChat("S9050", nullptr, false);  // no prefix, the same replacements
  Tap();
  EXPECT_EQ(chat->ShownTextForTests(), replaced);
  TapToEnd();
}

TEST_F(WindowChatTest, AParagraphStartedFromTheEndOfAnotherPlaysInTheSameWindow) {
  Speaker("C6003_1", "Role1001");
  Speaker("C6003_2", "R1001");
  Paragraph("S9060", {"C6003_1"});
  Paragraph("S9061", {"C6003_1", "C6003_2"});
  std::vector<std::string> order;
  std::vector<std::string> lines;
  // The callback starts S9061 while S9060 is still ending, so the ending must not clear away what
  // the new paragraph has set.
  Window_Chat* first = GameFactory::StartChat(
      "S9060",
      [&](const std::string& id) {
        order.push_back(id);
        GameFactory::StartChat(
            "S9061", [&](const std::string& id2) { order.push_back(id2); }, true);
        // Set after StartChat, since a start drops the follower; by then the first line has begun,
        // so just C6003_2 is reported.
        Chat()->OnContextCall = [&](const std::string& line) { lines.push_back(line); };
      },
      true);
  // Added beside the callback given to StartChat, and still called for S9060 though that callback
  // has already begun S9061. It is not carried over: the last entry of order is S9061, not "also
  // S9061".
  first->SetFinishCallBack([&](const std::string& id) { order.push_back("also " + id); });
  EXPECT_EQ(RightRole(), "Role1001");
  TapToEnd();
  EXPECT_EQ(order, (std::vector<std::string>{"S9060", "also S9060"}));
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat(), first);
  EXPECT_EQ(RightRole(), "Role1001");
  Tap();
  Tap();  // a left line after the first only greys the right slot
  EXPECT_EQ(RightRole(), "Role1001");
  EXPECT_EQ(LeftRole(), "R1001");
  EXPECT_EQ(lines, (std::vector<std::string>{"C6003_2"}));
  TapToEnd();
  EXPECT_EQ(order.back(), "S9061");
  EXPECT_EQ(RightRole(), "Role1001") << "the end leaves the right slot";

  Paragraph("S9062", {"C6003_2"});
  GameFactory::StartChat("S9062", nullptr, false);
  EXPECT_EQ(RightRole(), "") << "a paragraph opening on the left clears the right slot";
  // S9062 plays C6003_2 as well, so a follower still attached would make this 2.
  EXPECT_TRUE(lines.size() == 1u) << "starting a paragraph drops the line follower";
  TapToEnd();
  EXPECT_EQ(LeftRole(), "") << "the end clears the left slot";
}

TEST_F(WindowChatTest, ALineWithAShakeCodeShakesTheScreen) {
  // Plays one line and samples the root's x offset for 20 frames; one frame off 0 is enough, as a
  // shake can pass through 0 on its way. The last second lets it die down before another line is
  // tried.
  auto shakenWithin = [this](const std::string& line) {
    Paragraph("S9080", {line});
    GameFactory::StartChat("S9080", nullptr, false);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
      Frames(1);
      moved = moved || root().m_RegionResolutionTran->anchoredPosition().x != 0;
    }
    TapToEnd();
    Seconds(1);
    return moved;
  };
  ASSERT_FALSE(LanguageManager::Instance().GetChatShakeType("C6003_1").empty());
  ASSERT_TRUE(LanguageManager::Instance().GetChatShakeType("C6003_2").empty());
  EXPECT_FALSE(shakenWithin("C6003_2"));
  EXPECT_TRUE(shakenWithin("C6003_1"));
}

TEST_F(WindowChatTest, StartingAParagraphOverARunningOneSkipsTheFirstOnesEndRules) {
  Paragraph("S9070", {"C5001_1", "C5001_2"}, "", "", "C1001");
  Paragraph("S9071", {"C5001_2"});
  int firstEnded = 0;
  GameFactory::StartChat(
      "S9070", [&](const std::string&) { ++firstEnded; }, true);
  GameFactory::StartChat("S9071", nullptr, true);
  // At 0.05 seconds a character, 0.125 seconds yields 2; a typewriter left over from S9070 and
  // writing into the same text would upset the count.
  Seconds(0.125);
  EXPECT_EQ(engine::SplitCodePoints(Chat()->ShownTextForTests()).size(), 2u)
      << "the old typewriter no longer writes";
  // S9071 now runs to its own end; the callback, the clue C1001 and the watched record of S9070
  // belong to an end that never came.
  TapToEnd();
  EXPECT_EQ(firstEnded, 0);
  EXPECT_EQ(GameDataManager::Instance().GetMissionClue("C1001"), nullptr);
  EXPECT_FALSE(Watched("S9070"));
}

}  // namespace
}  // namespace investigation_testing
