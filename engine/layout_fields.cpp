/*
 * Keeps the fields and handlers that layouts can use on each registered type, finds them by name
 * through the base types, and converts JSON or text into typed values. The list of event calls is
 * first checked for shape, then each call is resolved to a component and a handler through the
 * BindContext. The result is a PersistentCall whose closure holds the converted argument, so
 * nothing is parsed when the event fires. Errors are passed back as text, and the event functions
 * prefix them with the index of the call.
 */
#include "engine/layout_fields.h"

#include <charconv>

#include "engine/game_object.h"
#include "engine/guard.h"
#include "engine/text_parse.h"

namespace engine {

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Text:
      return "text";
    case FieldKind::Color:
      return "colour";
    case FieldKind::Vector2:
      return "vector2";
    case FieldKind::Vector3:
      return "vector3";
    case FieldKind::Vector4:
      return "vector4";
    case FieldKind::Enum:
      return "enum";
    case FieldKind::Sprite:
      return "sprite";
    case FieldKind::Font:
      return "font";
    case FieldKind::Material:
      return "material";
    case FieldKind::Object:
      return "object";
    case FieldKind::Component:
      return "component";
    case FieldKind::Event:
      return "event";
    case FieldKind::Custom:
      return "custom";
  }
  // Reached only by a value outside the enumerators above.
  return "?";
}

namespace detail {
// The lists live in the type's own extension slot, so each type holds just what was registered on
// it and inherited entries are found by walking the bases.
LayoutType& LayoutTypeOf(TypeInfo& info) {
  return info.Extension<LayoutType>();
}
void AddField(TypeInfo& info, FieldInfo field) {
  auto& fields = LayoutTypeOf(info).fields;
  for (auto& f : fields)
    if (f.name == field.name) {
      // Registering a name again replaces the entry in place, so names stay unique within a type
      // and the order does not change.
      f = std::move(field);
      return;
    }
  fields.push_back(std::move(field));
}
void AddHandler(TypeInfo& info, HandlerInfo handler) {
  // Handlers without an argument or with a text one answer messages too.
  if (handler.arg == HandlerArg::None || handler.arg == HandlerArg::Text) {
    // Copied out first because the handler itself is moved into the list further down.
    auto call = handler.call;
    info.AddMessage(handler.name, [call](Component& c, const std::string& arg) {
      HandlerValue v;
      v.s = arg;
      call(c, v);
    });
  }
  auto& handlers = LayoutTypeOf(info).handlers;
  for (auto& h : handlers)
    if (h.name == handler.name) {
      h = std::move(handler);
      return;
    }
  handlers.push_back(std::move(handler));
}
}  // namespace detail

const FieldInfo* FindField(const TypeInfo& type, std::string_view name) {
  // Starts at the type itself, so its own field hides one of the same name in a base type.
  for (const TypeInfo* t = &type; t; t = t->base())
    for (auto& f : t->Extension<LayoutType>().fields)
      if (f.name == name) return &f;
  return nullptr;
}

const HandlerInfo* FindHandler(const TypeInfo& type, std::string_view name) {
  // Same walk as FindField: a handler on the derived type wins over the base type's.
  for (const TypeInfo* t = &type; t; t = t->base())
    for (auto& h : t->Extension<LayoutType>().handlers)
      if (h.name == name) return &h;
  return nullptr;
}

namespace {
bool ParseHandlerValue(HandlerArg kind, const std::string& text, HandlerValue& v) {
  // The raw text is kept for each kind, even when a number or flag is parsed from it as well.
  v.s = text;
  switch (kind) {
    case HandlerArg::None:
    case HandlerArg::Text:
      return true;
    case HandlerArg::Int: {
      auto r = std::from_chars(text.data(), text.data() + text.size(), v.i);
      // The whole text has to be used up: "12" gives 12, while "12px" and an empty text fail.
      return r.ec == std::errc() && r.ptr == text.data() + text.size();
    }
    case HandlerArg::Float: {
      char* end = nullptr;
      v.f = std::strtof(text.c_str(), &end);
      // strtof leaves `end` at the start of an empty text, which is also its end, so the empty
      // case needs its own test.
      return !text.empty() && end == text.c_str() + text.size();
    }
    case HandlerArg::Bool:
      if (text == "true" || text == "1")
        v.b = true;
      else if (text == "false" || text == "0" || text.empty())
        v.b = false;
      else
        return false;
      return true;
  }
  return false;
}
}  // namespace

// True from the handler branch means that the argument parsed and the call was made, not how it
// went. A known handler with a bad argument returns false without falling back to Invoke.
bool InvokeByName(Component& target, std::string_view method, const std::string& arg) {
  if (const HandlerInfo* h = FindHandler(target.Type(), method)) {
    HandlerValue v;
    if (!ParseHandlerValue(h->arg, arg, v)) return false;
    Guarded("handler", [&] { h->call(target, v); });
    return true;
  }
  return target.Invoke(method, arg);
}

namespace layout_json {

bool ReadFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}

// `out` needs room for max_count floats. Entries beyond the given count keep what the caller put
// there, which is how callers supply defaults, and a failure midway leaves the earlier entries
// overwritten.
bool ReadFloats(const nlohmann::json& j, float* out, size_t min_count, size_t max_count) {
  if (!j.is_array() || j.size() < min_count || j.size() > max_count) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (!ReadFloat(j[i], out[i])) return false;
  return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    std::optional<Color> parsed = ParseHexColor(j.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
  }
  // Alpha defaults to 1: [0.2, 0.4, 0.6] reads as (0.2, 0.4, 0.6, 1).
  float parts[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, parts, 3, 4)) return false;
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// Looks at shape only and needs no objects; whether target and method exist is decided elsewhere.
bool CheckEventCalls(const nlohmann::json& j, std::string& e) {
  if (!j.is_array()) {
    e = "expected a list of calls";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& call = j[i];
    std::string where = "call " + std::to_string(i) + ": ";
    if (!call.is_object() || !call.contains("target") || !call["target"].is_string() ||
        !call.contains("method") || !call["method"].is_string()) {
      e = where + "expected {\"target\": path, \"method\": name, \"arg\": optional}";
      return false;
    }
    if (call.contains("arg")) {
      const auto& arg = call["arg"];
      // An explicit null is refused here, so a call without an argument has to leave the key out.
      if (!arg.is_number() && !arg.is_string() && !arg.is_boolean()) {
        e = where + "the argument must be a number, a text or true/false";
        return false;
      }
    }
  }
  return true;
}

// Converts the call's fixed argument to what the handler takes.
bool FixedArgument(const HandlerInfo& h, const nlohmann::json& call, HandlerValue& v, bool& dynamic,
                   std::string& e) {
  dynamic = false;
  bool has = call.contains("arg");
  // Falls back to `call` just so the reference can bind; each case tests `has` before reading it
  // as an argument.
  const nlohmann::json& arg = has ? call["arg"] : call;
  switch (h.arg) {
    case HandlerArg::None:
      if (has) {
        e = "method '" + h.name + "' takes no argument";
        return false;
      }
      return true;
    case HandlerArg::Int:
      // Integers must be written as such: 3 passes, but 3.0 is parsed as a floating-point number
      // and is refused.
      if (!has || !arg.is_number_integer()) {
        e = "method '" + h.name + "' takes an integer argument";
        return false;
      }
      v.i = arg.get<int>();
      return true;
    case HandlerArg::Float:
      if (!has || !arg.is_number()) {
        e = "method '" + h.name + "' takes a number argument";
        return false;
      }
      v.f = arg.get<float>();
      return true;
    case HandlerArg::Bool:
      if (!has || !arg.is_boolean()) {
        e = "method '" + h.name + "' takes a true/false argument";
        return false;
      }
      v.b = arg.get<bool>();
      return true;
    case HandlerArg::Text:
      if (!has) {
        dynamic = true;  // the event's own text, or empty
        return true;
      }
      if (!arg.is_string()) {
        e = "method '" + h.name + "' takes a text argument";
        return false;
      }
      v.s = arg.get<std::string>();
      return true;
  }
  return false;
}

bool ReadEventCalls(const nlohmann::json& j, BindContext& ctx, std::vector<PersistentCall>& out,
                    std::string& e) {
  // The shape is checked first because the loop reads "target" and "method" without testing for
  // them.
  if (!CheckEventCalls(j, e)) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& call = j[i];
    std::string where = "call " + std::to_string(i) + ": ";
    std::string target_ref = call["target"].get<std::string>();
    std::string method = call["method"].get<std::string>();
    Component* target = nullptr;
    const HandlerInfo* handler = nullptr;
    // A colon names one component by type; without it the object's components are searched for the
    // method.
    if (target_ref.find(':') != std::string::npos) {
      target = ctx.FindComponent(target_ref, Component::StaticType(), e);
      if (!target) {
        e = where + e;
        return false;
      }
      // Uses the component's actual type, so handlers of a derived type are found even when the
      // reference names a base.
      handler = FindHandler(target->Type(), method);
      if (!handler) {
        e = where + "'" + target->Type().name() + "' has no method '" + method + "'";
        return false;
      }
    } else {
      GameObject* object = ctx.FindObject(target_ref, e);
      if (!object) {
        e = where + e;
        return false;
      }
      // The first component with the method becomes the target, in the object's component order.
      for (auto& c : object->components())
        if ((handler = FindHandler(c->Type(), method))) {
          target = c.get();
          break;
        }
      if (!handler) {
        e = where + "no component of '" + target_ref + "' has a method '" + method + "'";
        return false;
      }
    }
    HandlerValue fixed;
    bool dynamic = false;
    if (!FixedArgument(*handler, call, fixed, dynamic, e)) {
      e = where + e;
      return false;
    }
    PersistentCall pc;
    pc.target = target;
    pc.method = method;
    // Copied into the closure, so the stored call does not depend on the registered handler entry.
    auto fn = handler->call;
    pc.invoke = [fn, fixed, dynamic](Component& c, const std::string* dynamic_text) {
      // The event's text is used only when the call fixed none. With a null pointer the handler
      // gets the fixed value, whose text was left unset.
      if (dynamic && dynamic_text) {
        // Works on a copy, so the stored value is unchanged for the next time the event fires.
        HandlerValue v = fixed;
        v.s = *dynamic_text;
        fn(c, v);
      } else {
        fn(c, fixed);
      }
    };
    // Calls are appended as they resolve, so a failure at call 2 leaves calls 0 and 1 in `out`.
    out.push_back(std::move(pc));
  }
  return true;
}

}  // namespace layout_json
}  // namespace engine
