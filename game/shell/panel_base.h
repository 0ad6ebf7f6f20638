#pragma once
// A room or scene panel of a case (and the hub).
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/unity_event.h"

struct ChatIdData;

class PanelBase : public engine::Behaviour {
  ZK_COMPONENT(PanelBase, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<PanelBase>& b);

  // [0] opens through a black screen, [1] closes through one.
  std::vector<bool> m_IsDrakOpenClose{false, false};
  std::string m_PanelID;
  bool IsOpen = false;

  bool DarkOpen() const { return m_IsDrakOpenClose.size() > 0 && m_IsDrakOpenClose[0]; }
  bool DarkClose() const { return m_IsDrakOpenClose.size() > 1 && m_IsDrakOpenClose[1]; }

  // Registers itself with the case registry the moment it is made.
  void OnAttached() override;

  virtual void Btn_Open(Action action);
  virtual void Btn_Close(Action action);
  virtual void Btn_Open();
  virtual void Btn_Close();
  virtual void Init() {}
  virtual void SetActiveTrue();
  virtual void Open();
  virtual void Close();

  // Lights the HUD's hint dot while the case's flag of this panel is unset.
  void ShowTipRedIcon();
  // A case's music: not in a solved case, not over the replay's end music.
  void PlayMissBgm(int miss, const std::string& sname);

 private:
  friend struct PanelChatGrants;
  // Grants what a paragraph unlocks and the case does not hold yet: its
  // guess, its clues and its roles, each saved.
  void FixData2(const ChatIdData& chatData);
};

// A panel that starts a dialogue when it opens.
class PanelOpenChatBase : public PanelBase {
  ZK_COMPONENT(PanelOpenChatBase, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<PanelOpenChatBase>& b);
  std::string m_ParagraphId;
  bool m_IsSave = true;
  bool m_IsShowTipRedIcon = true;
  engine::UnityEvent<> ChatEndCall;
  void Open() override;
};
