#pragma once
// The toast that announces a finished analysis anywhere in the case: it
// slides up with the clue's picture and name, stays three seconds and
// slides away; its button opens the clue in the investigation window.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Sequence;
class Text;
}  // namespace engine
struct Clue;

class AnalyzeTip : public engine::Behaviour {
  ZK_COMPONENT(AnalyzeTip, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<AnalyzeTip>& b);
  static AnalyzeTip* Instance();
  // The toast for a clue of the loaded case, made on first use.
  static void ShowTipFor(const std::string& clueID);

  static constexpr float kShownY = 0, kHiddenY = -115;

  engine::Ref<engine::Image> m_ClueIcon;
  engine::Ref<engine::Text> m_ClueNameText;
  engine::Ref<engine::Text> m_BtnText;
  std::shared_ptr<engine::Sequence> m_ShowBtnTweener;
  std::shared_ptr<Clue> m_clue;

  void OnAttached() override;
  void Awake() override;
  void OnDestroy() override;

  void ShowTip(const std::shared_ptr<Clue>& clue);
  void Btn_GoView();
};
