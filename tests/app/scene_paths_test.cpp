/*
 * Checks how a path or a bare name is resolved to an object of the scene. The tests build small
 * trees and compare pointers, so that two objects of the same name can be told apart.
 */
#include <gtest/gtest.h>

#include "app/scene_paths.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

class ScenePathsTest : public testing_support::RuntimeTest {};

TEST_F(ScenePathsTest, PathsAndBareNamesFindTheirObject) {
  auto* canvas = engine::GameObject::Create("Canvas");
  auto* panel = engine::GameObject::Create("Panel", canvas);
  auto* label = engine::GameObject::Create("Label", panel);
  EXPECT_EQ(app::FindByPath("Canvas"), canvas);
  EXPECT_EQ(app::FindByPath("Canvas/Panel/Label"), label);
  // A slash at either end changes nothing.
  EXPECT_EQ(app::FindByPath("/Canvas/Panel/"), panel);
  EXPECT_EQ(app::FindByPath("Label"), label);
  EXPECT_EQ(app::FindByPath("Panel/Label"), label);  // from an object that is no root
  // Each step must be a direct child: Label lies under Panel, so leaving Panel out finds nothing.
  EXPECT_EQ(app::FindByPath("Canvas/Label"), nullptr);
  EXPECT_EQ(app::FindByPath("Panel/Nope"), nullptr);
  EXPECT_EQ(app::FindByPath(""), nullptr);
  EXPECT_EQ(app::FindByPath("/"), nullptr);
}

TEST_F(ScenePathsTest, AnActiveMatchWinsOverAnEarlierInactiveOne) {
  auto* first = engine::GameObject::Create("Window");
  engine::GameObject::Create("Close", first);
  first->SetActive(false);
  auto* second = engine::GameObject::Create("Window");
  auto* close = engine::GameObject::Create("Close", second);
  EXPECT_EQ(app::FindByPath("Window"), second);
  EXPECT_EQ(app::FindByPath("Window/Close"), close);
  EXPECT_EQ(app::FindByPath("Close"), close);
  auto* list = engine::GameObject::Create("List", second);
  // This Item's own flag stays on and only its Row is switched off, so the search must judge
  // activity through the parents, and must try the second Row after the first one matched.
  auto* hidden_item = engine::GameObject::Create("Item", engine::GameObject::Create("Row", list));
  hidden_item->parent()->SetActive(false);
  auto* shown_item = engine::GameObject::Create("Item", engine::GameObject::Create("Row", list));
  EXPECT_EQ(app::FindByPath("Row/Item"), shown_item);
  second->SetActive(false);
  // Still found, so the caller can say it is inactive.
  EXPECT_NE(app::FindByPath("Window/Close"), nullptr);
}

TEST_F(ScenePathsTest, ObjectsBeingDestroyedAreGone) {
  auto* doomed = engine::GameObject::Create("Doomed");
  engine::Destroy(doomed);
  // No frame is stepped after Destroy, so the object has to vanish from the lookup at once.
  EXPECT_EQ(app::FindByPath("Doomed"), nullptr);
}

}  // namespace
