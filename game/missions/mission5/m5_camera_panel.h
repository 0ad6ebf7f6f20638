#pragma once
// The guard room's record viewer: one picture per camera record, stepped
// through both ways round, with the record's number and a bar of how far
// along the records it is. It reopens at the record last shown.
#include <vector>

#include "engine/object.h"
#include "game/missions/mission5/m5_panel_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ProgressBar;

class M5CameraPanel : public M5PanelBase {
  ZK_COMPONENT(M5CameraPanel, M5PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M5CameraPanel>& b);

  std::vector<engine::Ref<engine::Image>> mPeoples;
  engine::Ref<engine::Text> m_VideoNameText;
  engine::Ref<ProgressBar> m_ProgressBar;

  void Open() override;
  void Btn_Next();
  void Btn_Prev();
  int Index() const { return m_index; }

 private:
  void Refresh();
  int m_index = 0;
};
