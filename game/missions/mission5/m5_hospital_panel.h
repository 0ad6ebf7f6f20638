#pragma once
// The ward of the first visit, where the director died. Once its nine clues
// are found the detective says what they mean and goes back to the office
// (in a replay, back to the hall).
#include <any>

#include "game/missions/mission5/m5_panel_base.h"

class M5HospitalPanel : public M5PanelBase {
  ZK_COMPONENT(M5HospitalPanel, M5PanelBase)
 public:
  void OnAttached() override;
  void OnDestroy() override;
  void Open() override;

  // The ward's check, on every clue found; it fires once.
  void ClueGet(const std::any& argument = {});
};
