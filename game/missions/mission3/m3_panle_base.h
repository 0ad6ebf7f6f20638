#pragma once
// A room of case 3: plays its opening paragraph once when opened; the
// paragraph's end marks the room done and switches it into its after-state,
// which later loads show at once.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M3PanleBase : public PanelBase {
  ZK_COMPONENT(M3PanleBase, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M3PanleBase>& b);

  std::string m_OperationName;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;
  std::string m_OpenChatID;

  std::string m_Value() const;
  void set_m_Value(const std::string& value);

  void Init() override;
  void Open() override;
  virtual void Complete();

 protected:
  // The opening paragraph once; its end: value "1" and the after-state.
  void OpenChatOnce();
};
