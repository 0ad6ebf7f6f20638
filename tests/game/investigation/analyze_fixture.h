#pragma once
// Case 1 being played with the investigation window at hand: clue rows
// made by the test, the window's tutorial already done, stamina and gold
// set, the game clock at a fixed second.
#include <memory>
#include <string>

#include "chat_fixture.h"
#include "game/investigation/analyze_item.h"
#include "game/investigation/analyze_panel.h"
#include "game/investigation/ask_item.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/quick_analy_pop.h"
#include "game/investigation/window_analyze.h"

namespace investigation_testing {

struct ClueRow {
  std::string id = "";
  int kind = 1;  // 1 analysis, 2 question
  int analyzeTime = 60;
  std::string analyzeHp = "5";
  std::string roleId = "";
  std::string chatId = "";
  std::string askHp = "3";
  std::string reasonId = "RS1001";
};

class AnalyzeTest : public ChatTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds the row to the clue table and grants it in the case.
  static std::shared_ptr<Clue> Grant(const ClueRow& row);
  static std::shared_ptr<Clue> ClueOf(const std::string& id);
  // The window open on the clue tab.
  static Window_Analyze* OpenClues();
  static AnalyzePanel* Panel();
  static AnalyzeItem* Item() { return Panel()->m_AnalyzeObj.get(); }
  static AskItem* Ask() { return Panel()->m_AskObj.get(); }
  static QuickAnalyPop* Pop();
  // Taps the list entry of that clue.
  static void Select(const std::string& id);
  // The clue ids in list order, as the entries show them.
  static std::vector<std::string> ListOrder();
  static std::string FloatingText();
  // The ad SDK reports a shown video on its own thread; its result runs on
  // the main thread the next frame.
  void VideoDone();
};

}  // namespace investigation_testing
