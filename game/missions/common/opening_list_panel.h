#pragma once
// A room of cases 5 to 10: its opening paragraphs play one after the other
// when it is opened; a chain left in the middle goes on with the next one at
// the next opening, and once the last one was heard every opening goes
// straight to the end of the chain, which marks the room done and switches
// it into its after-state (shown at once by later loads of the case).
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class OpeningListPanel : public PanelBase {
  ZK_COMPONENT(OpeningListPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<OpeningListPanel>& b);

  std::string m_OperationName;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;
  std::vector<std::string> m_OpenChatID;

  std::string m_Value() const;
  // Also sends the analytics point of the panel, as every case value does.
  void set_m_Value(const std::string& value);

  void Init() override;
  void Open() override;
  virtual void Complete();
  // The chain is over: the room is done and shows its after-state.
  virtual void ChatEnd();
  // The opening paragraph at the chain's index, then the next ones.
  void OpenStartChat();
  int ChatIndex() const { return chat_index; }

 protected:
  // The common steps of opening after the framework's: the hint dot, then
  // the end of the chain at once when there is nothing left to hear (true),
  // else the chain `delay` seconds later (false).
  bool OpenChats(float delay);
  // The chain from its index on, `delay` seconds from now.
  void OpenStartChatAfter(float delay);
  // What a case adds to every opening, after the common steps.
  virtual void OpenAddition() {}

 private:
  // Never reset: a panel reopened mid-chain goes on after the last heard one.
  int chat_index = 0;
};

// The first visit of a case's main panel, while its opening animation was
// never seen: the panel shown, the HUD off, the opening's music and the
// animation panel shown (it plays by itself).
struct FirstVisitOfMainPanel {
  bool hintDot = false;               // cases 5 to 7 light it first
  bool throughSetActiveTrue = false;  // from case 7 on
  bool loopedMusicToo = false;        // case 6 loops the music at once as well
};
void ShowFirstVisit(PanelBase& mainPanel, engine::GameObject* startAnimPanel,
                    FirstVisitOfMainPanel how);
