#pragma once
// Component singletons of the SDK layer: made on first use on the object of
// the class's path (see ComponentSingletonAttribute), or taken over from an
// active component already in the scene.
//
//   class TimeMgr : public Zelkor::Core::ComponentSingleton<TimeMgr> {
//     ZK_COMPONENT(TimeMgr, Zelkor::Core::ComponentSingleton<TimeMgr>)
//    public:
//     static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { ... }
//   };
#include "core/singletons/component_singleton_creator.h"
#include "core/singletons/runtime_epoch.h"
#include "core/singletons/singleton.h"
#include "engine/component.h"
#include "engine/object.h"

namespace Zelkor::Core {

template <class T>
class ComponentSingleton : public engine::Behaviour, public ISingleton {
 public:
  // The table of the class below this one.
  using Super = engine::Behaviour;
  static const engine::TypeInfo& StaticType() { return engine::Behaviour::StaticType(); }

  // The instance, made on first use while the application plays. A destroyed
  // instance, or one whose object is on its way out, reads as absent. After
  // an instance was destroyed other than by Dispose (the application is
  // shutting down), nothing is made again in this run.
  static T* Instance() {
    T* current = Live();
    if (applicationIsQuitting.IsSet()) return current;
    // Destroyed other than by Dispose and not yet gone: shutting down.
    if (T* dying = mInstance.get(); dying && !current && !dying->isDispose) return nullptr;
    if (!current && engine::Application::isPlaying()) {
      current = ComponentSingletonCreator::CreateComponentSingleton<T>();
      mInstance = current;
      if (current) current->isDispose = false;
    }
    return current;
  }
  static bool Exists() { return Live() != nullptr; }

  void OnSingletonInit() override {}

  // Destroys the instance's object; the next Instance() makes a new one.
  virtual void Dispose() {
    if (!gameObject() || !gameObject()->IsAlive()) return;
    if (mInstance.get() == static_cast<T*>(this)) mInstance.reset();
    isDispose = true;
    engine::Destroy(gameObject());
  }

  void OnDestroy() override {
    if (!isDispose) applicationIsQuitting.Set();
  }

  // Whether Instance() has stopped making instances in this run.
  static bool IsApplicationQuitting() { return applicationIsQuitting.IsSet(); }

 protected:
  static T* Live() {
    T* current = mInstance.get();
    return ComponentSingletonCreator::IsDying(current) ? nullptr : current;
  }

  static inline engine::Ref<T> mInstance;
  static inline core::RuntimeFlag applicationIsQuitting;
  bool isDispose = false;
};

// The same lifetime for a component class that does not derive from
// ComponentSingleton.
template <class T>
class ComponentSingletonProperty {
 public:
  static T* Instance() {
    T* current = mInstance.get();
    if (ComponentSingletonCreator::IsDying(current)) current = nullptr;
    if (!current) {
      current = ComponentSingletonCreator::CreateComponentSingleton<T>();
      mInstance = current;
    }
    return current;
  }
  static void Dispose() {
    if (T* current = mInstance.get()) engine::Destroy(current->gameObject());
    mInstance.reset();
  }

 private:
  static inline engine::Ref<T> mInstance;
};

}  // namespace Zelkor::Core
