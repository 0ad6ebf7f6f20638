#pragma once
// The live scene as text: one line per object, indented by depth, with its
// inactive flag and its components; components with something to show (a
// text, a sprite) describe themselves through a describer.
#include <functional>
#include <string>

namespace engine {
class Component;
class GameObject;
class TypeInfo;
}  // namespace engine

namespace app {

using ComponentDescriber = std::function<std::string(const engine::Component&)>;

// What to print after the type name of components of `type` (and its
// subtypes, unless they have their own).
void SetComponentDescriber(const engine::TypeInfo& type, ComponentDescriber describer);
// Components of `type` and its subtypes are left out of the dump.
void HideComponentType(const engine::TypeInfo& type);

// Every root of the scene, persistent ones included.
std::string DumpScene();
std::string DumpObject(const engine::GameObject& object);

// A text in double quotes with quotes, backslashes and line breaks escaped.
std::string QuoteText(const std::string& text);

}  // namespace app
