/*
 * Turns a JSON layout document into a checked tree of Nodes and builds game objects from that
 * tree. Parse stores the document in the Layout and runs Checker over it, which fills the Nodes
 * first and follows references between objects only when the whole tree is known. Instantiate
 * gives the Nodes to Builder, which creates an inactive tree, then binds fields, so a field may
 * refer to an object that comes later. The Nodes point into the stored JSON, so the Layout must
 * own both. Failures end up as one text with the layout name and a JSON pointer.
 */
#include "engine/layout.h"

#include <cstring>
#include <map>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "engine/font.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/material.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/type_info.h"

namespace engine {

using nlohmann::json;

namespace {

// Keys outside these lists fail the parse, so a misspelt key is reported rather than silently
// ignored. A new key has to be added here as well as read in Structure.
constexpr std::string_view kObjectKeys[] = {"name",      "active",     "tag",     "rect",
                                            "transform", "components", "children"};
constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot",   "position",
                                          "size",      "scale",     "rotation"};
// A plain transform has no anchors, pivot or size, so "size" below "transform" is an unknown key.
constexpr std::string_view kTransformKeys[] = {"position", "scale", "rotation"};

template <size_t N>
bool Known(std::string_view key, const std::string_view (&keys)[N]) {
  for (auto k : keys)
    if (k == key) return true;
  return false;
}

// JSON pointer of a key below `base`.
std::string Ptr(const std::string& base, std::string_view key) {
  std::string out = base;
  out.push_back('/');
  // JSON Pointer reserves '~' and '/', so they are escaped inside a key: key "a/b" below "/root"
  // gives "/root/a~1b".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out.push_back(c);
  }
  return out;
}
std::string Ptr(const std::string& base, size_t index) {
  return base + "/" + std::to_string(index);
}

// The root's own name is not part of a path, so an empty path or "." stands for it.
bool IsRootPath(std::string_view path) {
  return path.empty() || path == ".";
}

// "a/b:Type" -> ("a/b", "Type").
std::pair<std::string_view, std::string_view> SplitRef(std::string_view ref) {
  // Without a colon the type part is empty. ":Type" gives an empty path and so names a component
  // on the root.
  size_t colon = ref.rfind(':');
  if (colon == std::string_view::npos) return {ref, {}};
  return {ref.substr(0, colon), ref.substr(colon + 1)};
}

bool IsBehaviour(const TypeInfo& t) {
  return t.IsA(Behaviour::StaticType());
}

}  // namespace

// What parsing keeps of each object: types and fields looked up once and the
// placement read into numbers, so instantiating only creates and binds.
struct Layout::Node {
  struct FieldValue {
    // Points into the field list registered for the type, so that list has to stay in place while
    // the layout is in use.
    const FieldInfo* field;
    // Points into the layout's JSON document and is not a copy.
    const json* value;
    std::string key;
  };
  struct ComponentPlan {
    const TypeInfo* type;
    int enabled = -1;  // -1: as the type makes it
    std::vector<FieldValue> fields;
    // JSON pointer of this component, kept so that a failure while building can still name its
    // place in the document.
    std::string ptr;
  };
  std::string name;
  bool active = true;
  // Points into the JSON document; null leaves the created object's tag as it is.
  const std::string* tag = nullptr;
  bool plain = false;  // a plain transform instead of a rect
  // Placement; `has` bits: anchorMin, anchorMax, pivot, position, size, scale, rotation.
  unsigned has = 0;
  // Defaults only fill the Node. Place applies a value only when its bit in `has` is set, so these
  // numbers do not reach the object when the key was absent.
  Vector2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100};
  Vector3 position, scale{1, 1, 1};
  float rotation = 0;
  std::vector<ComponentPlan> components;
  std::vector<Node> children;
  std::string ptr;
};

namespace {
using Node = Layout::Node;
// One bit per placement value, so they combine: position and scale together give 8 + 32 = 40.
enum PlaceBit : unsigned {
  kAnchorMin = 1,
  kAnchorMax = 2,
  kPivot = 4,
  kPosition = 8,
  kSize = 16,
  kScale = 32,
  kRotation = 64
};

// ---- checking a parsed document ----

class Checker {
 public:
  explicit Checker(std::string layout) : layout_(std::move(layout)) {}

  // Works in two passes: Structure fills the tree and records which types live at which path, then
  // References uses that record. Checking references during the first pass would reject those that
  // point to objects further down the document.
  bool Run(const json& doc, Node& root) {
    if (!doc.is_object()) return Fail("", "expected an object with a \"root\" object");
    // "version" is accepted here but its value is not read.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "root" && it.key() != "layout" && it.key() != "version")
        return Fail(Ptr("", it.key()), "unknown key");
    auto r = doc.find("root");
    if (r == doc.end()) return Fail("/root", "missing");
    if (!Structure(*r, "/root", "", root, 0)) return false;
    for (auto& c : components_)
      if (!References(*c)) return false;
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  // The types found at one path. The placement type is pushed first, so the list is not empty once
  // Structure has succeeded, and ResolveType relies on that when it takes the front.
  struct PathTypes {
    std::vector<const TypeInfo*> types;
  };

  // Returns false so that a check can report and leave in one statement. An empty pointer is shown
  // as "/".
  bool Fail(const std::string& ptr, const std::string& what) {
    error_ = "layout '" + layout_ + "': " + (ptr.empty() ? "/" : ptr) + ": " + what;
    return false;
  }

  template <class V>
  bool ReadVector(const json& obj, const char* key, const std::string& ptr, size_t min, size_t max,
                  V& out, unsigned bit, unsigned& has) {
    auto it = obj.find(key);
    // An absent key is no error: the default stays and the bit stays clear.
    if (it == obj.end()) return true;
    float tmp[4] = {0, 0, 0, 0};
    // The third number may be left out, and then z is 1 for a scale and 0 otherwise: scale [2, 3]
    // becomes (2, 3, 1), position [2, 3] becomes (2, 3, 0).
    if (std::is_same_v<V, Vector3>) tmp[2] = std::string_view(key) == "scale" ? 1.0f : 0.0f;
    if (!layout_json::ReadFloats(*it, tmp, min, max))
      return Fail(Ptr(ptr, key), "expected " + std::to_string(min) +
                                     (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    // Copies the first sizeof(V) bytes, so V has to be laid out as plain consecutive floats, two
    // or three of them.
    std::memcpy(&out, tmp, sizeof(V));
    has |= bit;
    return true;
  }
  // The rotation is a single number, later passed to set_rotationZ.
  bool ReadRotation(const json& obj, const std::string& ptr, Node& node) {
    auto it = obj.find("rotation");
    if (it == obj.end()) return true;
    if (!it->is_number()) return Fail(Ptr(ptr, "rotation"), "expected a number");
    node.rotation = it->get<float>();
    node.has |= kRotation;
    return true;
  }

  // Deeper trees are refused: building and waking them recurses.
  static constexpr int kMaxDepth = 128;

  // Checks one object and fills its Node, then recurses into the children. `path` is the name path
  // used by references, while `ptr` is the JSON pointer used in error texts.
  bool Structure(const json& obj, const std::string& ptr, const std::string& path, Node& node,
                 int depth) {
    if (!obj.is_object()) return Fail(ptr, "expected an object");
    // The root has depth 0, so depth 128 still passes and 129 is refused.
    if (depth > kMaxDepth)
      return Fail(ptr, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    node.ptr = ptr;
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!Known(it.key(), kObjectKeys)) return Fail(Ptr(ptr, it.key()), "unknown key");
    auto name = obj.find("name");
    if (name == obj.end() || !name->is_string())
      return Fail(Ptr(ptr, "name"), "every object needs a text name");
    node.name = name->get<std::string>();
    // Paths use '/' between names and ':' before a type, so a name with either character could not
    // be referred to.
    if (node.name.find('/') != std::string::npos || node.name.find(':') != std::string::npos)
      return Fail(Ptr(ptr, "name"), "names may not contain '/' or ':'");
    if (auto a = obj.find("active"); a != obj.end()) {
      if (!a->is_boolean()) return Fail(Ptr(ptr, "active"), "expected true or false");
      node.active = a->get<bool>();
    }
    if (auto t = obj.find("tag"); t != obj.end()) {
      if (!t->is_string()) return Fail(Ptr(ptr, "tag"), "expected a text");
      // Taking the address avoids a copy and works because the document already sits in its Layout
      // when checking starts.
      node.tag = &t->get_ref<const std::string&>();
    }
    auto rect = obj.find("rect");
    auto plain = obj.find("transform");
    if (rect != obj.end() && plain != obj.end())
      return Fail(Ptr(ptr, "transform"), "an object has a rect or a plain transform, not both");
    // try_emplace leaves an existing entry alone, so a second object with the same path sees the
    // types of the first.
    PathTypes& known = known_.try_emplace(path).first->second;
    bool first = known.types.empty();  // a later sibling of the same name is unreachable by path
    if (plain != obj.end()) {
      node.plain = true;
      std::string tp = Ptr(ptr, "transform");
      if (!plain->is_object()) return Fail(tp, "expected an object");
      for (auto it = plain->begin(); it != plain->end(); ++it)
        if (!Known(it.key(), kTransformKeys)) return Fail(Ptr(tp, it.key()), "unknown key");
      if (!ReadVector(*plain, "position", tp, 2, 3, node.position, kPosition, node.has) ||
          !ReadVector(*plain, "scale", tp, 2, 3, node.scale, kScale, node.has) ||
          !ReadRotation(*plain, tp, node))
        return false;
      // The placement type is recorded like a component, so references and event calls can reach
      // it too.
      if (first) known.types.push_back(&Transform::StaticType());
    } else {
      // An object with neither "rect" nor "transform" also lands here and gets a RectTransform
      // with `has` at 0.
      if (rect != obj.end()) {
        std::string rp = Ptr(ptr, "rect");
        if (!rect->is_object()) return Fail(rp, "expected an object");
        for (auto it = rect->begin(); it != rect->end(); ++it)
          if (!Known(it.key(), kRectKeys)) return Fail(Ptr(rp, it.key()), "unknown key");
        if (!ReadVector(*rect, "anchorMin", rp, 2, 2, node.anchor_min, kAnchorMin, node.has) ||
            !ReadVector(*rect, "anchorMax", rp, 2, 2, node.anchor_max, kAnchorMax, node.has) ||
            !ReadVector(*rect, "pivot", rp, 2, 2, node.pivot, kPivot, node.has) ||
            !ReadVector(*rect, "position", rp, 2, 3, node.position, kPosition, node.has) ||
            !ReadVector(*rect, "size", rp, 2, 2, node.size, kSize, node.has) ||
            !ReadVector(*rect, "scale", rp, 2, 3, node.scale, kScale, node.has) ||
            !ReadRotation(*rect, rp, node))
          return false;
      }
      if (first) known.types.push_back(&RectTransform::StaticType());
    }
    if (auto list = obj.find("components"); list != obj.end()) {
      std::string lp = Ptr(ptr, "components");
      if (!list->is_array()) return Fail(lp, "expected a list");
      node.components.reserve(list->size());
      for (size_t i = 0; i < list->size(); ++i) {
        std::string cp = Ptr(lp, i);
        const json& c = (*list)[i];
        if (!c.is_object()) return Fail(cp, "expected an object");
        auto type_it = c.find("type");
        if (type_it == c.end() || !type_it->is_string())
          return Fail(Ptr(cp, "type"), "every component needs a text type");
        const std::string& type_name = type_it->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Find(type_name);
        if (!type) return Fail(Ptr(cp, "type"), "unknown component type '" + type_name + "'");
        // A type can be registered and still not be creatable; catching it here keeps Build from
        // running into it later.
        if (!type->CanCreate())
          return Fail(Ptr(cp, "type"), "component type '" + type_name + "' cannot be created");
        // Place adds the transform itself, so a listed one, or a type derived from Transform,
        // would be a second.
        if (type->IsA(Transform::StaticType()))
          return Fail(Ptr(cp, "type"), "placement comes from \"rect\" or \"transform\"");
        Node::ComponentPlan plan;
        plan.type = type;
        plan.ptr = cp;
        for (auto it = c.begin(); it != c.end(); ++it) {
          if (it.key() == "type") continue;
          std::string fp = Ptr(cp, it.key());
          if (it.key() == "enabled") {
            if (!IsBehaviour(*type)) return Fail(fp, "'" + type_name + "' has no enabled flag");
            if (!it.value().is_boolean()) return Fail(fp, "expected true or false");
            // Stored as 1 or 0, which keeps "not written" (-1) distinct from an explicit false.
            plan.enabled = it.value().get<bool>() ? 1 : 0;
            continue;
          }
          // The lookup also walks the base types, so inherited fields can be set by name.
          const FieldInfo* field = FindField(*type, it.key());
          if (!field) return Fail(fp, "'" + type_name + "' has no field '" + it.key() + "'");
          std::string why;
          // Runs the field's own check on the value. Whether a path leads anywhere is left to
          // References.
          if (field->check && !field->check(it.value(), why)) return Fail(fp, why);
          plan.fields.push_back({field, &it.value(), it.key()});
        }
        // Types keep their order in the document after the placement type, and the searches by
        // wanted type or by method take the first match in that order.
        if (first) known.types.push_back(type);
        node.components.push_back(std::move(plan));
      }
    }
    if (auto list = obj.find("children"); list != obj.end()) {
      std::string lp = Ptr(ptr, "children");
      if (!list->is_array()) return Fail(lp, "expected a list");
      // Sized once, so the recursion can fill each child in place and the plan pointers it leaves
      // in components_ stay valid.
      node.children.resize(list->size());
      for (size_t i = 0; i < list->size(); ++i) {
        const json& child = (*list)[i];
        // The name is needed for the path before the child itself is checked. If it is absent or
        // not a text it stays empty here, and Structure then reports the child.
        std::string child_name;
        if (child.is_object())
          if (auto n = child.find("name"); n != child.end() && n->is_string())
            child_name = n->get<std::string>();
        // Children of the root have no prefix: child "a" gets the path "a", and its own child "b"
        // gets "a/b".
        std::string child_path = path.empty() ? child_name : path + "/" + child_name;
        if (!Structure(child, Ptr(lp, i), child_path, node.children[i], depth + 1)) return false;
      }
    }
    // Checked once the whole tree is known: the references.
    for (auto& c : node.components) components_.push_back(&c);
    return true;
  }

  const PathTypes* FindKnown(std::string_view path) const {
    // Both spellings of the root map to the empty key under which Structure stored it.
    auto it = known_.find(IsRootPath(path) ? std::string_view() : path);
    return it == known_.end() ? nullptr : &it->second;
  }

  // The type a reference names, checked against the wanted type.
  const TypeInfo* ResolveType(std::string_view ref, const TypeInfo* want, std::string& why) const {
    auto [path, type_name] = SplitRef(ref);
    const PathTypes* node = FindKnown(path);
    if (!node) {
      why = "no object at path '" + std::string(path) + "'";
      return nullptr;
    }
    if (!type_name.empty()) {
      const TypeInfo* t = TypeRegistry::Find(type_name);
      if (!t) {
        why = "unknown component type '" + std::string(type_name) + "'";
        return nullptr;
      }
      const TypeInfo* present = nullptr;
      for (auto* nt : node->types)
        if (nt->IsA(*t)) present = nt;
      if (!present) {
        why = "'" + std::string(path) + "' has no component '" + std::string(type_name) + "'";
        return nullptr;
      }
      // The wanted type is compared with the component actually present rather than the type named
      // in the reference, so naming a base type passes when the component itself fits.
      if (want && !present->IsA(*want)) {
        why = "'" + std::string(type_name) + "' is not a " + want->name();
        return nullptr;
      }
      return present;
    }
    // With no type named and none wanted, the placement type stands for the object.
    if (!want) return node->types.front();
    for (auto* nt : node->types)
      if (nt->IsA(*want)) return nt;
    why = "'" + std::string(path) + "' has no component of type " + want->name();
    return nullptr;
  }

  bool CheckRef(const json& v, const FieldInfo& f, const std::string& ptr) {
    // Null is a valid value and means no reference. Other values have to be strings by now, since
    // get_ref throws on a different kind.
    if (v.is_null()) return true;
    std::string why;
    const std::string& ref = v.get_ref<const std::string&>();
    // An object field takes the whole text as a path, so a ":Type" suffix is not split off and
    // finds no object.
    if (f.kind == FieldKind::Object) {
      if (!FindKnown(ref)) return Fail(ptr, "no object at path '" + ref + "'");
      return true;
    }
    if (!ResolveType(ref, f.ref_type ? &f.ref_type() : nullptr, why)) return Fail(ptr, why);
    return true;
  }

  // Expects a list whose entries already have a text target and method, because const operator[]
  // needs the key to be there.
  bool CheckCalls(const json& calls, const std::string& ptr) {
    for (size_t i = 0; i < calls.size(); ++i) {
      const json& call = calls[i];
      std::string cp = Ptr(ptr, i);
      const std::string& target = call["target"].get_ref<const std::string&>();
      const std::string& method = call["method"].get_ref<const std::string&>();
      const HandlerInfo* handler = nullptr;
      auto [path, type_name] = SplitRef(target);
      std::string why;
      if (!type_name.empty()) {
        // Passing no wanted type accepts a component of whatever type the target names.
        const TypeInfo* t = ResolveType(target, nullptr, why);
        if (!t) return Fail(Ptr(cp, "target"), why);
        handler = FindHandler(*t, method);
        if (!handler)
          return Fail(Ptr(cp, "method"), "'" + t->name() + "' has no method '" + method + "'");
      } else {
        // Without a type in the target, the first type at that path with such a method decides
        // which argument is expected.
        const PathTypes* node = FindKnown(path);
        if (!node) return Fail(Ptr(cp, "target"), "no object at path '" + std::string(path) + "'");
        for (auto* t : node->types)
          if ((handler = FindHandler(*t, method))) break;
        if (!handler)
          return Fail(Ptr(cp, "method"),
                      "no component of '" + std::string(path) + "' has a method '" + method + "'");
      }
      // The converted value is thrown away and only success counts. ReadEventCalls uses the same
      // conversion, so both stages accept the same arguments.
      HandlerValue v;
      bool dynamic = false;
      if (!layout_json::FixedArgument(*handler, call, v, dynamic, why))
        return Fail(Ptr(cp, "arg"), why);
    }
    return true;
  }

  // Handles only the kinds that point at other objects; the remaining kinds were finished by their
  // check in Structure.
  bool References(const Node::ComponentPlan& c) {
    for (auto& fv : c.fields) {
      const FieldInfo* f = fv.field;
      const json& value = *fv.value;
      std::string fp = Ptr(c.ptr, fv.key);
      if (f->kind == FieldKind::Event) {
        if (!CheckCalls(value, fp)) return false;
      } else if (f->kind == FieldKind::Object || f->kind == FieldKind::Component) {
        if (f->list) {
          for (size_t i = 0; i < value.size(); ++i)
            if (!CheckRef(value[i], *f, Ptr(fp, i))) return false;
        } else if (!CheckRef(value, *f, fp)) {
          return false;
        }
      }
    }
    return true;
  }

  std::string layout_;
  std::string error_;
  // Keyed by name path, with the root under the empty string. std::less<> lets a string_view be
  // looked up without building a string.
  std::map<std::string, PathTypes, std::less<>> known_;
  // Pointers into the Node tree that Run fills, so that tree must outlive the checker's use of
  // them.
  std::vector<const Node::ComponentPlan*> components_;
};

// ---- building an instance ----

class Builder final : public BindContext {
 public:
  // Keeps references only, so the name, assets and result must outlive the builder, as they do
  // within one Instantiate call.
  Builder(const std::string& layout, const LayoutAssets& assets, LayoutInstance& out)
      : layout_(layout), assets_(assets), out_(out) {}

  // Creates the object, its placement and its components, then its children, but sets no fields.
  // On null a partly built tree is left behind, reachable through root(), for the caller to
  // destroy.
  GameObject* Build(const Node& node, GameObject* parent) {
    GameObject* o = GameObject::Create(node.name, parent);
    if (!root_) {
      root_ = o;
      o->SetActive(false);  // nothing wakes until the whole tree is bound
    } else if (!node.active) {
      // Children take their own flag at once, since the inactive root keeps them from waking. The
      // root's flag waits for Instantiate.
      o->SetActive(false);
    }
    if (node.tag) o->tag = *node.tag;
    Place(node, *o);
    for (const auto& plan : node.components) {
      Component* component = o->AddComponent(*plan.type);
      if (!component) {
        Fail(plan.ptr, "cannot create the component");
        return nullptr;
      }
      // Fields wait until all objects exist, as a reference may name one that is created later.
      pending_.push_back({component, &plan});
    }
    for (const auto& child : node.children)
      if (!Build(child, o)) return nullptr;
    return o;
  }

  bool BindAll() {
    for (auto& p : pending_) {
      // Set before the fields are applied, because a field's apply may ask the context for
      // owner().
      owner_ = p.component;
      if (p.plan->enabled >= 0)
        if (auto* b = dynamic_cast<Behaviour*>(p.component)) b->set_enabled(p.plan->enabled == 1);
      // Fields are applied in the JSON object's iteration order, which nlohmann::json sorts by
      // key, so the order written in the document has no effect.
      for (const auto& fv : p.plan->fields) {
        std::string why;
        if (fv.field->apply(*p.component, *fv.value, *this, why)) continue;
        Fail(Ptr(p.plan->ptr, fv.key), why);
        return false;
      }
    }
    return true;
  }

  GameObject* root() const { return root_; }

  // BindContext.
  GameObject* FindObject(std::string_view path, std::string& error) override {
    // root_ exists by now, since binding starts after Build has succeeded.
    if (IsRootPath(path)) return root_;
    GameObject* o = root_->FindChild(path);
    if (!o) error = "no object at path '" + std::string(path) + "'";
    return o;
  }
  Component* FindComponent(std::string_view ref, const TypeInfo& type,
                           std::string& error) override {
    auto [path, type_name] = SplitRef(ref);
    GameObject* o = FindObject(path, error);
    if (!o) return nullptr;
    const TypeInfo* want = &type;
    // A type named in the reference takes the place of the passed type in the lookup.
    if (!type_name.empty()) {
      want = TypeRegistry::Find(type_name);
      if (!want) {
        error = "unknown component type '" + std::string(type_name) + "'";
        return nullptr;
      }
    }
    Component* c = o->GetComponent(*want);
    if (!c) error = "'" + std::string(path) + "' has no component of type " + want->name();
    return c;
  }
  std::shared_ptr<Sprite> FindSprite(const std::string& name) override {
    // The callback may be empty, which is treated like a sprite that was not found.
    std::shared_ptr<Sprite> s = assets_.sprite ? assets_.sprite(name) : nullptr;
    if (s) return s;
    out_.warnings.push_back("sprite '" + name + "' not found");
    s = Sprite::Make(name, {0, 0});
    s->placeholder = Color(1, 0, 1, 1);
    return s;
  }
  std::shared_ptr<Font> FindFont(const std::string& name) override {
    std::shared_ptr<Font> f = assets_.font ? assets_.font(name) : nullptr;
    if (f) return f;
    out_.warnings.push_back("font '" + name + "' not found");
    return Font::Make(name);
  }
  std::shared_ptr<Material> FindMaterial(const json& value) override {
    std::string name =
        value.is_string() ? value.get<std::string>() : value["name"].get<std::string>();
    // One material per name within this builder, so two fields naming "glow" share it, while
    // another instance gets its own. Values from later mentions are set on top of earlier ones.
    auto& slot = materials_[name];
    if (!slot) slot = std::make_shared<Material>(name);
    if (value.is_object()) {
      if (auto f = value.find("floats"); f != value.end() && f->is_object())
        for (auto it = f->begin(); it != f->end(); ++it)
          if (it.value().is_number()) slot->SetFloat(it.key(), it.value().get<float>());
      if (auto v = value.find("vectors"); v != value.end() && v->is_object())
        for (auto it = v->begin(); it != v->end(); ++it) {
          // Shorter vectors are filled up with zeros: [1, 2] becomes (1, 2, 0, 0).
          float x[4] = {0, 0, 0, 0};
          if (layout_json::ReadFloats(it.value(), x, 2, 4))
            slot->SetVector(it.key(), {x[0], x[1], x[2], x[3]});
        }
    }
    return slot;
  }
  Component& owner() override { return *owner_; }

 private:
  struct Pending {
    Component* component;
    const Node::ComponentPlan* plan;
  };

  void Fail(const std::string& ptr, const std::string& what) {
    out_.error = "layout '" + layout_ + "': " + ptr + ": " + what;
  }

  // Adds the placement component and sets just the values the document wrote, so the rest stays as
  // the component makes it.
  static void Place(const Node& n, GameObject& o) {
    if (n.plain) {
      auto* t = o.AddComponent<Transform>();
      if (n.has & kPosition) t->set_localPosition(n.position);
      if (n.has & kScale) t->set_localScale(n.scale);
      if (n.has & kRotation) t->set_rotationZ(n.rotation);
      return;
    }
    auto* rt = o.AddComponent<RectTransform>();
    if (!n.has) return;
    if (n.has & kAnchorMin) rt->set_anchorMin(n.anchor_min);
    if (n.has & kAnchorMax) rt->set_anchorMax(n.anchor_max);
    if (n.has & kPivot) rt->set_pivot(n.pivot);
    if (n.has & kPosition) {
      rt->set_anchoredPosition(n.position.xy());
      // Anchored position covers x and y only. A z other than 0 goes through localPosition, with x
      // and y read back so that they keep the values just set.
      if (n.position.z != 0)
        rt->set_localPosition({rt->localPosition().x, rt->localPosition().y, n.position.z});
    }
    if (n.has & kSize) rt->set_sizeDelta(n.size);
    if (n.has & kScale) rt->set_localScale(n.scale);
    if (n.has & kRotation) rt->set_rotationZ(n.rotation);
  }

  const std::string& layout_;
  const LayoutAssets& assets_;
  LayoutInstance& out_;
  GameObject* root_ = nullptr;
  Component* owner_ = nullptr;
  std::vector<Pending> pending_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

LayoutAssets& default_assets() {
  // Created on first use, so it can be filled from other static initialisers whatever their order.
  static LayoutAssets assets;
  return assets;
}

}  // namespace

void Layout::SetDefaultAssets(LayoutAssets assets) {
  default_assets() = std::move(assets);
}
// Returns the live object, so a later SetDefaultAssets shows through a reference kept from here.
const LayoutAssets& Layout::DefaultAssets() {
  return default_assets();
}

std::shared_ptr<const Layout> Layout::Parse(std::string_view text, std::string name,
                                            std::string* error) {
  auto fail = [&](std::string what) -> std::shared_ptr<const Layout> {
    if (error) *error = std::move(what);
    return nullptr;
  };
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("layout '" + name + "': not valid JSON");
  // The document's own name is taken before checking, so that the checker's errors already use it.
  if (doc.is_object() && doc.contains("layout")) {
    if (!doc["layout"].is_string()) return fail("layout '" + name + "': /layout: expected a text");
    name = doc["layout"].get<std::string>();
  }
  auto layout = std::make_shared<Layout>();
  // The document has to be in its final place before the check, because the Nodes keep pointers
  // into it.
  layout->doc_ = std::move(doc);
  auto root = std::make_shared<Node>();
  Checker checker(name);
  if (!checker.Run(layout->doc_, *root)) return fail(checker.error());
  layout->name_ = std::move(name);
  layout->root_ = std::move(root);
  return layout;
}

std::shared_ptr<const Layout> Layout::Load(const std::string& path, std::string* error) {
  // With no '/' in the path, npos + 1 wraps to 0 and the whole path is kept. "ui/menu.layout.json"
  // gives "menu", as the cut is at the first dot.
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  auto text = ReadFile(path);
  if (!text) {
    if (error) *error = "layout '" + stem + "': cannot read " + path;
    return nullptr;
  }
  return Parse(*text, stem, error);
}

// Can be called repeatedly on the same layout: the Nodes are only read, and what belongs to one
// instance lives in the local builder and result.
LayoutInstance Layout::Instantiate(GameObject* parent, const LayoutAssets* assets) const {
  LayoutInstance out;
  Builder builder(name_, assets ? *assets : DefaultAssets(), out);
  GameObject* root = nullptr;
  // Exceptions from creating or binding are turned into the error text, so they take the same
  // cleanup path as ordinary failures.
  try {
    root = builder.Build(*root_, parent);
    if (root && !builder.BindAll()) root = nullptr;
  } catch (const std::exception& e) {
    out.error = "layout '" + name_ + "': " + e.what();
    root = nullptr;
  }
  if (!root) {
    // Asks the builder for the root, since the local pointer is null on failure even when objects
    // were created.
    if (builder.root()) DestroyImmediate(builder.root());
    if (out.error.empty()) out.error = "layout '" + name_ + "': could not be built";
    Debug::LogError(out.error);
    return out;
  }
  // The tree was held inactive until here. A root marked inactive in the document stays that way.
  root->SetActive(root_->active);
  out.root = root;
  return out;
}

}  // namespace engine
