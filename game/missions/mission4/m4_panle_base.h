#pragma once
// A room of case 4: as case 3's rooms, but its opening paragraph waits a
// moment after the room has opened.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M4PanleBase : public PanelBase {
  ZK_COMPONENT(M4PanleBase, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M4PanleBase>& b);

  std::string m_OperationName;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;
  std::string m_OpenChatID;

  std::string m_Value() const;
  void set_m_Value(const std::string& value);

  void Init() override;
  void Open() override;
  virtual void Complete();

  static constexpr float kOpenChatDelay = 0.8f;

 protected:
  void OpenChatOnce();
};
