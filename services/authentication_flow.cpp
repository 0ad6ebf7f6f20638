#include "services/authentication_flow.h"

#include <exception>

#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/player_prefs.h"
#include "engine/rect_transform.h"
#include "services/auth_data.h"

namespace {
bool g_started = false;

void RunEndCall(const Authentication_Flow::EndCall& endCall) {
  if (!endCall) return;
  try {
    endCall();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException(std::string("unknown exception in the consent continuation"));
  }
}
}  // namespace

bool& Authentication_Flow::RealNameRequired() {
  static bool required = false;
  return required;
}

bool Authentication_Flow::IsStarted() {
  return g_started;
}

void Authentication_Flow::ResetForTests() {
  g_started = false;
}

void Authentication_Flow::Init(EndCall endCall) {
  if (g_started) return;
  g_started = true;
  if (!RealNameRequired()) {
    AuthData::SaveAgreement("1");
    // The fixed adult identity of builds without real-name rules.
    engine::PlayerPrefs::SetInt(kAdultIdentityKey, 18);
    RunEndCall(endCall);
    return;
  }
  // Real-name builds: consent is given on the device at once; the
  // verification itself is not part of this build.
  AuthData::SaveAgreement("1");
  RunEndCall(endCall);
}

void Authentication_Flow::OpenAgeTip(const std::string& text) {
  engine::Debug::Log("age tip: " + (text.empty() ? std::string("<default>") : text));
}

namespace {
engine::Ref<engine::GameObject> g_overlay;
}

engine::GameObject* Authentication_Flow::OverlayRoot() {
  if (!g_overlay) {
    engine::GameObject* root = engine::GameObject::Create("Authentication_Flow");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(1000);
    root->AddComponent<engine::GraphicRaycaster>();
    g_overlay = engine::Ref<engine::GameObject>(root);
  }
  return g_overlay.get();
}

void Authentication_Flow::AddChild(engine::GameObject* child, bool mask) {
  if (!child) return;
  engine::GameObject* root = OverlayRoot();
  if (mask) {
    engine::GameObject* m = engine::GameObject::Create("Mask", root);
    auto* rect = m->AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    m->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.6f});
    // The mask goes with its pop-up.
    child->SetParent(m);
    return;
  }
  child->SetParent(root);
}

void Authentication_Flow::RemoveChild(engine::GameObject* child) {
  if (!child) return;
  engine::GameObject* parent = child->parent();
  if (parent && parent->name() == "Mask" && parent->parent() == g_overlay.get())
    engine::Destroy(parent);
  else
    engine::Destroy(child);
}
