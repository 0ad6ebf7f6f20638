#pragma once
// The developer tools' single component: red error lines for an on-screen
// reader in developer builds, and the editor's time-scale keys.
#include <functional>
#include <string>

#include "core/singletons/component_singleton.h"
#include "engine/debug.h"

namespace Zelkor::Develope {

class DevelopeManager : public Zelkor::Core::ComponentSingleton<DevelopeManager> {
  ZK_COMPONENT(DevelopeManager, Zelkor::Core::ComponentSingleton<DevelopeManager>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() {
    return {"[DevelopeManager]"};
  }
  static void InitAuto();
  // Once per run: a routine on the delayed-call host that waits for canInit.
  void InitIfNeed();
  // Error lines of developer builds go to OnLogCallback, in red.
  static void LogCallback(const std::string& condition, const std::string& stackTrace,
                          engine::LogType type);
  // "." doubles and "," halves the time scale (0.01 to 100), "/" resets
  // it, "M" slows to 0.1; Escape makes the instance.
  static void EditorCheatUpdate();

  void Init() {}
  void Open() {}
  void Close() {}
  void Toggle() {}

  static std::function<void(const std::string&)> OnLogCallback;
  static bool canInit;
  static bool initialised;
  static void ResetForTests();
};

}  // namespace Zelkor::Develope
