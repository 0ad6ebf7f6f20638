#pragma once
// A case scene built as a case layout is: what it holds (hotspots, locks,
// room panels) registers itself and the registry initialises it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chat_fixture.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {

class CaseSceneTest : public ChatTest {
 protected:
  // Builds the layout text into the mission panel in place of the scene
  // built before, and opens it as a case opens. With `assets` the layout's
  // sprites come from the game's bundles.
  void BuildScene(const std::string& text, const std::string& name,
                  const engine::LayoutAssets* assets = nullptr) {
    std::string error;
    layout = engine::Layout::Parse(text, name, &error);
    ASSERT_NE(layout, nullptr) << error;
    if (root) engine::DestroyImmediate(root);
    root = nullptr;
    MissionManagerEx::Instance().ClearAll();
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->m_MissionPanel->gameObject(), assets);
    ASSERT_TRUE(instance) << instance.error;
    root = instance.root;
    MissionManagerEx::Instance().OpenMission();
  }

  std::shared_ptr<const engine::Layout> layout;
  engine::GameObject* root = nullptr;
};

}  // namespace investigation_testing
