/*
 * Turns JSON values into member writes and method calls on components through per-type codecs.
 * Field and Setter pick the FieldCodec of the member's or parameter's type and store two closures
 * in a FieldInfo: check looks at the JSON alone, apply converts it with the help of a BindContext
 * and writes it into the component. Handler wraps a method in a HandlerInfo whose call takes its
 * argument from a HandlerValue. The records reach the type's table through detail::AddField and
 * detail::AddHandler. The bodies of the TypeBuilder templates stand here, so a source that calls
 * them in its Bind has to include this header.
 */
#pragma once
// Layout fields and handler methods of component types: the table a layout
// binds against. Each component class fills it once in its static
// Bind(TypeBuilder<T>&), with Field (a data member), Setter (a setter) and
// Handler (a method bound by name).
//
// Field values come from JSON and are converted by FieldCodec<V>; supported
// are int, float, bool, text, Color, Vector2/3/4, enums (as int), sprites,
// fonts and materials (by name), object and component references (paths in
// the layout), lists of those, and events (lists of calls).
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/type_info.h"
#include "engine/unity_event.h"
#include "engine/vector_math.h"

namespace engine {

// Declarations are enough: these types appear here only behind shared_ptr, which accepts an
// incomplete type.
struct Sprite;
struct Font;
class Material;

// A list has the kind of its items and is told apart by FieldInfo::list; a double counts as Float.
enum class FieldKind {
  Int,
  Float,
  Bool,
  Text,
  Color,
  Vector2,
  Vector3,
  Vector4,
  Enum,
  Sprite,
  Font,
  Material,
  Object,
  Component,
  Event,
  Custom
};
const char* FieldKindName(FieldKind kind);

// What binding a field may ask of the layout being instantiated.
class BindContext {
 public:
  virtual ~BindContext() = default;
  // An object by its path inside the layout ("." or "" is the layout's root).
  virtual GameObject* FindObject(std::string_view path, std::string& error) = 0;
  // "path:Type" names the component; a bare path takes the first of `type`.
  virtual Component* FindComponent(std::string_view ref, const TypeInfo& type,
                                   std::string& error) = 0;
  // No error text is passed here, and the codec stores whatever pointer comes back, null included,
  // as a success.
  virtual std::shared_ptr<Sprite> FindSprite(const std::string& name) = 0;
  virtual std::shared_ptr<Font> FindFont(const std::string& name) = 0;
  // Materials are shared per name within one instance of a layout.
  virtual std::shared_ptr<Material> FindMaterial(const nlohmann::json& value) = 0;
  // The component whose fields are being bound.
  virtual Component& owner() = 0;
};

enum class HandlerArg { None, Int, Float, Bool, Text };
// One slot per argument kind. A handler's call reads only the slot that HandlerInfo::arg names, so
// the caller fills that one and may leave the others at their defaults.
struct HandlerValue {
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
};
struct HandlerInfo {
  std::string name;
  HandlerArg arg = HandlerArg::None;
  // The component must be of the type the handler was registered for, or derived from it: the
  // closure uses static_cast, which does no test at run time.
  std::function<void(Component&, const HandlerValue&)> call;
};

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool list = false;
  // Component references: the referenced type.
  const TypeInfo& (*ref_type)() = nullptr;
  // Shape of the JSON value alone, without resolving names or paths.
  std::function<bool(const nlohmann::json&, std::string& error)> check;
  // Converts the value and stores it in the component; false means failure, with the reason in
  // `error`. The same demand on the component's type holds as for HandlerInfo::call.
  std::function<bool(Component&, const nlohmann::json&, BindContext&, std::string& error)> apply;
};

class LayoutType : public TypeInfo::ExtensionBase {
 public:
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
};

// Lookups walk the type's bases.
const FieldInfo* FindField(const TypeInfo& type, std::string_view name);
const HandlerInfo* FindHandler(const TypeInfo& type, std::string_view name);
// Calls a method by name on a component: a handler (with the text argument
// converted to its kind) or a message. False when it has neither.
bool InvokeByName(Component& target, std::string_view method, const std::string& arg);

// ---- value codecs ----

namespace layout_json {
bool ReadFloat(const nlohmann::json& j, float& out);
bool ReadFloats(const nlohmann::json& j, float* out, size_t min_count, size_t max_count);
bool ReadColor(const nlohmann::json& j, Color& out);
bool ReadEventCalls(const nlohmann::json& j, BindContext& ctx, std::vector<PersistentCall>& out,
                    std::string& error);
bool CheckEventCalls(const nlohmann::json& j, std::string& error);
// The fixed argument of one call for handler `h`; `dynamic` when a text
// handler has none and takes the event's own text.
bool FixedArgument(const HandlerInfo& h, const nlohmann::json& call, HandlerValue& v, bool& dynamic,
                   std::string& error);
}  // namespace layout_json

// Check judges the JSON value alone and Read converts it; both report a mismatch by returning
// false with the reason in `e`. The kind, and RefType for component references, are picked up by
// FillFieldKind. Enable lets one specialization cover a family of types by a condition, as for
// enums and component references.
template <class V, class Enable = void>
struct FieldCodec;  // no codec: the type cannot be a layout field

template <>
struct FieldCodec<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  static bool Check(const nlohmann::json& j, std::string& e) {
    // A whole number written as a float passes too: 3.0 equals its truncation 3, while 3.5 is
    // compared with 3 and fails.
    if (j.is_number_integer() ||
        (j.is_number_float() && j.get<double>() == static_cast<int>(j.get<double>())))
      return true;
    e = "expected an integer";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, int& out, std::string& e) {
    if (!Check(j, e)) return false;
    // Going through double serves both the integer and the float form of the JSON number.
    out = static_cast<int>(j.get<double>());
    return true;
  }
};

template <>
struct FieldCodec<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (j.is_number()) return true;
    e = "expected a number";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, float& out, std::string& e) {
    if (!Check(j, e)) return false;
    out = j.get<float>();
    return true;
  }
};

template <>
struct FieldCodec<double> {
  static constexpr FieldKind kind = FieldKind::Float;
  static bool Check(const nlohmann::json& j, std::string& e) {
    return FieldCodec<float>::Check(j, e);
  }
  static bool Read(const nlohmann::json& j, BindContext&, double& out, std::string& e) {
    if (!Check(j, e)) return false;
    // Fetched as double and not through the float codec's Read, so that 0.1 keeps double
    // precision.
    out = j.get<double>();
    return true;
  }
};

template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (j.is_boolean()) return true;
    e = "expected true or false";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, bool& out, std::string& e) {
    if (!Check(j, e)) return false;
    out = j.get<bool>();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kind = FieldKind::Text;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (j.is_string()) return true;
    e = "expected a text";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, std::string& out, std::string& e) {
    if (!Check(j, e)) return false;
    out = j.get<std::string>();
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static bool Check(const nlohmann::json& j, std::string& e) {
    // The parsed colour is thrown away; only whether ReadColor accepts the value counts here.
    Color c;
    if (layout_json::ReadColor(j, c)) return true;
    e = "expected a colour: [r, g, b(, a)] from 0 to 1 or \"#RRGGBB(AA)\"";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, Color& out, std::string& e) {
    // Testing first means `out` is handed over only for a value that parses; the call below
    // repeats a parse that has just succeeded.
    if (!Check(j, e)) return false;
    layout_json::ReadColor(j, out);
    return true;
  }
};

// N is the most and Min the fewest numbers accepted. V must consist of nothing but consecutive
// floats, four at most, because Read copies raw bytes out of a buffer of four.
template <class V, size_t N, size_t Min>
struct FloatArrayCodec {
  static bool Check(const nlohmann::json& j, std::string& e) {
    float tmp[4];
    if (layout_json::ReadFloats(j, tmp, Min, N)) return true;
    // Equal limits give "an array of 2 numbers", as for Vector2; Vector3 gives "an array of 2 to 3
    // numbers".
    e = "expected an array of " +
        (Min == N ? std::to_string(N) : std::to_string(Min) + " to " + std::to_string(N)) +
        " numbers";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext&, V& out, std::string& e) {
    // Zeroed so that a number the array leaves out reads 0: for a Vector3, [5, 7] gives (5, 7, 0).
    float tmp[4] = {0, 0, 0, 0};
    // Check repeats the failed parse, which fills in the message and returns the false needed
    // here.
    if (!layout_json::ReadFloats(j, tmp, Min, N)) return Check(j, e);
    std::memcpy(&out, tmp, sizeof(V));
    return true;
  }
};
template <>
struct FieldCodec<Vector2> : FloatArrayCodec<Vector2, 2, 2> {
  static constexpr FieldKind kind = FieldKind::Vector2;
};
template <>
struct FieldCodec<Vector3> : FloatArrayCodec<Vector3, 3, 2> {
  static constexpr FieldKind kind = FieldKind::Vector3;
};
template <>
struct FieldCodec<Vector4> : FloatArrayCodec<Vector4, 4, 4> {
  static constexpr FieldKind kind = FieldKind::Vector4;
};

// Chosen for every enum type. The codec knows neither the names nor the range of the enumerators:
// the layout gives the number, and the cast keeps it as it is.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (FieldCodec<int>::Check(j, e)) return true;
    // Replaces the text that the int codec has just left in `e`.
    e = "expected an enumeration value as an integer";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext& ctx, E& out, std::string& e) {
    int v = 0;
    // The int codec's Read leaves its own wording, so Check is run again to put the enumeration
    // message in its place; it fails on the same test and returns false.
    if (!FieldCodec<int>::Read(j, ctx, v, e)) return Check(j, e);
    out = static_cast<E>(v);
    return true;
  }
};

// Named assets: a name, or null for none.
template <class A, FieldKind K>
struct NamedAssetCodec {
  static constexpr FieldKind kind = K;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (j.is_null() || j.is_string()) return true;
    // Only a material may also be given as an object with a "name". Read passes the whole value
    // on, so FindMaterial sees the other members of that object too.
    if constexpr (K == FieldKind::Material)
      if (j.is_object() && j.contains("name") && j["name"].is_string()) return true;
    e = "expected a name or null";
    return false;
  }
  static bool Read(const nlohmann::json& j, BindContext& ctx, std::shared_ptr<A>& out,
                   std::string& e) {
    if (!Check(j, e)) return false;
    // Null is a valid value that clears the field, not a failure.
    if (j.is_null()) {
      out = nullptr;
    } else if constexpr (K == FieldKind::Sprite) {
      out = ctx.FindSprite(j.get<std::string>());
    } else if constexpr (K == FieldKind::Font) {
      out = ctx.FindFont(j.get<std::string>());
    } else {
      out = ctx.FindMaterial(j);
    }
    return true;
  }
};
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : NamedAssetCodec<Sprite, FieldKind::Sprite> {};
template <>
struct FieldCodec<std::shared_ptr<Font>> : NamedAssetCodec<Font, FieldKind::Font> {};
template <>
struct FieldCodec<std::shared_ptr<Material>> : NamedAssetCodec<Material, FieldKind::Material> {};

inline bool CheckPath(const nlohmann::json& j, std::string& e) {
  if (j.is_null() || j.is_string()) return true;
  e = "expected a path in the layout or null";
  return false;
}

template <>
struct FieldCodec<Ref<GameObject>> {
  static constexpr FieldKind kind = FieldKind::Object;
  static bool Check(const nlohmann::json& j, std::string& e) { return CheckPath(j, e); }
  static bool Read(const nlohmann::json& j, BindContext& ctx, Ref<GameObject>& out,
                   std::string& e) {
    if (!Check(j, e)) return false;
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    // When the object is not found, the reference becomes null and Read fails with the reason the
    // context gave. Only a null in the JSON gives a null reference and success.
    GameObject* o = ctx.FindObject(j.get<std::string>(), e);
    out = o;
    return o != nullptr;
  }
};

// T must be a complete type where this codec is used, because is_base_of has to inspect it.
// Declaring RefType is what makes FillFieldKind record the referenced type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr FieldKind kind = FieldKind::Component;
  static const TypeInfo& RefType() { return T::StaticType(); }
  static bool Check(const nlohmann::json& j, std::string& e) { return CheckPath(j, e); }
  static bool Read(const nlohmann::json& j, BindContext& ctx, Ref<T>& out, std::string& e) {
    if (!Check(j, e)) return false;
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    Component* c = ctx.FindComponent(j.get<std::string>(), T::StaticType(), e);
    // Casting a null pointer gives null, so a failed lookup passes through here and keeps the
    // context's message. The text below is set only when a component was found but has another
    // type.
    T* typed = dynamic_cast<T*>(c);
    if (c && !typed) e = "the component is not a " + T::StaticType().name();
    out = typed;
    return typed != nullptr;
  }
};

// The presence of the name Element is how FillFieldKind recognises a list, so no codec of a single
// value may declare it. The items may be of whatever type has a codec.
template <class V>
struct FieldCodec<std::vector<V>> {
  using Element = FieldCodec<V>;
  static constexpr FieldKind kind = Element::kind;
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (!j.is_array()) {
      e = "expected a list";
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i)
      if (!Element::Check(j[i], e)) {
        // The index counts from 0 and goes in front of the item's own message: a text as third
        // entry of an int list gives "item 2: expected an integer".
        e = "item " + std::to_string(i) + ": " + e;
        return false;
      }
    return true;
  }
  static bool Read(const nlohmann::json& j, BindContext& ctx, std::vector<V>& out, std::string& e) {
    if (!j.is_array()) return Check(j, e);
    // The old items go before the new ones are read, so a failure halfway leaves `out` with the
    // items converted up to that point.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      V v{};
      if (!Element::Read(j[i], ctx, v, e)) {
        e = "item " + std::to_string(i) + ": " + e;
        return false;
      }
      out.push_back(std::move(v));
    }
    return true;
  }
};

template <class... Args>
struct FieldCodec<UnityEvent<Args...>> {
  static constexpr FieldKind kind = FieldKind::Event;
  static bool Check(const nlohmann::json& j, std::string& e) {
    return layout_json::CheckEventCalls(j, e);
  }
  static bool Read(const nlohmann::json& j, BindContext& ctx, UnityEvent<Args...>& out,
                   std::string& e) {
    // Collected in a local list first, so that a bad call in the middle adds nothing to the event.
    // The calls are then added one by one; unlike a list field, the event is not cleared
    // beforehand.
    std::vector<PersistentCall> calls;
    if (!layout_json::ReadEventCalls(j, ctx, calls, e)) return false;
    for (auto& c : calls) out.AddPersistentCall(std::move(c));
    return true;
  }
};

namespace detail {
// Asks which names the codec declares instead of listing types: Element means a list, RefType a
// component reference. For a list, RefType is looked up on the item codec, so a vector of Ref<T>
// gets kind Component, list true and the RefType of T. For other fields ref_type stays null.
template <class V>
void FillFieldKind(FieldInfo& f) {
  using Codec = FieldCodec<V>;
  f.kind = Codec::kind;
  if constexpr (requires { typename Codec::Element; }) {
    f.list = true;
    if constexpr (requires { Codec::Element::RefType(); }) f.ref_type = &Codec::Element::RefType;
  } else if constexpr (requires { Codec::RefType(); }) {
    f.ref_type = &Codec::RefType;
  }
  f.check = [](const nlohmann::json& j, std::string& e) { return Codec::Check(j, e); };
}
LayoutType& LayoutTypeOf(TypeInfo& info);
void AddField(TypeInfo& info, FieldInfo field);
void AddHandler(TypeInfo& info, HandlerInfo handler);

// Decay drops const and reference, so a `const std::string&` parameter counts as text.
template <class A>
constexpr HandlerArg HandlerArgOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return HandlerArg::Int;
  else if constexpr (std::is_same_v<D, float>)
    return HandlerArg::Float;
  else if constexpr (std::is_same_v<D, bool>)
    return HandlerArg::Bool;
  else {
    // Reached only when none of the types above matched; a handler taking a double, for instance,
    // stops the build here.
    static_assert(std::is_same_v<D, std::string>,
                  "handlers take nothing, int, float, bool or text");
    return HandlerArg::Text;
  }
}
// Picks the slot that belongs to A. The parentheses around `v.s` matter: with decltype(auto) they
// make the result a const reference into the HandlerValue, where a bare `v.s` would return a copy.
// Numbers and bools come back by value.
template <class A>
decltype(auto) HandlerArgValue(const HandlerValue& v) {
  constexpr HandlerArg k = HandlerArgOf<A>();
  if constexpr (k == HandlerArg::Int)
    return v.i;
  else if constexpr (k == HandlerArg::Float)
    return v.f;
  else if constexpr (k == HandlerArg::Bool)
    return v.b;
  else
    return (v.s);
}
}  // namespace detail

// M is deduced from the member pointer and selects the codec; a member whose type has none does
// not compile.
template <class T>
template <class C, class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M C::*member) {
  static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
  // `M C::*` also matches a pointer to a method, with M a function type. Without this line the
  // build would stop at the missing codec, with a less clear message.
  static_assert(!std::is_function_v<M>, "use Setter or Handler for methods");
  FieldInfo f;
  f.name = std::move(name);
  detail::FillFieldKind<M>(f);
  // The cast goes to T and not to C, since C may be a base of T that is unrelated to Component.
  // Read writes straight into the member, so the component is not told of the change; where it has
  // to react, Setter is the one to use.
  f.apply = [member](Component& c, const nlohmann::json& j, BindContext& ctx, std::string& e) {
    return FieldCodec<M>::Read(j, ctx, static_cast<T&>(c).*member, e);
  };
  detail::AddField(info_, std::move(f));
  return *this;
}

// Binds a field through a method. The value is read into a local first, so the setter runs once
// with the finished value and not at all when reading fails. D is the parameter type without const
// and reference, which lets a setter take `const std::string&`; it must be default constructible.
template <class T>
template <class C, class V>
TypeBuilder<T>& TypeBuilder<T>::Setter(std::string name, void (C::*setter)(V)) {
  static_assert(std::is_base_of_v<C, T>, "the setter must belong to the type or a base");
  using D = std::decay_t<V>;
  FieldInfo f;
  f.name = std::move(name);
  detail::FillFieldKind<D>(f);
  f.apply = [setter](Component& c, const nlohmann::json& j, BindContext& ctx, std::string& e) {
    D value{};
    if (!FieldCodec<D>::Read(j, ctx, value, e)) return false;
    (static_cast<T&>(c).*setter)(std::move(value));
    return true;
  };
  detail::AddField(info_, std::move(f));
  return *this;
}

template <class T>
template <class C, class... A>
TypeBuilder<T>& TypeBuilder<T>::Handler(std::string name, void (C::*fn)(A...)) {
  static_assert(std::is_base_of_v<C, T>, "the handler must belong to the type or a base");
  // The closures below rely on this limit: HandlerArgValue<A...> is written for a pack of exactly
  // one type.
  static_assert(sizeof...(A) <= 1, "handlers take at most one argument");
  HandlerInfo h;
  h.name = name;
  if constexpr (sizeof...(A) == 0) {
    h.arg = HandlerArg::None;
    h.call = [fn](Component& c, const HandlerValue&) { (static_cast<T&>(c).*fn)(); };
  } else {
    // A comma fold over a pack of one, which simply yields the kind of that argument.
    h.arg = (detail::HandlerArgOf<A>(), ...);
    h.call = [fn](Component& c, const HandlerValue& v) {
      (static_cast<T&>(c).*fn)(detail::HandlerArgValue<A...>(v));
    };
  }
  detail::AddHandler(info_, std::move(h));
  return *this;
}

}  // namespace engine
