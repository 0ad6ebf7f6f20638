#pragma once
// The panel of the close-case tab that hosts one reasoning map at a time:
// the info box (the guess, or a reason picked on the map), the verification
// price and button, the verified stamp and the reason picker.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct GuessDataInfo;
class GuessReasonMap;
class ReasonSelPop;

class GuessReasonPanel : public engine::Behaviour {
  ZK_COMPONENT(GuessReasonPanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<GuessReasonPanel>& b);

  engine::Ref<ReasonSelPop> m_ReasonSelPop;
  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_BtnText;
  engine::Ref<engine::Text> m_HPText;
  engine::Ref<engine::GameObject> m_ActionBtnObj;
  engine::Ref<engine::Image> m_VerifyScuImage;
  engine::Ref<engine::GameObject> m_RedIcon;
  // Where the map layouts go (the panel itself when not set).
  engine::Ref<engine::GameObject> m_MapParent;
  engine::Ref<GuessReasonMap> m_GuessReasonMap;
  std::function<void()> OnCloseCallBack;
  std::shared_ptr<GuessDataInfo> m_GuessInfo;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Open(const std::shared_ptr<GuessDataInfo>& guess);
  void ShowGuessInfo();
  void ShowReasonInfo(const std::string& reasonID);
  void SetActionBtnActive(bool active, bool showAnim);
  void SetActionBtnEnabled(bool enabled);
  void UpdateMap();
  void Btn_Verify();
  void Btn_Help();
  void Btn_Close();
  void OnNotify(const std::any& args = {});
};
