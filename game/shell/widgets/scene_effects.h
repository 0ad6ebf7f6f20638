#pragma once
// Small scene effects: a pointer that bobs, a tap that plays a chat, a heat
// haze on an image's material and a mask that tells its material its
// corners.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event_handlers.h"
#include "engine/tween.h"
#include "engine/unity_event.h"
#include "engine/vector_math.h"

namespace engine {
class Material;
}

class ComponentCursorMove : public engine::Behaviour {
  ZK_COMPONENT(ComponentCursorMove, engine::Behaviour)
 public:
  enum class Direction { Down = 0, Up = 1, Left = 2, Right = 3, LeftDown = 4 };
  static void Bind(engine::TypeBuilder<ComponentCursorMove>& b);

  Direction m_Direction = Direction::Down;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The rotation and the bob's offset of a direction.
  static float RotationOf(Direction d);
  static engine::Vector2 OffsetOf(Direction d);

 private:
  std::shared_ptr<engine::Tween> m_Tween;
  engine::Vector2 m_Origin;
};

class ComponentChargeChat : public engine::Behaviour, public engine::IPointerClickHandler {
  ZK_COMPONENT(ComponentChargeChat, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ComponentChargeChat>& b);

  std::string m_ParagraphId;
  bool m_IsSave = true;
  engine::UnityEvent<> ChatEndCall;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The tap's work: false when nothing was started.
  bool StartChat();
};

class HotAir : public engine::Behaviour {
  ZK_COMPONENT(HotAir, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<HotAir>& b);

  float m_XOffset = 0;
  float m_YOffset = 0;
  float m_Time = 1;
  float m_Power = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> m_Material;
};

class ParticleMask : public engine::Behaviour {
  ZK_COMPONENT(ParticleMask, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ParticleMask>& b);

  std::shared_ptr<engine::Material> m_Material;

  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  void WriteCorners();
};
