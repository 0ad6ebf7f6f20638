#pragma once
// The tutorial spotlight: a full-screen overlay that darkens all but one
// circle, a bobbing finger on it, and exactly one tap let through, to the
// element tagged for the step. The step's flag is saved before that tap
// arrives; then the caller's continuation runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event_handlers.h"
#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class ScrollRect;
class Tween;
class Transform;
}  // namespace engine

// Marks an element as the target of the named tutorial steps.
class GuideStep : public engine::Behaviour {
  ZK_COMPONENT(GuideStep, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<GuideStep>& b);
  std::vector<std::string> StepID;
  bool IsHaveStep(const std::string& id) const;
};

class Guide : public engine::Behaviour,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
  ZK_COMPONENT(Guide, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Guide>& b);
  // The one spotlight, or null.
  static Guide* Instance();

  engine::Ref<engine::RectTransform> m_FingerTrans;
  engine::Ref<engine::RectTransform> mPos;
  engine::Ref<engine::Image> m_FingerImage;
  engine::Ref<engine::RectTransform> m_Trans;
  std::shared_ptr<engine::Material> m_Material;
  float m_TargetRadius = 100;
  engine::Vector2 m_TargetPos{65, 0};
  std::string m_OperationName;
  Action m_FinishCallBack;
  std::shared_ptr<engine::Tween> m_Tweener;
  int m_GuideType = 0;  // 0 a tap step, 1 a drag step
  std::string m_GuideName;
  engine::Ref<engine::ScrollRect> m_Scroll;

  void OnAttached() override;
  void Start() override;
  void OnDestroy() override;
  void Init();

  // Shown only while the tutorial runs (the first case, or a replay of it);
  // otherwise nothing happens and `finish` never runs.
  void InitClick(float x, float y, float radius, const std::string& guideName, Action finish,
                 int guideType);
  // The same, always shown.
  void InitClick2(float x, float y, float radius, const std::string& guideName, Action finish,
                  int guideType);
  // On an element's centre; without a radius, half its larger side.
  void InitClick(engine::Transform* element, float radius, const std::string& guideName,
                 Action finish);
  void InitClick(engine::Transform* element, const std::string& guideName, Action finish);
  static bool TutorialRunning();

  void Complete();
  bool ChargeEventIn(engine::Vector2 screen) const;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  void PassClickEvent(engine::PointerEventData& eventData);
  void StopFinger();
  bool m_IsInit = false;
};
