#pragma once
// The ice works' office with the recorder of the camera over the cellar
// door: the monitor plays the night's tape until the gap in it is found.
#include "engine/object.h"
#include "game/missions/mission9/m9_panel_base.h"

namespace engine {
class GameObject;
}

class M9OfficePanel : public M9PanelBase {
  ZK_COMPONENT(M9OfficePanel, M9PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M9OfficePanel>& b);
  static constexpr const char* kObjectName = "M9办公室Panel";

  // The tape playing on the monitor.
  engine::Ref<engine::GameObject> m_VideoGo;

  void Open() override;
  void Btn_ClosePanel();
  void Btn_CameraClick();
  // Once the gap is found the monitor shows nothing more.
  void HideVideo();
};
