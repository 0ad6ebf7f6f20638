#pragma once
// Where a component singleton's object goes. A class declares it with a
// static member function, inherited by its subclasses:
//
//   static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() {
//     return {"Z_SDK/TimeMgr"};
//   }
#include <string>

namespace Zelkor::Core {

struct ComponentSingletonAttribute {
  ComponentSingletonAttribute(std::string path, bool dontDestroy = true)
      : PathInHierarchy(std::move(path)), DontDestroy(dontDestroy) {}
  ComponentSingletonAttribute(const char* path, bool dontDestroy = true)
      : PathInHierarchy(path), DontDestroy(dontDestroy) {}

  std::string PathInHierarchy;  // "a/b/c"
  bool DontDestroy;             // the first object of the path survives scene changes
};

template <class T>
concept HasSingletonAttribute = requires {
  { T::SingletonAttribute() } -> std::convertible_to<ComponentSingletonAttribute>;
};

}  // namespace Zelkor::Core
