#pragma once
// The reason picker of a reasoning map's slot: the slot's candidate reasons
// as cells (owned ones can be picked, the others are placeholders), the
// marks of candidates that failed a check, confirming a pick, the way back
// to the clues or the scene, and the video that reveals the right one. It
// carries case 1's tutorial steps for picking a reason.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
struct GuessNeedReasons;
struct GuessReasonMapItem;
class ReasonPopSelItem;

class ReasonSelPop : public engine::Behaviour {
  ZK_COMPONENT(ReasonSelPop, engine::Behaviour)
 public:
  using SelAction = std::function<void(ReasonPopSelItem*)>;
  static void Bind(engine::TypeBuilder<ReasonSelPop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::Text> m_TitleName;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_BtnNameText;
  std::vector<engine::Ref<ReasonPopSelItem>> m_PopSelItems;
  engine::Ref<engine::GameObject> m_BtnTran;
  engine::Ref<engine::GameObject> m_GetOkEvidenceBtn;
  engine::Ref<engine::GameObject> m_ErrText;
  engine::Ref<engine::GameObject> m_InfoObj;
  engine::Ref<engine::GameObject> m_ErrInfoObj;
  engine::Ref<engine::Text> m_TipText;

  engine::Ref<ReasonPopSelItem> m_SelectItem;
  SelAction OnSelAction;
  bool m_IsVerify = false;
  bool m_IsAlreadyVerify = false;
  std::string m_ErrReasonID;
  std::string m_ReasonID;
  std::shared_ptr<GuessNeedReasons> m_needReason;
  std::shared_ptr<GuessReasonMapItem> m_mapData;
  std::string m_ReasonOkID;
  bool isShow = false;

  void ShowSelPop(const std::shared_ptr<GuessNeedReasons>& needReason, const std::string& reasonID,
                  const std::string& errReasonID,
                  const std::shared_ptr<GuessReasonMapItem>& mapData, SelAction onSel,
                  bool showAnim);
  void ItemSelect(ReasonPopSelItem* cell);
  void Btn_SelAction();
  void Btn_ClosePop();
  void Btn_LookAd();
  void Btn_OpenAnalyzePanel();
  void Btn_GoScene();
  void SetActiveConfirmBtn(bool flag);
  void SetActiveEvidenceBtn(bool flag);

 private:
  void Hide();
  void Reveal();
  void ShowHint(const char* textID);
  void ShowInfo();
  void TutorialChain();
  ReasonPopSelItem* FirstCell() const;
  bool IsErr(const std::string& reasonID) const;
};
