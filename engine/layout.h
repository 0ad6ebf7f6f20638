#pragma once
// Layouts: a tree of objects with their rects, active flags and components,
// kept as a JSON document (docs/layout-format.md) and instantiated into the
// scene as often as needed (the original's prefabs).
//
// Parsing checks the whole document: every type, field and method must be
// registered, every value must have its field's shape and every path must
// lead to an object (or a component of the right type) inside the layout.
// A failure is an error text naming the layout and the JSON path of the bad
// item; nothing is built from a layout that failed.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
struct Font;
struct Sprite;

// Where sprites and fonts named by layouts come from (the bundles fill it).
struct LayoutAssets {
  std::function<std::shared_ptr<Sprite>(const std::string&)> sprite;
  std::function<std::shared_ptr<Font>(const std::string&)> font;
};

struct LayoutInstance {
  GameObject* root = nullptr;
  std::string error;
  // Sprites or fonts that were not found and drawn as placeholders.
  std::vector<std::string> warnings;
  explicit operator bool() const { return root != nullptr; }
};

class Layout {
 public:
  // Null with `error` set when the text is not a sound layout. `name` is
  // used unless the document names itself.
  static std::shared_ptr<const Layout> Parse(std::string_view text, std::string name,
                                             std::string* error);
  // Reads the file; the name defaults to the file's stem.
  static std::shared_ptr<const Layout> Load(const std::string& path, std::string* error);

  // The assets used when Instantiate gets none.
  static void SetDefaultAssets(LayoutAssets assets);
  static const LayoutAssets& DefaultAssets();

  const std::string& name() const { return name_; }
  const nlohmann::json& document() const { return doc_; }

  // Builds the tree as the last child of `parent` (a scene root when null),
  // keeping the layout's local placement, binds every field, then activates
  // it: Awake and OnEnable run only once the whole tree is bound.
  LayoutInstance Instantiate(GameObject* parent = nullptr,
                             const LayoutAssets* assets = nullptr) const;

  // The checked tree, ready to build (internal to the loader).
  struct Node;

 private:
  std::string name_;
  nlohmann::json doc_;
  std::shared_ptr<const Node> root_;
};

}  // namespace engine
