#pragma once
// Creates windows from their layouts in "prefabs", at most one instance per
// name, and keeps a closed window for its next opening.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/component.h"
#include "engine/layout.h"
#include "game/shell/window_base.h"

class WindowManager : public engine::Behaviour {
  ZK_COMPONENT(WindowManager, engine::Behaviour)
 public:
  // Made on first use on the game's root object; a destroyed one is made
  // again.
  static WindowManager* Instance();

  // Starts the background load of every window layout.
  void Init();

  // Null when the window could not be made (its layout is missing or broken).
  WindowBase* OpenWindow(WindowName Name);
  template <class T>
  T* OpenWindow(WindowName Name) {
    return dynamic_cast<T*>(OpenWindow(Name));
  }
  WindowBase* GetWindow(WindowName Name);
  template <class T>
  T* GetWindow(WindowName Name) {
    return dynamic_cast<T*>(GetWindow(Name));
  }
  // The registered window without the warning when there is none.
  WindowBase* FindWindow(WindowName Name) const;
  void CloseWindow(WindowName Name);
  void DestroyWindow(WindowName Name);
  void CloseAllWindow();

  const std::map<WindowName, engine::Ref<WindowBase>>& windows() const { return m_WindowDic; }
  bool IsLayoutCached(const std::string& name);
  // The cached layout of that name, or null.
  std::shared_ptr<const engine::Layout> CachedLayout(const std::string& name);

 private:
  std::shared_ptr<const engine::Layout> CachedOrLoad(const std::string& name);

  std::map<WindowName, engine::Ref<WindowBase>> m_WindowDic;
  std::map<std::string, std::shared_ptr<const engine::Layout>> m_WindowLayoutDic;
  std::mutex m_WindowLayoutLock;
};
