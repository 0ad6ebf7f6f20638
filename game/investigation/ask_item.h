#pragma once
// The questioning widget of the clue tab: asks the suspect about an
// analysed question clue for stamina, then shows the answer.
#include <memory>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Clue;
class AnalyzePanel;
class ClueItem;

class AskItem : public engine::Behaviour {
  ZK_COMPONENT(AskItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<AskItem>& b);

  engine::Ref<engine::Image> m_RoleImage;
  engine::Ref<engine::GameObject> m_InfoBg;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_HpText;
  engine::Ref<engine::GameObject> m_ActionBtn;
  engine::Ref<AnalyzePanel> m_AnalyzePanel;
  engine::Ref<ClueItem> m_ClueItem;
  std::shared_ptr<Clue> m_ClueInfo;

  void SetClueItem(ClueItem* clueItem);
  void UpdateInfo();
  void Btn_Click();
  // A question's dialogue is playing; further taps wait for it.
  bool IsAsking() const { return m_Asking; }

 private:
  void ShowAnswer();
  bool m_Asking = false;
};
