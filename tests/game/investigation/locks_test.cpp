// Lock puzzles in a case scene: the keypad, digit wheels and strips that
// wrap, pieces that turn, the sliding board's move order, the tile swap, and
// locks found solved at load.
#include <cmath>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/shell/mission_manager.h"
#include "lock_fixture.h"

namespace investigation_testing {
namespace {

// Plays each lock kind in a built case scene by tapping its triggers, then compares the
// component's state and what is drawn with the solved flags and clues that the game data holds. A
// solved flag lives under the key "Lock" plus the lock's name, and building the scene reads it, so
// a flag must be set or reset before Build() to count. Several locks decide on a tap but open only
// once the last movement ends, so checks sit on both sides of a Seconds() call. Where a test needs
// a lock that stays closed, it gives it a key the taps cannot reach.
bool Solved(const std::string& lock) {
  return GameDataManager::GetOperationData("Lock" + lock);
}
bool HasClue(const std::string& id) {
  return GameDataManager::Instance().GetMissionClue(id) != nullptr;
}
// Each case of a table starts from an unsolved scene without clues.
void Unsolve(const std::string& lock) {
  GameDataManager::SaveData("Lock" + lock, "0");
  GameDataManager::Instance().ClearMissionClues();
}

// The entry is judged when its fourth digit arrives: 1, 2, 3, 5 empties it, while 1, 2, 3 alone
// stays as "123". In the last row 4, 3, 2, 1 fills and clears the entry, so the next four digits
// are judged by themselves and open the lock.
TEST_F(LockTest, TheKeypadClearsAWrongEntryAndOpensOnItsCode) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool solved;
    const char* entry;
  };
  const Case cases[] = {
      {"last digit wrong", {1, 2, 3, 5}, false, ""},
      {"not yet complete", {1, 2, 3}, false, "123"},
      {"the code", {1, 2, 3, 4}, true, "1234"},
      {"a wrong entry, then the code", {4, 3, 2, 1, 1, 2, 3, 4}, true, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come before Build(). The row with the code leaves the keypad solved, and
    // the next build would otherwise load it solved and take no taps.
    Unsolve("Keypad");
    Build();
    // On the keypad the trigger index is the digit itself, so key 4 taps "T4".
    for (int k : c.keys) Trigger("Keypad", k);
    EXPECT_EQ(Get<LockTextSprClick>("Keypad")->Entry(), c.entry);
    EXPECT_EQ(Solved("Keypad"), c.solved);
    // Both clues come with the solve and neither comes earlier, so an unfinished or wrong entry
    // must leave the two missing.
    EXPECT_EQ(HasClue("C1001"), c.solved);
    EXPECT_EQ(HasClue("C1002"), c.solved);
    EXPECT_EQ(Lock("Keypad")->FindChild("Door")->activeSelf(), c.solved);
    // Long enough for both fades to finish. The flag, the clues and the door are checked before
    // this wait because they change with the deciding tap.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Alpha("Keypad/Cover"), c.solved ? 0 : 1);
    EXPECT_FLOAT_EQ(Alpha("Keypad/Opened"), c.solved ? 1 : 0);
  }
  // Solved: the keys no longer take taps, and no further entry is made.
  EXPECT_FALSE(Lock("Keypad")->FindChild("T1")->GetComponent<engine::Image>()->raycastTarget);
  // This relies on the last row of the table ending solved, so the scene built for it still holds
  // an open keypad. A row added at the end must be a solved one too.
  Trigger("Keypad", 1);
  EXPECT_EQ(Get<LockTextSprClick>("Keypad")->Entry(), "1234");
}

// Delete takes only the last digit: 1, 9 becomes "1", and tapping 2 makes "12" before Clear
// empties it. The code entered at the end opens the lock, which shows that deleting from an empty
// entry leaves nothing behind.
TEST_F(LockTest, TheKeypadDeleteAndClearEditTheEntry) {
  Build();
  auto* keypad = Get<LockTextSprClick>("Keypad");
  Trigger("Keypad", 1);
  Trigger("Keypad", 9);
  keypad->Btn_Delete();
  EXPECT_EQ(keypad->Entry(), "1");
  Trigger("Keypad", 2);
  keypad->Btn_Clear();
  keypad->Btn_Delete();  // nothing left to delete
  EXPECT_EQ(keypad->Entry(), "");
  for (int k : {1, 2, 3, 4}) Trigger("Keypad", k);
  EXPECT_TRUE(Solved("Keypad"));
}

// The digit shown is the number of taps modulo the wheel's size: 11 taps on ten digits give 1, and
// 4 taps on three digits give 1. A size of 0 counts as ten, so 12 taps give 2.
TEST_F(LockTest, DigitWheelsWrapAtTheirMaximum) {
  struct Case {
    const char* name;
    int maxKey;
    int taps;
    const char* shown;
  };
  const Case cases[] = {
      {"ten digits, nine taps", 10, 9, "9"},           {"ten digits, ten taps", 10, 10, "0"},
      {"ten digits, eleven taps", 10, 11, "1"},        {"three digits, four taps", 3, 4, "1"},
      {"a wheel of no digits counts ten", 0, 12, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unsolve("Wheels");
    Build();
    auto* wheels = Get<LockTextBase>("Wheels");
    // Set after Build() with no new Init(), so the wheel has to use the size as it stands at the
    // time of the tap.
    wheels->m_MaxKey = c.maxKey;
    wheels->m_Key = {7, 7, 7};  // out of reach: never opens
    for (int i = 0; i < c.taps; ++i) Trigger("Wheels", 1);
    EXPECT_EQ(Lock("Wheels")->FindChild("D1")->GetComponent<engine::Text>()->text(), c.shown);
    // Only the middle wheel is tapped. The zeros on both sides show that a tap does not carry over
    // into a neighbour, even when the wheel wraps.
    EXPECT_EQ(wheels->m_MyKey, (std::vector<int>{0, std::stoi(c.shown), 0}));
  }
}

TEST_F(LockTest, WheelsOpenOnTheKeyAndIgnoreTriggersBeyondIt) {
  Build();
  auto* wheels = Get<LockTextBase>("Wheels");
  wheels->m_Key = {1, 0};  // the third trigger has no digit now
  // Init() makes the player's digits anew to match the key's length. After Build() there were
  // three of them, and the check below expects two.
  wheels->Init({});
  Trigger("Wheels", 2);
  EXPECT_EQ(wheels->m_MyKey, (std::vector<int>{0, 0})) << "an all-zero start is not solved";
  EXPECT_FALSE(Solved("Wheels"));
  // One tap turns {0, 0} into {1, 0}, which is the whole key now that the third place is gone.
  Trigger("Wheels", 0);
  EXPECT_TRUE(Solved("Wheels"));
}

// Against the key [1, 0, 2] the digits go {1, 0, 0}, {1, 0, 1}, {1, 0, 2}. The middle wheel is
// right from the start and needs no tap.
TEST_F(LockTest, ThreeDigitWheelsNeedEveryPlace) {
  Build();
  Trigger("Wheels", 0);
  EXPECT_FALSE(Solved("Wheels"));
  Trigger("Wheels", 2);
  EXPECT_FALSE(Solved("Wheels"));
  Trigger("Wheels", 2);
  EXPECT_TRUE(Solved("Wheels"));
}

TEST_F(LockTest, StripsRollAndOpenWhenTheLastRollEnds) {
  Paragraph("SS2032", {"C5001_2"});
  Build();
  auto strip = [this](int i) {
    return Lock("Strips")
        ->FindChild("W" + std::to_string(i) + "/S" + std::to_string(i))
        ->GetComponent<engine::RectTransform>();
  };
  Trigger("Strips", 0);
  Trigger("Strips", 1);
  // Lets both rolls finish, so that the next tap starts from strips at rest, each one step of 40
  // up.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(strip(0)->anchoredPosition().y, 40);
  EXPECT_FLOAT_EQ(strip(1)->anchoredPosition().y, 40);
  Trigger("Strips", 1);  // the key: decided now, opened after the roll
  EXPECT_FALSE(Solved("Strips"));
  Trigger("Strips", 1);  // during the roll: ignored
  Trigger("Strips", 0);
  // Had the two taps during the roll counted, this would read {2, 3}. Once the key is reached the
  // digits are frozen, although the lock is not yet marked solved.
  EXPECT_EQ(Get<LockSliderText>("Strips")->m_MyKey, (std::vector<int>{1, 2}));
  Seconds(0.2);
  EXPECT_TRUE(Solved("Strips"));
  EXPECT_FLOAT_EQ(strip(1)->anchoredPosition().y, 80);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "SS2032");
}

TEST_F(LockTest, QuickTapsLeaveTheStripAtItsDigit) {
  Build();
  auto* strips = Get<LockSliderText>("Strips");
  // Strip 1 does pass 7 on its way round, but strip 0 is never tapped and stays at 0, so the pair
  // cannot match at any moment.
  strips->m_Key = {7, 7};  // out of reach of these taps
  strips->Init({});
  // No time passes between these taps, so each one arrives while the roll before it is unfinished.
  // 13 taps on ten digits end at 3.
  for (int i = 0; i < 13; ++i) Trigger("Strips", 1);  // once round and on to 3
  Seconds(0.3);
  EXPECT_EQ(strips->m_MyKey[1], 3);
  // Digit 3 times the step of 40. A roll that started from a half-finished position would end off
  // this mark.
  EXPECT_FLOAT_EQ(Lock("Strips")
                      ->FindChild("W1/S1")
                      ->GetComponent<engine::RectTransform>()
                      ->anchoredPosition()
                      .y,
                  120);
}

TEST_F(LockTest, TheClueStripGivesItsClueAtOnceAndOpensWithoutADialogue) {
  Build();
  // The key is [1], so a single tap decides the lock.
  Trigger("ClueStrips", 0);
  EXPECT_TRUE(HasClue("C1001"));
  // Taking the clue also leaves its own operation flag, under "GetClue" plus the clue's id, apart
  // from the lock's solved flag.
  EXPECT_TRUE(GameDataManager::GetOperationData("GetClueC1001"));
  EXPECT_FALSE(Solved("ClueStrips")) << "opens when the roll ends";
  Seconds(0.2);
  EXPECT_TRUE(Solved("ClueStrips"));
  EXPECT_FALSE(ChatOpen());
}

// The key is [90, 45] and a tap adds 45. The eight taps on piece 1 pass 45 on the way, but piece 0
// is still at 0, so nothing opens. The callback runs on the deciding tap, while the solved flag
// follows when that turn has been played.
TEST_F(LockTest, PiecesTurnByTheirStepAndOpenOnceAtTheKeyAngles) {
  Build();
  auto* dial = Get<LockRotateSprite>("Dial");
  int completeCalls = 0;
  dial->OnCompleteCall = [&] { ++completeCalls; };
  // 8 steps of 45 make a full turn back to 0.
  for (int i = 0; i < 8; ++i) Trigger("Dial", 1);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(dial->m_MyKey[1], 0);
  // Quick taps: the piece ends where its angle says, not at an earlier step.
  EXPECT_NEAR(std::fmod(Lock("Dial")->FindChild("T1")->transform()->rotationZ() + 360, 360), 0,
              0.01);
  // Piece 1 goes to 45 and piece 0 to 45, one step short of its 90.
  Trigger("Dial", 1);
  Trigger("Dial", 0);
  Seconds(0.2);
  EXPECT_FALSE(Solved("Dial"));
  Trigger("Dial", 0);  // 90, 45: decided
  EXPECT_EQ(completeCalls, 1);
  Trigger("Dial", 0);  // ignored while the last turn plays
  // Would be 135 if the tap during the last turn had counted.
  EXPECT_FLOAT_EQ(dial->m_MyKey[0], 90);
  EXPECT_FALSE(Solved("Dial"));
  Seconds(0.2);
  EXPECT_TRUE(Solved("Dial"));
  EXPECT_FLOAT_EQ(Lock("Dial")->FindChild("T0")->transform()->rotationZ(), 90);
  // Still one call: the end of the turn sets the flag without running the callback again.
  EXPECT_EQ(completeCalls, 1);
}

// The move order from the middle cell (4) of a 3 x 3 board: the first empty
// cell of right, left, up, up-left, up-right, down, down-left, down-right.
TEST_F(LockTest, ABoardPieceMovesToTheFirstEmptyNeighbourInOrder) {
  struct Case {
    const char* name;
    std::vector<int> board;
    int tapped;
    int target;  // -1: stays
  };
  // 9 marks the tapped piece's own number; 5 other pieces, -1 walls.
  const Case cases[] = {
      {"all free: right", {0, 0, 0, 0, 9, 0, 0, 0, 0}, 4, 5},
      {"right taken: left", {0, 0, 0, 0, 9, 5, 0, 0, 0}, 4, 3},
      {"right, left taken: up", {0, 0, 0, 5, 9, 5, 0, 0, 0}, 4, 1},
      {"right, left, up taken: up-left", {0, 5, 0, 5, 9, 5, 0, 0, 0}, 4, 0},
      {"then up-right", {5, 5, 0, 5, 9, 5, 0, 0, 0}, 4, 2},
      {"then down", {5, 5, 5, 5, 9, 5, 0, 0, 0}, 4, 7},
      {"then down-left", {5, 5, 5, 5, 9, 5, 0, 5, 0}, 4, 6},
      {"then down-right", {5, 5, 5, 5, 9, 5, 5, 5, 0}, 4, 8},
      {"walls are never targets", {-1, -1, -1, -1, 9, -1, 0, -1, -1}, 4, 6},
      {"boxed in", {5, 5, 5, 5, 9, 5, 5, 5, 5}, 4, -1},
      // The edge columns do not reach round into the next row.
      {"left column: up before the row above's end", {5, 0, 0, 9, 5, 0, 0, 0, 0}, 3, 1},
      {"left column boxed", {5, 5, 0, 9, 5, 0, 5, 5, 0}, 3, -1},
      {"right column: left, then up", {0, 0, 0, 0, 5, 9, 0, 0, 0}, 5, 2},
      {"right column boxed", {0, 5, 5, 0, 5, 9, 0, 5, 5}, 5, -1},
      {"top row has no up", {9, 5, 0, 0, 5, 0, 0, 0, 0}, 0, 3},
      {"bottom row has no down", {0, 0, 0, 0, 5, 5, 5, 9, 5}, 7, 3},
      {"a tap on an empty cell", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, -1},
      {"a tap on a wall", {0, 0, 0, 0, -1, 0, 0, 0, 0}, 4, -1},
  };
  // Cell i lies in row i / 3 and column i % 3. From cell 3, index 2 is one less but sits at the
  // far end of the row above, so it is no left neighbour. With 4 and 0 taken the piece goes
  // up-right to cell 1, although cell 2 is free as well.
  Build();
  auto* board = Get<LockChessMoveBase>("Board");
  // The tapped piece carries the number 9, and piece n is drawn by entry n - 1, so the list has to
  // reach nine entries.
  board->m_MoveTrans.resize(9);
  // No row of the table holds nine sevens, so no move solves the board and the taps keep working
  // from row to row.
  board->m_Key.assign(9, 7);  // never reached
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole board is replaced for each row, so no row depends on the move made in the one
    // before and one Build() serves them all.
    board->m_MyKey = c.board;
    const int piece = c.board[c.tapped];
    Trigger("Board", c.tapped);
    std::vector<int> expected = c.board;
    // A move changes exactly two cells: the piece's number goes to the target and a 0 stays where
    // it was. With target -1 the expected board is the starting one, which covers taps on walls
    // and empty cells too.
    if (c.target >= 0) {
      expected[c.target] = piece;
      expected[c.tapped] = 0;
    }
    EXPECT_EQ(board->m_MyKey, expected);
  }
  EXPECT_FALSE(Solved("Board"));
}

TEST_F(LockTest, TheBoardSlidesItsPieceToTheCellAndOpensOnTheKeyBoard) {
  Build();
  Trigger("Board", 5);  // empty: nothing
  Trigger("Board", 2);  // wall: nothing
  Trigger("Board", 8);  // piece 3, right column: left (7) comes before up (5)
  Seconds(0.2);
  auto* piece = Lock("Board")->FindChild("P2")->GetComponent<engine::RectTransform>();
  // Cell 7: row 2, column 1.
  EXPECT_FLOAT_EQ(piece->anchoredPosition().x, 0);
  // The middle row lies at y 0 and rows are 100 apart, with y growing upwards, so row 2 is at
  // -100.
  EXPECT_FLOAT_EQ(piece->anchoredPosition().y, -100);
  EXPECT_TRUE(Solved("Board"));
  // Cell 8 was emptied by the move and is the first choice from cell 7, so a tap that still
  // counted would move piece 3 back there.
  Trigger("Board", 7);
  EXPECT_EQ(Get<LockChessMoveBase>("Board")->m_MyKey[7], 3) << "solved: taps are ignored";
}

TEST_F(LockTest, TappingTheSelectedTileAgainLeavesTheBoardAndDropsTheSelection) {
  Build();
  auto* tiles = Get<SwapOperationPop>("Tiles");
  auto tile = [this](int k) { return Get<SwapItem>("Tiles/Tile" + std::to_string(k)); };
  // The first tap only selects the tile and shows its mark. A swap needs a second, different tile.
  tile(0)->Btn_ClickImage();
  EXPECT_EQ(tiles->m_SelItem.get(), tile(0));
  EXPECT_FLOAT_EQ(Alpha("Tiles/Tile0/Sel"), 1);
  tile(0)->Btn_ClickImage();
  EXPECT_EQ(tiles->m_SelItem.get(), nullptr);
  EXPECT_FLOAT_EQ(Alpha("Tiles/Tile0/Sel"), 0);
  // Tile 0 starts in slot 1, and taking the selection back must leave it there.
  EXPECT_EQ(tile(0)->m_PosIndex, 1);
  EXPECT_FALSE(Solved("Tiles"));
}

TEST_F(LockTest, SwappingTheTilesIntoTheirSlotsOpensThePictureOnce) {
  Paragraph("S8014", {"C5001_2"});
  Build();
  auto tile = [this](int k) { return Get<SwapItem>("Tiles/Tile" + std::to_string(k)); };
  auto x = [this](int k) {
    return Lock("Tiles")
        ->FindChild("Tile" + std::to_string(k))
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition()
        .x;
  };
  // The slots of tiles 0, 1, 2 start as 1, 0, 2. Swapping 2 with 0 gives 2, 0, 1, swapping 1 with
  // 2 gives 2, 1, 0, and swapping 0 with 2 gives 0, 1, 2, which solves it.
  tile(2)->Btn_ClickImage();
  tile(0)->Btn_ClickImage();  // 2 and 0 swap: still wrong
  // Slot 2 times the 100 between slots. It is read with no wait after the tap, so a swap places
  // the tiles at once.
  EXPECT_FLOAT_EQ(x(0), 200);
  EXPECT_FLOAT_EQ(x(2), 100);
  EXPECT_FALSE(Solved("Tiles"));
  EXPECT_FLOAT_EQ(Alpha("Tiles/Tile2/Sel"), 0);
  tile(1)->Btn_ClickImage();
  tile(2)->Btn_ClickImage();  // tile 1 in its slot; 0 and 2 in each other's
  EXPECT_FALSE(Solved("Tiles"));
  tile(0)->Btn_ClickImage();
  tile(2)->Btn_ClickImage();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(tile(k)->m_PosIndex, k);
  EXPECT_TRUE(Solved("Tiles"));
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S8014");
  tile(0)->Btn_ClickImage();
  EXPECT_EQ(Get<SwapOperationPop>("Tiles")->m_SelItem.get(), nullptr) << "solved: taps do nothing";
}

// Every kind found solved at load shows its answer with no trigger wired and
// no dialogue.
TEST_F(LockTest, ALockSolvedAtLoadIsShownSolvedWithNoTriggerWired) {
  const char* kinds[] = {"Keypad", "Wheels", "Strips", "ClueStrips", "Dial", "Board", "Tiles"};
  // The flags are written before the build because a lock looks at its own while it is being
  // initialised.
  for (const char* k : kinds) GameDataManager::SaveOperationData(std::string("Lock") + k, "1");
  Build();
  for (const char* k : kinds) {
    SCOPED_TRACE(k);
    auto* lock = Get<LockBase>(k);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->WiredTriggerCount(), 0);
    for (auto& t : lock->m_Triggers) {
      EXPECT_FALSE(t->raycastTarget);
      // Checked on each button as well as through the lock's own count, so a listener that the
      // lock did not count would still show up.
      EXPECT_EQ(t->gameObject()->GetComponent<engine::Button>()->onClick.listenerCount(), 0);
    }
    // Read without waiting for a fade: a lock loaded as solved shows its end state directly.
    EXPECT_FLOAT_EQ(Alpha(std::string(k) + "/Cover"), 0);
    EXPECT_FLOAT_EQ(Alpha(std::string(k) + "/Opened"), 1);
    EXPECT_TRUE(Lock(k)->FindChild("Door")->activeSelf());
  }
  EXPECT_EQ(Get<LockTextSprClick>("Keypad")->Entry(), "1234");
  EXPECT_EQ(Lock("Wheels")->FindChild("D2")->GetComponent<engine::Text>()->text(), "2");
  // The second strip's answer is 2, so it stands at 2 times 40.
  EXPECT_FLOAT_EQ(Lock("Strips")
                      ->FindChild("W1/S1")
                      ->GetComponent<engine::RectTransform>()
                      ->anchoredPosition()
                      .y,
                  80);
  EXPECT_FLOAT_EQ(Lock("Dial")->FindChild("T0")->transform()->rotationZ(), 90);
  EXPECT_FLOAT_EQ(Lock("Tiles")
                      ->FindChild("Tile0")
                      ->GetComponent<engine::RectTransform>()
                      ->anchoredPosition()
                      .x,
                  0);
  // The board's pieces stand on the key board's cells: piece 3 on cell 7.
  auto* piece3 = Lock("Board")->FindChild("P2")->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(piece3->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(piece3->anchoredPosition().y, -100);
  auto* piece2 = Lock("Board")->FindChild("P1")->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(piece2->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(piece2->anchoredPosition().y, 100);
  // Gives a dialogue that would start with a delay the time to appear before its absence is
  // checked.
  Seconds(0.5);
  EXPECT_FALSE(ChatOpen());
  // Taps reach nothing.
  Trigger("Keypad", 5);
  EXPECT_EQ(Get<LockTextSprClick>("Keypad")->Entry(), "1234");
}

// Build() has already initialised the wheels, so this is a second Init(). If the listeners of the
// first stayed wired, one tap would turn the wheel twice and the digit would be 2.
TEST_F(LockTest, ALockSetUpAgainDoesNotCountTapsTwice) {
  Build();
  auto* wheels = Get<LockTextBase>("Wheels");
  wheels->Init({});
  Trigger("Wheels", 0);
  EXPECT_EQ(wheels->m_MyKey[0], 1);
}

TEST_F(LockTest, ALockThatClosesOnSolvingClosesItsPopUpAFrameLater) {
  Build();
  auto* keypad = Get<LockTextSprClick>("Keypad");
  keypad->m_CompleteClose = true;
  engine::GameObject* pop = keypad->gameObject();  // moves to the pop-up layer
  MissionManager::Instance()->OpenPop(keypad);
  ASSERT_TRUE(pop->activeSelf());
  // Pressed through the object kept above, since Trigger() looks a lock up by name below the
  // scene's root.
  for (int k : {1, 2, 3, 4}) Press(pop, "T" + std::to_string(k));
  // The solving tap itself must not close the pop-up. It stays open for the rest of that frame and
  // is gone after the next ones.
  EXPECT_TRUE(pop->activeSelf());
  Frames(2);
  EXPECT_FALSE(pop->activeSelf());
}

}  // namespace
}  // namespace investigation_testing
