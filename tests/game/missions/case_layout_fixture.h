#pragma once
// A case's rooms built from a layout the test writes, in the case layer of
// the booted game, and made the open case's panels as the mission manager
// does when it loads a case.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {

struct CaseLayout {
  std::shared_ptr<const engine::Layout> layout;
  engine::GameObject* root = nullptr;

  // Builds the layout `json` named `name`; a fault fails the test and
  // leaves `root` empty.
  void Load(const char* json, const char* name) {
    root = nullptr;
    std::string error;
    layout = engine::Layout::Parse(json, name, &error);
    if (!layout) {
      ADD_FAILURE() << error;
      return;
    }
    MissionManagerEx::Instance().ClearAll();
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->m_MissionPanel->gameObject());
    if (!instance) {
      ADD_FAILURE() << instance.error;
      return;
    }
    root = instance.root;
    MissionManagerEx::Instance().OpenMission();
  }

  template <typename T>
  T* At(const std::string& path) const {
    engine::GameObject* o = root ? root->FindChild(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
};

}  // namespace investigation_testing
