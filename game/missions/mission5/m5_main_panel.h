#pragma once
// Case 5's hall (object "MainPanel"). The first visit plays the opening
// animation; after it the ward opens over the hall until its clues are
// found. Later visits start the hall's own words and wait for the clues of
// the left wing.
#include <any>

#include "engine/object.h"
#include "game/missions/mission5/m5_panel_base.h"

class M5HospitalPanel;
class M5StartAnimPanel;

class M5MainPanel : public M5PanelBase {
  ZK_COMPONENT(M5MainPanel, M5PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M5MainPanel>& b);

  engine::Ref<M5HospitalPanel> m_M5HospitalPanel;
  engine::Ref<M5StartAnimPanel> m_StartAnimPanel;

  void OnAttached() override;
  void OnDestroy() override;
  void Open() override;

  // The left wing's check, on every clue found; it fires once.
  void ClueGet(const std::any& argument = {});
};
