#pragma once
// The SDK pop-up overlay's component: the mask behind the pop-ups, the
// parent of the pop-ups and the overlay's own input event system, which
// stands aside whenever the scene has another.
#include "engine/component.h"

namespace engine {
class EventSystem;
class Image;
class Transform;
}  // namespace engine

class AuthenticationRoot : public engine::Behaviour {
  ZK_COMPONENT(AuthenticationRoot, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<AuthenticationRoot>& b);

  engine::Ref<engine::Image> maskBg;
  engine::Ref<engine::EventSystem> _eventSystem;
  engine::Ref<engine::Transform> m_Content;
  engine::Ref<engine::GameObject> m_root;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetActive(bool active, bool isShowMask);
  void SetMask(bool isShowMask);
  void SetBgColorBack();
  void SetBgColorHalfBack();
  void SetBgColorClear();
  void Destroy();
  // Switches the own event system off when another one is registered.
  void YieldEventSystem();

 private:
  void FitScaler();
};
