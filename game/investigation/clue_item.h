#pragma once
// One entry of the clue list: the clue's icon and name, a state icon (done,
// result waiting, new, question waiting), the red dot of a new question and
// the countdown of a running analysis.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/events/notif_base.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Clue;

class ClueItem : public NotifBase {
  ZK_COMPONENT(ClueItem, NotifBase)
 public:
  static void Bind(engine::TypeBuilder<ClueItem>& b);

  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_BG;
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::GameObject> m_FenXiOKImage;
  engine::Ref<engine::GameObject> m_ViewImage;
  engine::Ref<engine::GameObject> m_NewImage;
  engine::Ref<engine::GameObject> m_AskImage;
  engine::Ref<engine::GameObject> m_RedIcon;
  engine::Ref<engine::Text> m_TextID;

  std::shared_ptr<Clue> m_Info;
  std::function<void(ClueItem*)> OnSelCallBack;
  bool IsAnalyze = false;
  bool isPause = false;

  void Awake() override;
  void FixedUpdate() override;

  void Refresh(std::shared_ptr<Clue> info, int type);
  void UpdateItem();
  // 1 done, 2 new, 3 result waiting, 4 question waiting, other: none.
  void RefreshStateIcon(int state);
  void Select();
  void UnSelect();
  void Btn_ItemClick();
  void Clear();

  // The state icon Refresh picks for a clue.
  static int StateIconOf(const Clue& clue);

 private:
  void OnRefresh(const std::any&);
  void SetTime(const std::string& text);
};
