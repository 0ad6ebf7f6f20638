/*
 * Tracks the scripts made with a case layout. Their OnAttached methods append to current_, and
 * OpenMission then initialises panels, pop-ups and hotspots in that order, filling the name lookup
 * that FindPanel reads.
 */
#include "game/shell/mission_manager_ex.h"

#include "game/shell/operation_base.h"
#include "game/shell/panel_base.h"
#include "game/shell/pop_base.h"

MissionManagerEx& MissionManagerEx::Instance() {
  static MissionManagerEx instance;
  return instance;
}

PanelBase* MissionManagerEx::FindPanel(const std::string& name) {
  auto it = current_.m_PanelDic.find(name);
  if (it == current_.m_PanelDic.end() || !it->second) return nullptr;
  return it->second.get();
}

void MissionManagerEx::ClearAll() {
  current_ = Registry{};
}

void MissionManagerEx::OpenMission() {
  // Copies: an Init may make further objects that register themselves.
  auto panels = current_.m_Panels;
  for (auto& p : panels) {
    if (!p) continue;
    p->Init();
    // Keyed by game object name, so of two panels with one name the later registered is the one
    // found.
    current_.m_PanelDic[p->gameObject()->name()] = p;
  }
  auto pops = current_.m_Pops;
  for (auto& p : pops)
    if (p) p->Init({});
  auto operations = current_.m_Operations;
  for (auto& o : operations)
    if (o) o->Init();
}

bool MissionManagerEx::Restore(MissionName name) {
  auto it = kept_.find(name);
  if (it == kept_.end()) return false;
  // A copy: later changes to current_ reach the kept registry only through another Keep.
  current_ = it->second;
  return true;
}
