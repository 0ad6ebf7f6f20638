#pragma once
// The painting over the office's wall safe: a tap slides it aside once, and
// it stays aside from then on, also when the case is loaded again.
#include "engine/object.h"
#include "game/missions/mission10/m10_panel_base.h"

namespace engine {
class RectTransform;
}

class M10OfficePassPanel : public M10PanelBase {
  ZK_COMPONENT(M10OfficePassPanel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10OfficePassPanel>& b);
  static constexpr const char* kMovedFlag = "HuaMove";
  static constexpr float kAsideX = 737;
  static constexpr float kSlideSeconds = 0.3f;

  engine::Ref<engine::RectTransform> m_RectTranImage;

  void Open() override;
  void Btn_HuaMove();
};
