#pragma once
// The close-case tab of the investigation window: the unlocked guesses as a
// row of slots, the case progress, the accusation's price and the button
// that starts it; a slot opens the guess card, whose button opens the
// guess's reasoning map.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/investigation/case_progress.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
struct GuessDataInfo;
class CloseCaseItem;
class WindowBase;
class GuessItemPop;
class GuessReasonPanel;

class CloseCasePanel : public engine::Behaviour {
  ZK_COMPONENT(CloseCasePanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CloseCasePanel>& b);
  // Starts the accusation in its window (opened by name, window 3) with the
  // callback that takes the verdict; set by the accusation window's code.
  static std::function<void(WindowBase* window, std::function<void(bool success)> finished)>
      StartAccusation;
  // The ending of a won or lost accusation, set by the code that plays it;
  // without it the result is only logged.
  static std::function<void(CloseCasePanel&, bool success)> CaseEnding;

  std::vector<engine::Ref<CloseCaseItem>> m_CCItem;
  engine::Ref<engine::GameObject> m_GuessPanel;
  engine::Ref<GuessReasonPanel> m_GuessReasonPanel;
  engine::Ref<GuessItemPop> m_GuessItemPop;
  engine::Ref<engine::GameObject> m_CloseCaseBtn;
  engine::Ref<engine::RectTransform> m_ActionBtnTran;
  engine::Ref<engine::Text> m_BtnText;
  engine::Ref<engine::GameObject> m_NoGuessText;
  engine::Ref<engine::Text> m_ProgressText;
  engine::Ref<engine::Text> m_HpText;
  engine::Ref<engine::GameObject> m_RedIcon;
  engine::Ref<engine::GameObject> m_TestBtn;

  std::vector<std::shared_ptr<GuessDataInfo>> m_GuessList;
  engine::Ref<CloseCaseItem> m_WeakGuideItem;
  bool canCloseCase = false;
  // The last computation, for the screens that show it.
  case_progress::Progress m_Progress;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Open(int GuideType);
  void UpdateItem();
  void Btn_StartCloseCase();
  void Btn_Help();
  void Btn_Test();
  void StartCloseCase();
  void OpenWindow_CloseCase_StartCloseCase();
  void CloseCaseResult(bool success);
  void GuessItemSelect(CloseCaseItem* slot);
  void GuessReasonClose(const std::any& payload = {});
  void OnNotify(const std::any& payload = {});

  // The accusation's price, read from the case's record.
  int CloseCasePrice() const;

 private:
  void NotReady();
  void ShowSlots(bool slotsShown);
};
