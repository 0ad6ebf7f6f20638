#pragma once
// Case 1 open with a close-case record made by the test: flows whose
// dialogues are one line each, verified guesses, and taps on the
// accusation window's buttons.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "game/investigation/window_close_case.h"

namespace investigation_testing {

// Case 1 open with an empty close-case record "CC1001" and a guess map.
class CloseCaseRecordTest : public ChatTest {
 protected:
  void SetUp() override;

  // Marks these guesses verified in the map.
  static void Verified(std::initializer_list<const char*> guesses);

  std::shared_ptr<CloseCaseInfo> info;
};

class AccusationTest : public CloseCaseRecordTest {
 protected:
  void SetUp() override;

  // A flow whose dialogues are "<id>_Chat", "<id>_Err" and "<id>_Suc".
  static CloseCaseFlows Flow(const std::string& id, const std::string& guess);
  void SetFlows(std::vector<CloseCaseFlows> flows);
  // The case's suspects, in this order.
  static void Suspects(std::initializer_list<const char*> roles);

  // Opens the window and starts it; `results` collects what it reports.
  Window_CloseCase* Start();
  static Window_CloseCase* Win() { return Window_CloseCase::GetWindow(); }
  static engine::GameObject* Root() { return Win() ? Win()->gameObject() : nullptr; }
  // Taps the dialogue until the paragraph playing now has ended.
  void PlayChat(int limit = 20);
  // Presents the guess: its evidence button, then the card's button.
  void Present(const std::string& guessId);
  bool Shown(const std::string& path) { return ShownAt(Root(), path); }
  void PressAt(const std::string& path) { Press(Root(), path); }

  std::vector<bool> results;
};

}  // namespace investigation_testing
