/*
 * Builds windows from cached layouts and keeps a registry of them by name. Init fills the layout
 * cache in the background, and an opening that comes earlier loads its layout itself, so both
 * paths share the cache under one lock. A window is built, registered and initialised once, then
 * only opened again until it is destroyed. Registry entries are Refs that can outlive their
 * window, so lookups go through a liveness test.
 */
#include "game/shell/window_manager.h"

#include <vector>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/layout_loading.h"
#include "game/shell/shell_host.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(WindowManager);

namespace {
engine::Ref<WindowManager> g_windowManager;

// The m_Depth a window layout's root component sets (Down when none).
Depth LayoutDepth(const engine::Layout& layout) {
  const auto& root = layout.document().value("root", nlohmann::json::object());
  for (const auto& c : root.value("components", nlohmann::json::array()))
    if (c.is_object() && c.contains("m_Depth") && c["m_Depth"].is_number_integer()) {
      int d = c["m_Depth"].get<int>();
      // A value outside 0 to 2 is skipped and the search goes on with the next component, so the
      // cast yields only a known depth.
      if (d >= 0 && d <= 2) return static_cast<Depth>(d);
    }
  return Depth::Down;
}
}  // namespace

WindowManager* WindowManager::Instance() {
  if (!g_windowManager) {
    engine::GameObject* host = ShellHostObject();
    // Looks for a component already on the host before adding one, so the host does not get a
    // second manager.
    g_windowManager = host->GetComponent<WindowManager>();
    if (!g_windowManager) g_windowManager = host->AddComponent<WindowManager>();
  }
  return g_windowManager.get();
}

void WindowManager::Init() {
  engine::Ref<WindowManager> self(this);
  for (WindowName name : AllWindowNames()) {
    std::string text = WindowNameText(name);
    auto op = AssetBundleManager::Instance().LoadAssetAsync(
        AssetBundleNames::prefabs, text, engine::AssetType::TextAsset,
        [self, text](const engine::AssetRef& asset) {
          if (!self || !asset) return;
          std::lock_guard<std::mutex> lock(self->m_WindowLayoutLock);
          // An opening may have loaded this layout while the request was pending; the cached one
          // is kept.
          if (self->m_WindowLayoutDic.count(text)) return;
          // A layout that does not parse is not cached; the opening reports it.
          if (auto layout = ParseLayoutAsset(asset, text)) self->m_WindowLayoutDic[text] = layout;
        });
    // The operation is handed to the coroutine below as a parameter, which lives in the
    // coroutine's own frame. A capture would live in the temporary lambda and be gone after the
    // first suspension.
    if (!op) continue;
    // Drive the operation from the frame loop until its callback ran.
    StartCoroutine([](std::shared_ptr<LoadAssetOperationBase> op) -> engine::Routine {
      while (!op->IsDown()) co_await engine::NextFrame();
    }(op));
  }
}

bool WindowManager::IsLayoutCached(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_WindowLayoutLock);
  return m_WindowLayoutDic.count(name) > 0;
}

std::shared_ptr<const engine::Layout> WindowManager::CachedLayout(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_WindowLayoutLock);
  auto it = m_WindowLayoutDic.find(name);
  return it == m_WindowLayoutDic.end() ? nullptr : it->second;
}

std::shared_ptr<const engine::Layout> WindowManager::CachedOrLoad(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_WindowLayoutLock);
  if (auto it = m_WindowLayoutDic.find(name); it != m_WindowLayoutDic.end()) return it->second;
  // The lock stays held during the load, so a background callback cannot store the same name in
  // between. The mutex is not recursive: nothing called here may enter a method that takes it.
  auto layout = LoadLayout(AssetBundleNameText(AssetBundleNames::prefabs), name);
  // A missing layout is not remembered: a later opening tries again.
  if (layout) m_WindowLayoutDic[name] = layout;
  return layout;
}

WindowBase* WindowManager::OpenWindow(WindowName Name) {
  WindowBase* window = FindWindow(Name);
  if (!window) {
    std::string text = WindowNameText(Name);
    auto layout = CachedOrLoad(text);
    if (!layout) {
      engine::Debug::LogError("OpenWindow: no layout for " + text);
      return nullptr;
    }
    // Built straight under the layer of the depth its layout gives.
    engine::GameObject* parent = nullptr;
    if (UIRoot* root = UIRoot::Instance()) parent = root->WindowLayer(LayoutDepth(*layout));
    engine::LayoutInstance instance = layout->Instantiate(parent, &BundleLayoutAssets());
    if (!instance) {
      engine::Debug::LogError("OpenWindow: " + instance.error);
      return nullptr;
    }
    window = instance.root->GetComponent<WindowBase>();
    if (!window) {
      engine::Debug::LogError("OpenWindow: layout " + text + " has no window component");
      // The built objects were never registered, so they are removed here or nothing would find
      // them again.
      engine::DestroyImmediate(instance.root);
      return nullptr;
    }
    // Registered before Init and Open, so code run from either can already find the window by
    // name.
    m_WindowDic[Name] = engine::Ref<WindowBase>(window);
    window->Init(Name);
  }
  window->Open();
  return window;
}

WindowBase* WindowManager::FindWindow(WindowName Name) const {
  auto it = m_WindowDic.find(Name);
  // An entry whose window has been destroyed counts as absent, which makes OpenWindow build a new
  // one and overwrite the entry.
  if (it == m_WindowDic.end() || !it->second) return nullptr;
  return it->second.get();
}

WindowBase* WindowManager::GetWindow(WindowName Name) {
  WindowBase* w = FindWindow(Name);
  if (!w) engine::Debug::LogWarning("不存在已打开窗口：" + WindowNameText(Name));
  return w;
}

void WindowManager::CloseWindow(WindowName Name) {
  WindowBase* w = FindWindow(Name);
  if (!w) {
    engine::Debug::LogWarning("不存在可关闭窗口：" + WindowNameText(Name));
    return;
  }
  w->Close();
}

void WindowManager::DestroyWindow(WindowName Name) {
  auto it = m_WindowDic.find(Name);
  if (it == m_WindowDic.end() || !it->second) {
    if (it != m_WindowDic.end()) m_WindowDic.erase(it);
    engine::Debug::LogWarning("不存在可关闭窗口：" + WindowNameText(Name));
    return;
  }
  // The object is fetched first because erasing invalidates the iterator. The entry goes before
  // the object does, so an opening that follows builds a new window.
  engine::GameObject* object = it->second->gameObject();
  m_WindowDic.erase(it);
  engine::Destroy(object);
}

void WindowManager::CloseAllWindow() {
  // A snapshot: a Close that opens or destroys windows leaves the walk valid;
  // windows opened during it stay open.
  std::vector<WindowName> names;
  for (auto& [name, w] : m_WindowDic) names.push_back(name);
  // An earlier Close may have destroyed a later name; the test skips it without CloseWindow's
  // warning. Windows that are closed but still registered get Close again.
  for (WindowName name : names)
    if (FindWindow(name)) CloseWindow(name);
}
