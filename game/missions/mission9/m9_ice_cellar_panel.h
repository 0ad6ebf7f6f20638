#pragma once
// The ice cellar where Feng Dehai froze. Its visits are counted: on the
// first the factory's siren goes off when the cellar has been looked over;
// on a later one, once the door has been seen from outside, the hints are
// gone and the door's inside speaks. With the pump stopped the frost melts.
#include <string>

#include "engine/object.h"
#include "game/missions/mission9/m9_panel_base.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class M9IceCellarPanel : public M9PanelBase {
  ZK_COMPONENT(M9IceCellarPanel, M9PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M9IceCellarPanel>& b);
  static constexpr const char* kOpenCountKey = "M9IceCellarPanelOpenCount";

  engine::Ref<engine::GameObject> m_OutTipGo;
  engine::Ref<engine::GameObject> m_TipGo2;
  engine::Ref<engine::GameObject> m_TipGo3;
  engine::Ref<engine::Animation> m_DOTween;

  void Init() override;
  void Open() override;
  void ChatEnd() override;
  void Btn_ClickChat(const std::string& paragraphId);

 private:
  void HideTips();
  // Forward once; reopened, the melt stays done.
  void PlayTweenForward();
  bool m_TweenPlayed = false;
};
