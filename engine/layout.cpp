#include "engine/layout.h"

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

constexpr std::string_view kObjectKeys[] = {"name", "active", "tag", "rect", "transform",
                                            "components", "children"};
constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "position",
                                          "size", "scale", "rotation"};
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
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out.push_back(c);
  }
  return out;
}
std::string Ptr(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }

bool IsRootPath(std::string_view path) { return path.empty() || path == "."; }

// "a/b:Type" -> ("a/b", "Type").
std::pair<std::string_view, std::string_view> SplitRef(std::string_view ref) {
  size_t colon = ref.rfind(':');
  if (colon == std::string_view::npos) return {ref, {}};
  return {ref.substr(0, colon), ref.substr(colon + 1)};
}

bool IsBehaviour(const TypeInfo& t) { return t.IsA(Behaviour::StaticType()); }

// ---- checking a parsed document ----

class Checker {
 public:
  explicit Checker(std::string layout) : layout_(std::move(layout)) {}

  bool Run(const json& doc) {
    if (!doc.is_object()) return Fail("", "expected an object with a \"root\" object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "root" && it.key() != "layout" && it.key() != "version")
        return Fail(Ptr("", it.key()), "unknown key");
    if (!doc.contains("root")) return Fail("/root", "missing");
    if (!Structure(doc["root"], "/root", "")) return false;
    for (auto& c : components_)
      if (!References(c)) return false;
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  struct Node {
    std::vector<const TypeInfo*> types;
  };
  struct PendingComponent {
    const json* value;
    std::string ptr;
    const TypeInfo* type;
  };

  bool Fail(const std::string& ptr, const std::string& what) {
    error_ = "layout '" + layout_ + "': " + (ptr.empty() ? "/" : ptr) + ": " + what;
    return false;
  }

  bool Vector(const json& obj, const char* key, const std::string& ptr, size_t min, size_t max) {
    if (!obj.contains(key)) return true;
    float tmp[4];
    if (layout_json::ReadFloats(obj[key], tmp, min, max)) return true;
    return Fail(Ptr(ptr, key), "expected " + std::to_string(min) +
                                   (min == max ? "" : " to " + std::to_string(max)) + " numbers");
  }

  bool Structure(const json& obj, const std::string& ptr, const std::string& path) {
    if (!obj.is_object()) return Fail(ptr, "expected an object");
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!Known(it.key(), kObjectKeys)) return Fail(Ptr(ptr, it.key()), "unknown key");
    if (!obj.contains("name") || !obj["name"].is_string())
      return Fail(Ptr(ptr, "name"), "every object needs a text name");
    const std::string& name = obj["name"].get_ref<const std::string&>();
    if (name.find('/') != std::string::npos || name.find(':') != std::string::npos)
      return Fail(Ptr(ptr, "name"), "names may not contain '/' or ':'");
    if (obj.contains("active") && !obj["active"].is_boolean())
      return Fail(Ptr(ptr, "active"), "expected true or false");
    if (obj.contains("tag") && !obj["tag"].is_string()) return Fail(Ptr(ptr, "tag"), "expected a text");
    if (obj.contains("rect") && obj.contains("transform"))
      return Fail(Ptr(ptr, "transform"), "an object has a rect or a plain transform, not both");
    Node& node = nodes_.try_emplace(path).first->second;
    bool first = node.types.empty();  // a later sibling of the same name is unreachable by path
    if (obj.contains("transform")) {
      const json& t = obj["transform"];
      std::string tp = Ptr(ptr, "transform");
      if (!t.is_object()) return Fail(tp, "expected an object");
      for (auto it = t.begin(); it != t.end(); ++it)
        if (!Known(it.key(), kTransformKeys)) return Fail(Ptr(tp, it.key()), "unknown key");
      if (!Vector(t, "position", tp, 2, 3) || !Vector(t, "scale", tp, 2, 3)) return false;
      if (t.contains("rotation") && !t["rotation"].is_number()) return Fail(Ptr(tp, "rotation"), "expected a number");
      if (first) node.types.push_back(&Transform::StaticType());
    } else {
      if (obj.contains("rect")) {
        const json& r = obj["rect"];
        std::string rp = Ptr(ptr, "rect");
        if (!r.is_object()) return Fail(rp, "expected an object");
        for (auto it = r.begin(); it != r.end(); ++it)
          if (!Known(it.key(), kRectKeys)) return Fail(Ptr(rp, it.key()), "unknown key");
        if (!Vector(r, "anchorMin", rp, 2, 2) || !Vector(r, "anchorMax", rp, 2, 2) ||
            !Vector(r, "pivot", rp, 2, 2) || !Vector(r, "position", rp, 2, 3) ||
            !Vector(r, "size", rp, 2, 2) || !Vector(r, "scale", rp, 2, 3))
          return false;
        if (r.contains("rotation") && !r["rotation"].is_number())
          return Fail(Ptr(rp, "rotation"), "expected a number");
      }
      if (first) node.types.push_back(&RectTransform::StaticType());
    }
    if (obj.contains("components")) {
      const json& list = obj["components"];
      std::string lp = Ptr(ptr, "components");
      if (!list.is_array()) return Fail(lp, "expected a list");
      for (size_t i = 0; i < list.size(); ++i) {
        std::string cp = Ptr(lp, i);
        const json& c = list[i];
        if (!c.is_object()) return Fail(cp, "expected an object");
        if (!c.contains("type") || !c["type"].is_string())
          return Fail(Ptr(cp, "type"), "every component needs a text type");
        const std::string& type_name = c["type"].get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Find(type_name);
        if (!type) return Fail(Ptr(cp, "type"), "unknown component type '" + type_name + "'");
        if (!type->CanCreate())
          return Fail(Ptr(cp, "type"), "component type '" + type_name + "' cannot be created");
        if (type->IsA(Transform::StaticType()))
          return Fail(Ptr(cp, "type"), "placement comes from \"rect\" or \"transform\"");
        for (auto it = c.begin(); it != c.end(); ++it) {
          if (it.key() == "type") continue;
          std::string fp = Ptr(cp, it.key());
          if (it.key() == "enabled") {
            if (!IsBehaviour(*type)) return Fail(fp, "'" + type_name + "' has no enabled flag");
            if (!it.value().is_boolean()) return Fail(fp, "expected true or false");
            continue;
          }
          const FieldInfo* field = FindField(*type, it.key());
          if (!field) return Fail(fp, "'" + type_name + "' has no field '" + it.key() + "'");
          std::string why;
          if (field->check && !field->check(it.value(), why)) return Fail(fp, why);
        }
        if (first) node.types.push_back(type);
        components_.push_back({&c, cp, type});
      }
    }
    if (obj.contains("children")) {
      const json& list = obj["children"];
      std::string lp = Ptr(ptr, "children");
      if (!list.is_array()) return Fail(lp, "expected a list");
      for (size_t i = 0; i < list.size(); ++i) {
        const json& child = list[i];
        std::string child_name =
            child.is_object() && child.contains("name") && child["name"].is_string()
                ? child["name"].get<std::string>()
                : std::string();
        std::string child_path = path.empty() ? child_name : path + "/" + child_name;
        if (!Structure(child, Ptr(lp, i), child_path)) return false;
      }
    }
    return true;
  }

  const Node* FindNode(std::string_view path) const {
    auto it = nodes_.find(IsRootPath(path) ? std::string_view() : path);
    return it == nodes_.end() ? nullptr : &it->second;
  }

  // The type a reference names, checked against the wanted type.
  const TypeInfo* ResolveType(std::string_view ref, const TypeInfo* want, std::string& why) const {
    auto [path, type_name] = SplitRef(ref);
    const Node* node = FindNode(path);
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
      if (want && !present->IsA(*want)) {
        why = "'" + std::string(type_name) + "' is not a " + want->name();
        return nullptr;
      }
      return present;
    }
    if (!want) return node->types.front();
    for (auto* nt : node->types)
      if (nt->IsA(*want)) return nt;
    why = "'" + std::string(path) + "' has no component of type " + want->name();
    return nullptr;
  }

  bool CheckRef(const json& v, const FieldInfo& f, const std::string& ptr) {
    if (v.is_null()) return true;
    std::string why;
    const std::string& ref = v.get_ref<const std::string&>();
    if (f.kind == FieldKind::Object) {
      if (!FindNode(ref)) return Fail(ptr, "no object at path '" + ref + "'");
      return true;
    }
    if (!ResolveType(ref, f.ref_type ? &f.ref_type() : nullptr, why)) return Fail(ptr, why);
    return true;
  }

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
        const TypeInfo* t = ResolveType(target, nullptr, why);
        if (!t) return Fail(Ptr(cp, "target"), why);
        handler = FindHandler(*t, method);
        if (!handler) return Fail(Ptr(cp, "method"), "'" + t->name() + "' has no method '" + method + "'");
      } else {
        const Node* node = FindNode(path);
        if (!node) return Fail(Ptr(cp, "target"), "no object at path '" + std::string(path) + "'");
        for (auto* t : node->types)
          if ((handler = FindHandler(*t, method))) break;
        if (!handler)
          return Fail(Ptr(cp, "method"), "no component of '" + std::string(path) + "' has a method '" + method + "'");
      }
      HandlerValue v;
      bool dynamic = false;
      if (!layout_json::FixedArgument(*handler, call, v, dynamic, why)) return Fail(Ptr(cp, "arg"), why);
    }
    return true;
  }

  bool References(const PendingComponent& c) {
    for (auto it = c.value->begin(); it != c.value->end(); ++it) {
      if (it.key() == "type" || it.key() == "enabled") continue;
      const FieldInfo* f = FindField(*c.type, it.key());
      std::string fp = Ptr(c.ptr, it.key());
      if (f->kind == FieldKind::Event) {
        if (!CheckCalls(it.value(), fp)) return false;
      } else if (f->kind == FieldKind::Object || f->kind == FieldKind::Component) {
        if (f->list) {
          for (size_t i = 0; i < it.value().size(); ++i)
            if (!CheckRef(it.value()[i], *f, Ptr(fp, i))) return false;
        } else if (!CheckRef(it.value(), *f, fp)) {
          return false;
        }
      }
    }
    return true;
  }

  std::string layout_;
  std::string error_;
  std::map<std::string, Node, std::less<>> nodes_;
  std::vector<PendingComponent> components_;
};

// ---- building an instance ----

class Builder final : public BindContext {
 public:
  Builder(const std::string& layout, const LayoutAssets& assets, LayoutInstance& out)
      : layout_(layout), assets_(assets), out_(out) {}

  GameObject* Build(const json& obj, GameObject* parent, const std::string& ptr) {
    GameObject* o = GameObject::Create(obj["name"].get<std::string>(), parent);
    if (!root_) {
      root_ = o;
      o->SetActive(false);  // nothing wakes until the whole tree is bound
    } else if (obj.contains("active")) {
      o->SetActive(obj["active"].get<bool>());
    }
    if (obj.contains("tag")) o->tag = obj["tag"].get<std::string>();
    Place(obj, *o);
    if (obj.contains("components")) {
      const json& list = obj["components"];
      for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        const TypeInfo* type = TypeRegistry::Find(c["type"].get_ref<const std::string&>());
        Component* component = type ? o->AddComponent(*type) : nullptr;
        if (!component) return Fail(Ptr(Ptr(ptr, "components"), i), "cannot create the component");
        pending_.push_back({component, &c, ptr, i});
      }
    }
    if (obj.contains("children")) {
      const json& list = obj["children"];
      for (size_t i = 0; i < list.size(); ++i)
        if (!Build(list[i], o, Ptr(Ptr(ptr, "children"), i))) return nullptr;
    }
    return o;
  }

  bool BindAll() {
    for (auto& p : pending_) {
      owner_ = p.component;
      for (auto it = p.value->begin(); it != p.value->end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
          if (auto* b = dynamic_cast<Behaviour*>(p.component)) b->set_enabled(it.value().get<bool>());
          continue;
        }
        const FieldInfo* f = FindField(p.component->Type(), it.key());
        std::string why;
        if (!f) why = "no such field";
        else if (f->apply(*p.component, it.value(), *this, why)) continue;
        Fail(Ptr(Ptr(Ptr(p.object_ptr, "components"), p.index), it.key()), why);
        return false;
      }
    }
    return true;
  }

  GameObject* root() const { return root_; }

  // BindContext.
  GameObject* FindObject(std::string_view path, std::string& error) override {
    if (IsRootPath(path)) return root_;
    GameObject* o = root_->FindChild(path);
    if (!o) error = "no object at path '" + std::string(path) + "'";
    return o;
  }
  Component* FindComponent(std::string_view ref, const TypeInfo& type, std::string& error) override {
    auto [path, type_name] = SplitRef(ref);
    GameObject* o = FindObject(path, error);
    if (!o) return nullptr;
    const TypeInfo* want = &type;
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
    std::string name = value.is_string() ? value.get<std::string>() : value["name"].get<std::string>();
    auto& slot = materials_[name];
    if (!slot) slot = std::make_shared<Material>(name);
    if (value.is_object()) {
      if (value.contains("floats") && value["floats"].is_object())
        for (auto it = value["floats"].begin(); it != value["floats"].end(); ++it)
          if (it.value().is_number()) slot->SetFloat(it.key(), it.value().get<float>());
      if (value.contains("vectors") && value["vectors"].is_object())
        for (auto it = value["vectors"].begin(); it != value["vectors"].end(); ++it) {
          float v[4] = {0, 0, 0, 0};
          if (layout_json::ReadFloats(it.value(), v, 2, 4)) slot->SetVector(it.key(), {v[0], v[1], v[2], v[3]});
        }
    }
    return slot;
  }
  Component& owner() override { return *owner_; }

 private:
  struct Pending {
    Component* component;
    const json* value;
    std::string object_ptr;
    size_t index;
  };

  GameObject* Fail(const std::string& ptr, const std::string& what) {
    out_.error = "layout '" + layout_ + "': " + ptr + ": " + what;
    return nullptr;
  }

  static Vector2 V2(const json& j, Vector2 fallback) {
    float v[2];
    return layout_json::ReadFloats(j, v, 2, 2) ? Vector2(v[0], v[1]) : fallback;
  }
  static Vector3 V3(const json& j, Vector3 fallback) {
    float v[3] = {0, 0, fallback.z};
    return layout_json::ReadFloats(j, v, 2, 3) ? Vector3(v[0], v[1], v[2]) : fallback;
  }

  void Place(const json& obj, GameObject& o) {
    if (obj.contains("transform")) {
      auto* t = o.AddComponent<Transform>();
      const json& j = obj["transform"];
      if (j.contains("position")) t->set_localPosition(V3(j["position"], {}));
      if (j.contains("scale")) t->set_localScale(V3(j["scale"], Vector3::one()));
      if (j.contains("rotation")) t->set_rotationZ(j["rotation"].get<float>());
      return;
    }
    auto* rt = o.AddComponent<RectTransform>();
    if (!obj.contains("rect")) return;
    const json& r = obj["rect"];
    if (r.contains("anchorMin")) rt->set_anchorMin(V2(r["anchorMin"], {0.5f, 0.5f}));
    if (r.contains("anchorMax")) rt->set_anchorMax(V2(r["anchorMax"], {0.5f, 0.5f}));
    if (r.contains("pivot")) rt->set_pivot(V2(r["pivot"], {0.5f, 0.5f}));
    if (r.contains("position")) {
      Vector3 p = V3(r["position"], {});
      rt->set_anchoredPosition(p.xy());
      if (p.z != 0) rt->set_localPosition({rt->localPosition().x, rt->localPosition().y, p.z});
    }
    if (r.contains("size")) rt->set_sizeDelta(V2(r["size"], {100, 100}));
    if (r.contains("scale")) rt->set_localScale(V3(r["scale"], Vector3::one()));
    if (r.contains("rotation")) rt->set_rotationZ(r["rotation"].get<float>());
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
  static LayoutAssets assets;
  return assets;
}

}  // namespace

void Layout::SetDefaultAssets(LayoutAssets assets) { default_assets() = std::move(assets); }
const LayoutAssets& Layout::DefaultAssets() { return default_assets(); }

std::shared_ptr<const Layout> Layout::Parse(std::string_view text, std::string name,
                                            std::string* error) {
  auto fail = [&](std::string what) -> std::shared_ptr<const Layout> {
    if (error) *error = std::move(what);
    return nullptr;
  };
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("layout '" + name + "': not valid JSON");
  if (doc.is_object() && doc.contains("layout")) {
    if (!doc["layout"].is_string()) return fail("layout '" + name + "': /layout: expected a text");
    name = doc["layout"].get<std::string>();
  }
  Checker checker(name);
  if (!checker.Run(doc)) return fail(checker.error());
  auto layout = std::make_shared<Layout>();
  layout->name_ = std::move(name);
  layout->doc_ = std::move(doc);
  return layout;
}

std::shared_ptr<const Layout> Layout::Load(const std::string& path, std::string* error) {
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  auto text = ReadFile(path);
  if (!text) {
    if (error) *error = "layout '" + stem + "': cannot read " + path;
    return nullptr;
  }
  return Parse(*text, stem, error);
}

LayoutInstance Layout::Instantiate(GameObject* parent, const LayoutAssets* assets) const {
  LayoutInstance out;
  Builder builder(name_, assets ? *assets : DefaultAssets(), out);
  GameObject* root = nullptr;
  try {
    root = builder.Build(doc_["root"], parent, "/root");
    if (root && !builder.BindAll()) root = nullptr;
  } catch (const std::exception& e) {
    out.error = "layout '" + name_ + "': " + e.what();
    root = nullptr;
  }
  if (!root) {
    if (builder.root()) DestroyImmediate(builder.root());
    if (out.error.empty()) out.error = "layout '" + name_ + "': could not be built";
    Debug::LogError(out.error);
    return out;
  }
  bool active = !doc_["root"].contains("active") || doc_["root"]["active"].get<bool>();
  root->SetActive(active);
  out.root = root;
  return out;
}

}  // namespace engine
