#pragma once
// Record mapping for JSON: a record type lists its fields once, in
// declaration order, and they are written in that order. Reading keeps the
// default of every member the text lacks (or holds as null, for fields that
// cannot be null) and ignores members the record does not have.
//
//   struct Clue { int ID = 0; std::string Name; std::optional<std::string> Note; };
//   ZK_JSON_RECORD(Clue, ID, Name, Note)        // beside the type, same namespace
//
// A class with private fields uses ZK_JSON_RECORD_INTRUSIVE inside its body.
// std::optional fields are written as null when empty.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
  template <class Json>
  static void to_json(Json& j, const std::optional<T>& value) {
    if (value)
      j = *value;
    else
      j = nullptr;
  }
  template <class Json>
  static void from_json(const Json& j, std::optional<T>& value) {
    if (j.is_null())
      value.reset();
    else
      value = j.template get<T>();
  }
};
}  // namespace nlohmann

namespace core::json_detail {

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

template <class Json, class T>
void WriteMember(Json& j, const char* name, const T& field) {
  j[name] = field;
}

template <class Json, class T>
void ReadMember(const Json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null() && !IsNullable<T>::value) return;
  it->get_to(field);
}

template <class Json>
void RequireObject(const Json& j) {
  if (!j.is_object()) throw std::invalid_argument("a record needs a JSON object, not " + std::string(j.type_name()));
}

}  // namespace core::json_detail

#define ZK_JSON_RECORD_TO(v1) ::core::json_detail::WriteMember(zk_json_j, #v1, zk_json_t.v1);
#define ZK_JSON_RECORD_FROM(v1) ::core::json_detail::ReadMember(zk_json_j, #v1, zk_json_t.v1);

#define ZK_JSON_RECORD(Type, ...)                                                      \
  template <class ZkJson>                                                              \
  inline void to_json(ZkJson& zk_json_j, const Type& zk_json_t) {                      \
    zk_json_j = ZkJson::object();                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZK_JSON_RECORD_TO, __VA_ARGS__))          \
  }                                                                                    \
  template <class ZkJson>                                                              \
  inline void from_json(const ZkJson& zk_json_j, Type& zk_json_t) {                    \
    ::core::json_detail::RequireObject(zk_json_j);                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZK_JSON_RECORD_FROM, __VA_ARGS__))        \
  }

#define ZK_JSON_RECORD_INTRUSIVE(Type, ...)                                            \
  template <class ZkJson>                                                              \
  friend void to_json(ZkJson& zk_json_j, const Type& zk_json_t) {                      \
    zk_json_j = ZkJson::object();                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZK_JSON_RECORD_TO, __VA_ARGS__))          \
  }                                                                                    \
  template <class ZkJson>                                                              \
  friend void from_json(const ZkJson& zk_json_j, Type& zk_json_t) {                    \
    ::core::json_detail::RequireObject(zk_json_j);                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZK_JSON_RECORD_FROM, __VA_ARGS__))        \
  }
