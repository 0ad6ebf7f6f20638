/*
 * Writes objects as indented text by walking the tree depth first; DumpObject starts at one object
 * and DumpScene at each root. Two registries shared by the whole process decide which components
 * are skipped and what details follow a type name. They store addresses of type infos, so those
 * must stay valid.
 */
#include "app/scene_dump.h"

#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/type_info.h"

namespace app {

namespace {

// Being created on first use, the map can be filled from static initialisers in other files,
// whatever their order.
std::map<const engine::TypeInfo*, ComponentDescriber>& describers() {
  static std::map<const engine::TypeInfo*, ComponentDescriber> d;
  return d;
}

std::vector<const engine::TypeInfo*>& hidden() {
  static std::vector<const engine::TypeInfo*> h;
  return h;
}

bool Hidden(const engine::TypeInfo& type) {
  for (const auto* h : hidden())
    if (type.IsA(*h)) return true;
  return false;
}

const ComponentDescriber* FindDescriber(const engine::TypeInfo& type) {
  // Climbs from the type to its bases, so the describer nearest to the actual type wins.
  for (const engine::TypeInfo* t = &type; t; t = t->base()) {
    auto it = describers().find(t);
    if (it != describers().end()) return &it->second;
  }
  return nullptr;
}

void DumpInto(const engine::GameObject& object, int depth, std::string& out) {
  // A dead object is left out together with everything below it.
  if (!object.IsAlive()) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  // A nameless object is shown as "" so that its line is not mistaken for stray spaces.
  out += object.name().empty() ? "\"\"" : object.name();
  if (!object.activeSelf()) out += " [inactive]";
  for (const auto& c : object.components()) {
    if (!c->IsAlive() || Hidden(c->Type())) continue;
    out += "  ";
    out += c->Type().name();
    if (!c->enabled()) out += "[disabled]";
    if (const auto* describe = FindDescriber(c->Type())) {
      std::string details = (*describe)(*c);
      if (!details.empty()) out += " " + details;
    }
  }
  out += '\n';
  for (const auto& child : object.children()) DumpInto(*child, depth + 1, out);
}

}  // namespace

void SetComponentDescriber(const engine::TypeInfo& type, ComponentDescriber describer) {
  // A second describer for the same type replaces the first.
  describers()[&type] = std::move(describer);
}

void HideComponentType(const engine::TypeInfo& type) {
  hidden().push_back(&type);
}

std::string DumpObject(const engine::GameObject& object) {
  std::string out;
  DumpInto(object, 0, out);
  return out;
}

std::string DumpScene() {
  std::string out;
  for (const auto& root : engine::Runtime::Get().roots()) DumpInto(*root, 0, out);
  return out;
}

std::string QuoteText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      // Other bytes, including those of UTF-8 characters, pass unchanged.
      default:
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace app
