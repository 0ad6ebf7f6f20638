/*
 * Exercises the object tree and the ways to reach into it: lookup by name or path, sibling order
 * and reparenting, component queries by type, weak references, and messages sent by name. Marker
 * and SubMarker form a small hierarchy for queries through a base class, while Echo is registered
 * and can also be reached by type and method name. Inactive objects are hidden from some lookups
 * and not from others, and destruction takes effect only when the runtime steps.
 */
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

class Marker : public Behaviour {
 public:
  int value = 0;
};
class SubMarker : public Marker {};

class Echo : public Behaviour {
  ZK_COMPONENT(Echo, Behaviour)
 public:
  // Only names bound here can be reached through SendMessage; the bound methods may take the text
  // or no argument at all.
  static void Bind(TypeBuilder<Echo>& b) {
    b.Message("OnReply", &Echo::OnReply).Message("Ping", &Echo::Ping);
  }
  void OnReply(const std::string& text) { replies.push_back(text); }
  void Ping() { ++pings; }
  std::vector<std::string> replies;
  int pings = 0;
};
// Makes the type known to TypeRegistry under the name "Echo", which the lookups by name below
// depend on.
ZK_REGISTER_COMPONENT(Echo);

using SceneTest = testing_support::RuntimeTest;

TEST_F(SceneTest, FindsByChildNamePathDescendantAndGlobalName) {
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("a", root);
  auto* b = GameObject::Create("b", a);
  auto* c = GameObject::Create("c", b);
  auto* other_c = GameObject::Create("c", root);  // shallower: found first breadth first

  EXPECT_EQ(root->FindChild("a"), a);
  // A child path starts below the object it is asked of, whereas the global path further down
  // begins with the root's own name.
  EXPECT_EQ(root->FindChild("a/b/c"), c);
  EXPECT_EQ(root->FindChild("a/x"), nullptr);
  EXPECT_EQ(root->FindDescendant("c"), other_c);
  EXPECT_EQ(root->FindDescendant("b"), b);
  EXPECT_EQ(GameObject::Find("b"), b);
  EXPECT_EQ(GameObject::Find("Root/a/b"), b);

  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("b"), nullptr) << "global find sees active objects only";
  EXPECT_EQ(root->FindChild("a/b"), b) << "child paths include inactive ones";
  EXPECT_EQ(c->Path(), "Root/a/b/c");
}

TEST_F(SceneTest, ChildrenKeepOrderAndReparentingMovesThem) {
  auto* p = GameObject::Create("p");
  auto* x = GameObject::Create("x", p);
  auto* y = GameObject::Create("y", p);
  auto* z = GameObject::Create("z", p);
  EXPECT_EQ(p->GetChild(0), x);
  z->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), z);
  // Moving z to the front turns x, y, z into z, x, y, so y ends at index 2.
  EXPECT_EQ(y->GetSiblingIndex(), 2);

  auto* q = GameObject::Create("q");
  q->SetActive(false);
  y->SetParent(q);
  EXPECT_EQ(p->childCount(), 2);
  EXPECT_EQ(y->parent(), q);
  // y was never switched off itself; it counts as inactive because its new parent is.
  EXPECT_FALSE(y->activeInHierarchy());
  p->SetParent(x);  // into its own descendant: refused
  // A refused move leaves the old parent in place and logs one error. Accepting it would close the
  // tree into a loop.
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_EQ(CountLogs(LogType::Error, "descendant"), 1);
}

TEST_F(SceneTest, GetComponentVariants) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root);
  auto* leaf = GameObject::Create("leaf", mid);
  auto* m = leaf->AddComponent<SubMarker>();
  root->AddComponent<Marker>()->value = 7;

  EXPECT_EQ(leaf->GetComponent<Marker>(), m) << "found through its base";
  EXPECT_EQ(mid->GetComponentInChildren<SubMarker>(), m);
  // The upward search starts at the object itself, so the leaf finds its own SubMarker; mid has
  // none and gets the root's Marker with value 7.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
  EXPECT_EQ(mid->GetComponentInParent<Marker>()->value, 7);
  // The downward search also includes the starting object: the root's Marker and the leaf's
  // SubMarker make two.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);

  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<SubMarker>(), nullptr);
  // Passing true includes inactive objects, which the default search skips along with everything
  // below them.
  EXPECT_EQ(root->GetComponentInChildren<SubMarker>(true), m);
}

TEST_F(SceneTest, RefReadsNullOnceTheTargetIsDestroyed) {
  auto* go = GameObject::Create("a");
  auto* marker = go->AddComponent<Marker>();
  Ref<GameObject> object_ref(go);
  Ref<Marker> marker_ref(marker);
  // A reference converted to a base type follows the same target and must turn null with it.
  Ref<Behaviour> as_base = marker_ref;
  Destroy(go);
  // Destroy only marks the object; until the next step the references still read as live.
  EXPECT_TRUE(object_ref);
  rt().Step(0.01);
  EXPECT_FALSE(object_ref);
  EXPECT_EQ(marker_ref, nullptr);
  EXPECT_EQ(as_base.get(), nullptr);
}

TEST_F(SceneTest, MessagesByNameReachRegisteredMethods) {
  auto* go = GameObject::Create("NativeCallBack");
  auto* echo = go->AddComponent<Echo>();
  EXPECT_TRUE(rt().SendMessage("NativeCallBack", "OnReply", "1"));
  EXPECT_TRUE(rt().SendMessage("NativeCallBack", "Ping", ""));
  // An unknown method and an unknown object both return false, so the caller can tell that nothing
  // received the message.
  EXPECT_FALSE(rt().SendMessage("NativeCallBack", "Missing", ""));
  EXPECT_FALSE(rt().SendMessage("Nobody", "OnReply", "x"));
  EXPECT_EQ(echo->replies, std::vector<std::string>{"1"});
  // Ping takes no argument, so the text sent with it is dropped.
  EXPECT_EQ(echo->pings, 1);
  EXPECT_EQ(TypeRegistry::Find("Echo"), &Echo::StaticType());
  EXPECT_TRUE(Echo::StaticType().IsA(Behaviour::StaticType()));
}

TEST_F(SceneTest, ComponentsAreMadeByTypeName) {
  auto* go = GameObject::Create("a");
  const TypeInfo* type = TypeRegistry::Find("Echo");
  ASSERT_NE(type, nullptr);
  Component* c = go->AddComponent(*type);
  EXPECT_EQ(c, go->GetComponent<Echo>());
  // A lookup by runtime type accepts a base as well, so asking for Behaviour returns the Echo
  // component.
  EXPECT_EQ(go->GetComponent(Behaviour::StaticType()), c);
}

}  // namespace
