#pragma once
// The game's own component singleton base: the instance lives on the scene
// object "MonoSingletionRoot", which the scene is expected to hold.
#include <string>

#include "core/singletons/component_singleton_creator.h"
#include "engine/component.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/object.h"

template <class T>
class ComponentSingletion : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static const engine::TypeInfo& StaticType() { return engine::Behaviour::StaticType(); }

  static inline const std::string RootName = "MonoSingletionRoot";

  // The instance, or nullptr while the scene has no root object.
  static T* Instance() {
    if (!root_) root_ = engine::GameObject::Find(RootName);
    if (!root_) {
      engine::Debug::Log("please create an object named " + RootName);
      return nullptr;
    }
    if (Zelkor::Core::ComponentSingletonCreator::IsDying(instance_.get())) instance_.reset();
    if (!instance_) {
      T* found = root_->GetComponent<T>();
      instance_ = found ? found : root_->AddComponent<T>();
    }
    return instance_.get();
  }

 private:
  static inline engine::Ref<engine::GameObject> root_;
  static inline engine::Ref<T> instance_;
};
