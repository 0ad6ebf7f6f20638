#pragma once
// Case 1 open on the booted game, with paragraphs and speakers made by the
// test, and taps on the dialogue and the reveal pop-up.
#include <string>
#include <vector>

#include "game/investigation/window_chat.h"
#include "game/state/game_data_manager.h"
#include "screen_fixture.h"

namespace investigation_testing {

class ChatTest : public shell_testing::ScreenTest {
 protected:
  void SetUp() override;

  // A paragraph of these lines and end-rule fields.
  static void Paragraph(const std::string& id, std::vector<std::string> lines,
                        const std::string& roles = "", const std::string& guess = "",
                        const std::string& clues = "", const std::string& call = "");
  static void Speaker(const std::string& lineId, const std::string& roleId);
  static Window_Chat* Chat() { return Window_Chat::GetWindow(); }
  static bool ChatOpen() { return Chat() && Chat()->IsOpen; }
  // One tap on the dialogue area.
  static void Tap();
  // Taps until the paragraph playing now has ended (at most `limit` taps).
  static void TapToEnd(int limit = 20);
  // The reveal pop-up's shown panel ("UnLockRole", "UnLockGuess",
  // "FindNewTip") or empty; closing it runs the chain's next step.
  static std::string RevealShown();
  static void CloseReveal();
  static bool Watched(const std::string& key) { return GameDataManager::GetWatchChatData(key); }
};

}  // namespace investigation_testing
