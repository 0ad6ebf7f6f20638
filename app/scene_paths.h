#pragma once
// Finding the object a script line names.
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

// "Root/child/grandchild" from a root object; else from the first object
// of the first name anywhere in the scene (breadth first), so "Label" and
// "Clue2/Label" work too. Among several matches an active one wins; inactive
// objects are still found, so a caller can say that the object is hidden.
engine::GameObject* FindByPath(std::string_view path);

}  // namespace app
