#pragma once
// Finding the object a script line names.
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

// "Root/child/grandchild" from a root object, or a bare name anywhere in the
// scene (breadth first). Among several matches an active one wins; inactive
// objects are still found, so a caller can say that the object is hidden.
engine::GameObject* FindByPath(std::string_view path);

}  // namespace app
