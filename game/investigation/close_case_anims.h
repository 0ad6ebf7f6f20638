#pragma once
// The animation panels of the accusation window. Each shows itself, plays
// its clip and hides again when the clip's "AnimFinish" event arrives, then
// runs the caller's end step.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class Image;
class Text;
}  // namespace engine

// Shared by the two clip panels with a pair of texts.
class CloseCaseClipPanel : public engine::Behaviour {
  ZK_COMPONENT(CloseCaseClipPanel, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<CloseCaseClipPanel>& b);

  engine::Ref<engine::Animation> m_Animation;
  std::vector<engine::Ref<engine::Text>> m_Texts;
  Action m_EndCall;

  // The clip's end: hides the panel, then the end step.
  virtual void AnimFinish();

 protected:
  void PlayWithText(const std::string& textId, Action end);
};

// A right answer.
class SelGuessSucAnim : public CloseCaseClipPanel {
  ZK_COMPONENT(SelGuessSucAnim, CloseCaseClipPanel)
 public:
  static void Bind(engine::TypeBuilder<SelGuessSucAnim>& b);
  void PlaySucAnim(Action end);
  void PlayRoleSucAnim(Action end);
};

// The evidence prompt and the wrong answers.
class GuessShowAnim : public CloseCaseClipPanel {
  ZK_COMPONENT(GuessShowAnim, CloseCaseClipPanel)
 public:
  static void Bind(engine::TypeBuilder<GuessShowAnim>& b);
  bool m_PlayRoleFiladAnim = false;

  void PlayEvidenceAnim(Action end);
  void PlayFiladAnim(Action end);
  void PlayRoleFiladAnim(Action end);
  // Clip events.
  void RoleFiladSoundEffect();
  void AnimFinish() override;
};

// "Case solved": plays, then waits for one tap, which fades to black.
class CloseCaseSucAnim : public engine::Behaviour {
  ZK_COMPONENT(CloseCaseSucAnim, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<CloseCaseSucAnim>& b);

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::Image> m_BgImage;
  engine::Ref<engine::Text> m_Text;
  Action m_EndCall;
  bool isClick = false;

  void PlaySucAnim(Action end);
  void Btn_Click();
  // Clip events.
  void PlaySound();
  void AnimFinish();
};
