#pragma once
// A dictionary in the fixed JSON form {"keys":[...],"values":[...]} of the
// save files: the i-th value belongs to the i-th key, in the map's order.
#include <cstddef>
#include <map>
#include <vector>

#include "core/json/json_record.h"
#include "engine/debug.h"

template <class K, class V, class Map = std::map<K, V>>
class SerializationDictionary {
 public:
  SerializationDictionary() = default;
  explicit SerializationDictionary(Map target) : target(std::move(target)) {}
  virtual ~SerializationDictionary() = default;

  Map& ToDictionary() { return target; }
  const Map& ToDictionary() const { return target; }

  // keys and values from the dictionary, in its order.
  virtual void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  // The dictionary from the first n pairs, n the shorter list's length. A
  // repeated key keeps its first value (with a warning), so one bad entry
  // does not cost the whole record.
  virtual void OnAfterDeserialize() {
    target = Map{};
    const size_t n = keys.size() < values.size() ? keys.size() : values.size();
    bool repeated = false;
    for (size_t i = 0; i < n; ++i)
      if (!target.emplace(keys[i], values[i]).second) repeated = true;
    if (repeated) engine::Debug::LogWarning("SerializationDictionary: repeated key kept its first value");
  }

  std::vector<K> keys;
  std::vector<V> values;

  template <class Json>
  friend void to_json(Json& j, const SerializationDictionary& d) {
    SerializationDictionary copy(d.target);
    copy.OnBeforeSerialize();
    j = Json::object();
    j["keys"] = copy.keys;
    j["values"] = copy.values;
  }
  template <class Json>
  friend void from_json(const Json& j, SerializationDictionary& d) {
    core::json_detail::RequireObject(j);
    d.keys.clear();
    d.values.clear();
    core::json_detail::ReadMember(j, "keys", d.keys);
    core::json_detail::ReadMember(j, "values", d.values);
    d.OnAfterDeserialize();
  }

 private:
  Map target;
};
