#pragma once
// A room of case 2 with a done-value: once done, its after-state (objects
// shown and hidden) is shown whenever the case is loaded.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M2PanleBase : public PanelBase {
  ZK_COMPONENT(M2PanleBase, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M2PanleBase>& b);

  std::string m_OperationName;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;

  std::string m_Value() const;
  void set_m_Value(const std::string& value);

  void Init() override;
  virtual void Complete();

 protected:
  // The room is done: its value "1", then its after-state.
  void SetDone();
  // The paragraph once; its end marks the room done. Nothing when it was
  // heard before.
  void OpenChatOnce(const std::string& paragraphId);
};
