#pragma once
// The stage show's animation events: the comedians' act stops for their
// lines, then the scream outside, the panic (the screen shakes while the
// hall empties) and the way out to the street.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class M4StagePerformerAnim : public engine::Behaviour {
  ZK_COMPONENT(M4StagePerformerAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M4StagePerformerAnim>& b);

  static constexpr const char* kState = "M4StagePerformerAnim";
  static constexpr float kPause = 0.3f;

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::GameObject> m_StagePeople;
  engine::Ref<engine::GameObject> m_GoMainPanelBtn;

  // Shown again (the show left before its end is played from its start):
  // the performers back on stage and the way out hidden.
  void OnEnable() override;
  // A shake left running by an unfinished show stops with it.
  void OnDisable() override;

  // Animation events.
  void KeyCallPauseAnimS6136();
  void KeyCallPauseAnimS6137();
  void KeyCallAnimEnd();
  void ResumeAnim();

  void SayS6139();
  void SayS6140();
  void HideStagePeople();

 private:
  void SetSpeed(float speed);
  void PauseFor(const char* paragraph);
  static void After(float seconds, std::function<void()> next);
  bool shaking = false;
};
