#pragma once
// Case 2's main panel, the house at night: the opening narrative on the
// first visit, then the arrival's paragraph, whose end opens the ways in.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}
class M2NarrativePanel;

class M2MainPanel : public PanelBase {
  ZK_COMPONENT(M2MainPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M2MainPanel>& b);

  std::string m_OperationName;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  engine::Ref<M2NarrativePanel> m_NarrativePanel;

  std::string m_Value() const;
  void set_m_Value(const std::string& value);

  void Init() override;
  void Open() override;
  // Shows the ways in; hides nothing.
  void Complete();
  // After the narrative: the arrival's paragraph once, then the case music.
  void InitOpenChat();

  static constexpr const char* kOpeningParagraph = "S6051";
  // The case's turning point, set by a hotspot of the study.
  static constexpr const char* kTurningFlag = "M2Chat6054Ok";

 private:
  void SetDone();
};
