#pragma once
// A one-shot hotspot of a case scene (a drawer, a television, a body). Its
// done-value lives in the case's operation values under m_OperationName, so
// a room loaded again shows what the player already did. The kinds that do
// something on a tap live with the investigation; this base only knows the
// value and the scene changes of a done hotspot.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class OperationBase : public engine::Behaviour {
  ZK_COMPONENT(OperationBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<OperationBase>& b);
  // Registers itself with the case registry the moment it is made.
  void OnAttached() override;

  std::string m_OperationName;
  std::vector<engine::Ref<engine::Image>> m_RayCastFalseImages;
  std::vector<engine::Ref<engine::Image>> m_RayCastTrueImages;
  std::vector<engine::Ref<engine::Image>> m_InVisiableImages;
  std::vector<engine::Ref<engine::Image>> m_VisiableImages;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;

  // "1" means done; read with "0" when absent.
  std::string m_Value() const;
  void set_m_Value(const std::string& value);
  bool IsDone() const { return m_Value() == "1"; }

  // A done hotspot is shown done when the case is loaded.
  virtual void Init();
  // The scene changes of a done hotspot; does not write the value.
  virtual void Complete();
};
