#pragma once
// How component singletons find or build their object and component.
#include <string>
#include <string_view>

#include "core/singletons/component_singleton_attribute.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

namespace Zelkor::Core {

class ComponentSingletonCreator {
 public:
  // An existing active component of T in the scene (OnSingletonInit is
  // called on it), or a new one on the object of T's path.
  template <class T>
  static T* CreateComponentSingleton();

  template <class T>
  static T* CreateComponentOnObject(const std::string& path, bool dontDestroy);

  // The object at a "/" path, the first part searched among the active
  // objects anywhere, the others as direct children; missing objects are
  // built when `build` is set. Objects on their way out are not reused.
  static engine::GameObject* FindObject(std::string_view path, bool build, bool dontDestroy);
  static engine::GameObject* FindObject(engine::GameObject* root, std::string_view subPath,
                                        int index, bool build, bool dontDestroy);

  // The class name without its namespace.
  static std::string ClassName(const engine::TypeInfo& type);
  // Destroyed, or queued to be destroyed (itself or an ancestor).
  static bool IsDying(const engine::Component* component);

  template <class T>
  static void CallInit(T* component) {
    if constexpr (requires { component->OnSingletonInit(); }) component->OnSingletonInit();
  }

  template <class T>
  static T* FindActiveComponent() {
    T* found = nullptr;
    engine::Runtime::Get().ForEachObject([&](engine::GameObject& o) {
      if (found || !o.activeInHierarchy()) return;
      for (T* c : o.GetComponents<T>())
        if (c->enabled() && !IsDying(c)) {
          found = c;
          return;
        }
    });
    return found;
  }
};

template <class T>
T* ComponentSingletonCreator::CreateComponentSingleton() {
  if (!engine::Application::isPlaying()) return nullptr;
  if (T* existing = FindActiveComponent<T>()) {
    CallInit(existing);
    return existing;
  }
  T* made = nullptr;
  if constexpr (HasSingletonAttribute<T>) {
    ComponentSingletonAttribute attribute = T::SingletonAttribute();
    made = CreateComponentOnObject<T>(attribute.PathInHierarchy, attribute.DontDestroy);
  }
  if (!made)
    made = CreateComponentOnObject<T>("[MonoSingelton]/" + ClassName(T::StaticType()), true);
  CallInit(made);
  return made;
}

template <class T>
T* ComponentSingletonCreator::CreateComponentOnObject(const std::string& path, bool dontDestroy) {
  engine::GameObject* object = FindObject(path, true, dontDestroy);
  if (!object) {
    object = engine::GameObject::Create("Singleton of " + ClassName(T::StaticType()));
    if (dontDestroy) engine::DontDestroyOnLoad(object);
  }
  return object->AddComponent<T>();
}

}  // namespace Zelkor::Core
