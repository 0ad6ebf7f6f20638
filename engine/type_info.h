#pragma once
// A small reflection table per component class: its name, its base, how to
// add one to an object, and the methods callable by name with a text argument.
// Layouts extend the same table with fields and handlers (the LayoutType
// extension, engine/layout_fields.h, which also defines Field, Setter and
// Handler below: include it in the .cpp whose Bind uses them).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class GameObject;

using MessageFn = std::function<void(Component&, const std::string&)>;

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool IsA(const TypeInfo& other) const;

  // Adds a new component of this type, or nullptr for abstract types.
  Component* AddTo(GameObject& object) const { return factory_ ? factory_(object) : nullptr; }
  bool CanCreate() const { return static_cast<bool>(factory_); }

  // Looks the method up on this type and its bases.
  const MessageFn* FindMessage(std::string_view method) const;

  void SetFactory(std::function<Component*(GameObject&)> factory) { factory_ = std::move(factory); }
  void AddMessage(std::string method, MessageFn fn) { messages_[std::move(method)] = std::move(fn); }

  // Extension slots for other engine parts (layout fields and handlers).
  template <class Ext>
  Ext& Extension() const {
    for (auto& e : extensions_)
      if (auto* p = dynamic_cast<Ext*>(e.get())) return *p;
    extensions_.push_back(std::make_unique<Ext>());
    return static_cast<Ext&>(*extensions_.back());
  }
  struct ExtensionBase {
    virtual ~ExtensionBase() = default;
  };

 private:
  std::string name_;
  const TypeInfo* base_;
  std::function<Component*(GameObject&)> factory_;
  std::map<std::string, MessageFn, std::less<>> messages_;
  mutable std::vector<std::unique_ptr<ExtensionBase>> extensions_;
};

// Global table of registered component types by name.
class TypeRegistry {
 public:
  static void Register(const TypeInfo& info);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}
  TypeInfo& info() { return info_; }

  TypeBuilder& Message(std::string method, void (T::*fn)(const std::string&)) {
    info_.AddMessage(std::move(method),
                     [fn](Component& c, const std::string& arg) { (static_cast<T&>(c).*fn)(arg); });
    return *this;
  }
  TypeBuilder& Message(std::string method, void (T::*fn)()) {
    info_.AddMessage(std::move(method),
                     [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); });
    return *this;
  }

  // A layout field stored in a data member of T (or of a base of T).
  template <class C, class M>
  TypeBuilder& Field(std::string name, M C::*member);
  // A layout field applied through a setter of T.
  template <class C, class V>
  TypeBuilder& Setter(std::string name, void (C::*setter)(V));
  // A method that layouts bind by name (button clicks, events), taking
  // nothing, or one int, float, bool or text argument.
  template <class C, class... A>
  TypeBuilder& Handler(std::string name, void (C::*fn)(A...));

 private:
  TypeInfo& info_;
};

namespace detail {

TypeInfo& NewTypeInfo(std::string name, const TypeInfo* base);
void AddToObject(GameObject& object, std::unique_ptr<Component> component);

template <class T>
const TypeInfo& MakeType(const char* name) {
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_same_v<typename T::Super, void>) base = &T::Super::StaticType();
  TypeInfo& info = NewTypeInfo(name, base);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.SetFactory([](GameObject& object) -> Component* {
      auto component = std::make_unique<T>();
      Component* raw = component.get();
      AddToObject(object, std::move(component));
      return raw;
    });
  }
  if constexpr (requires(TypeBuilder<T>& b) { T::Bind(b); }) {
    TypeBuilder<T> builder(info);
    T::Bind(builder);
  }
  return info;
}

struct Registrar {
  explicit Registrar(const TypeInfo& (*get)()) { TypeRegistry::Register(get()); }
};

}  // namespace detail
}  // namespace engine

#define ZK_CONCAT_INNER(a, b) a##b
#define ZK_CONCAT(a, b) ZK_CONCAT_INNER(a, b)

// Inside a component class: declares its type table. BaseT is the direct base.
#define ZK_COMPONENT(T, BaseT)                                         \
 public:                                                               \
  using Super = BaseT;                                                 \
  static const ::engine::TypeInfo& StaticType();                       \
  const ::engine::TypeInfo& Type() const override { return StaticType(); }

// In the class's .cpp, inside its namespace: defines and registers the table.
#define ZK_REGISTER_COMPONENT_AS(T, NAME)                                           \
  const ::engine::TypeInfo& T::StaticType() {                                        \
    static const ::engine::TypeInfo& info = ::engine::detail::MakeType<T>(NAME);    \
    return info;                                                                     \
  }                                                                                  \
  static const ::engine::detail::Registrar ZK_CONCAT(zk_registrar_, __COUNTER__)(   \
      &T::StaticType)
#define ZK_REGISTER_COMPONENT(T) ZK_REGISTER_COMPONENT_AS(T, #T)
