// The SDK pop-up overlay: one canvas above the game that carries every SDK
// pop-up, shown while it has any and hidden when the last one goes.
#include <algorithm>

#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "services/authentication_flow.h"
#include "services/authentication_root.h"
#include "services/pop_age_tip.h"
#include "services/sdk_prefab.h"
#include "services/zv_floating_toast.h"

namespace {

// Held by object: the object is what RemoveChild destroys, and a child
// destroyed some other way reads as gone.
struct Child {
  engine::Ref<engine::GameObject> object;
  bool mask = false;
  engine::Transform* trans() const { return object ? object->transform() : nullptr; }
};

engine::Ref<engine::GameObject> g_root;
engine::Ref<AuthenticationRoot> g_component;
std::vector<Child> g_children;
std::vector<engine::Transform*> g_childView;

// Children destroyed by anything but RemoveChild are forgotten.
void Prune() {
  std::erase_if(g_children,
                [](const Child& c) { return !c.object || c.object->IsBeingDestroyed(); });
}

void ShowMaskAsListed() {
  if (g_component) g_component->SetMask(Authentication_Flow::AnyMaskedChild());
}

}  // namespace

bool Authentication_Flow::isInit = false;

AuthenticationRoot* Authentication_Flow::Root() {
  return g_component.get();
}

const std::vector<engine::Transform*>& Authentication_Flow::ChildList() {
  Prune();
  g_childView.clear();
  for (auto& c : g_children) g_childView.push_back(c.trans());
  return g_childView;
}

bool Authentication_Flow::AnyMaskedChild() {
  Prune();
  return std::any_of(g_children.begin(), g_children.end(), [](const Child& c) { return c.mask; });
}

void Authentication_Flow::CreateRootTransform() {
  if (isInit && g_root) return;
  const bool hadEventSystem = !engine::EventSystem::all().empty();
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/AuthenticationRoot");
  if (!made) return;
  made->set_name("AuthenticationRoot");
  engine::DontDestroyOnLoad(made);
  g_root = engine::Ref<engine::GameObject>(made);
  g_component = engine::Ref<AuthenticationRoot>(made->GetComponent<AuthenticationRoot>());
  if (engine::GameObject* own = made->FindChild("EventSystem")) own->SetActive(!hadEventSystem);
  isInit = true;
}

engine::Transform* Authentication_Flow::RootTransform() {
  if (!g_root) {
    CreateRootTransform();
  } else if (g_component) {
    g_component->SetActive(true, true);
    g_component->YieldEventSystem();
  }
  return g_root ? g_root->transform() : nullptr;
}

void Authentication_Flow::AddChild(engine::Transform* childTrans, bool isShowMask) {
  if (!childTrans) return;
  Prune();
  for (auto& c : g_children)
    if (c.trans() == childTrans) return;
  if (!RootTransform() || !g_component) return;
  g_children.push_back({engine::Ref<engine::GameObject>(childTrans->gameObject()), isShowMask});
  if (g_component->m_Content) childTrans->SetParent(g_component->m_Content.get(), false);
  childTrans->set_localPosition({0, 0, 0});
  childTrans->set_localScale({1, 1, 1});
  if (g_component->m_root) g_component->m_root->SetActive(true);
  // A pop-up that blocks the game keeps the mask up under every later one.
  ShowMaskAsListed();
}

void Authentication_Flow::RemoveChild(engine::Transform* childTrans) {
  if (!childTrans) return;
  std::erase_if(g_children, [childTrans](const Child& c) { return c.trans() == childTrans; });
  Prune();
  // The child may already be on its way out (a pop-up closing twice).
  engine::GameObject* object = childTrans->gameObject();
  if (object && !object->IsBeingDestroyed()) engine::Destroy(object);
  if (g_children.empty())
    DestroyRoot();
  else
    ShowMaskAsListed();
}

engine::GameObject* Authentication_Flow::GetChildByName(const std::string& objName) {
  Prune();
  for (auto& c : g_children) {
    if (c.object->name() == objName) return c.object.get();
  }
  return nullptr;
}

void Authentication_Flow::DestroyRoot(bool /*isRemove*/) {
  if (!g_component) return;
  if (g_component->m_root) g_component->m_root->SetActive(false);
  g_component->SetMask(true);
}

void Authentication_Flow::ShowMsg(const std::string& msg) {
  if (isInit && g_root) ZvFloatingToast::Show(msg);
}

void Authentication_Flow::OpenAgeTip(const std::string& text) {
  Pop_AgeTip::Open(text);
}

void ResetAuthenticationOverlayForTests() {
  g_root.reset();
  g_component.reset();
  g_children.clear();
  g_childView.clear();
  Authentication_Flow::isInit = false;
}
