#pragma once
// The one way into the detective room: from the title screen, the settings
// window and every way out of a case. The very first start plays the first
// case's intro instead.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}
class PanelBase;

class InitPanel : public engine::Behaviour {
  ZK_COMPONENT(InitPanel, engine::Behaviour)
 public:
  using Callback = std::function<void()>;
  static void Bind(engine::TypeBuilder<InitPanel>& b);
  static InitPanel* Instance();

  // The hub panel (a DetectiveRoomPanel) and the first case's intro.
  engine::Ref<PanelBase> m_DetectivePanel;
  engine::Ref<engine::GameObject> m_StartM1Panel;

  void Awake() override;
  void OnDestroy() override;

  void ShowPanel(Callback call, const std::string& strText);
  void GoNext(Callback call);
  const std::string& strText() const { return m_StrText; }

 private:
  void GoDetectivePanel(Callback call);
  Callback m_Call;
  std::string m_StrText;
};
