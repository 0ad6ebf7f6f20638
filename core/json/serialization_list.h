/*
 * Wraps a vector so that it is stored as an object with one array member instead of a bare array,
 * and hands the vector out by reference for editing in place.
 */
#pragma once
// A list in the fixed JSON form {"target":[...]} of the save files.
#include <vector>

#include "core/json/json_record.h"

template <class T>
class SerializationList {
 public:
  SerializationList() = default;
  explicit SerializationList(std::vector<T> target) : target(std::move(target)) {}

  std::vector<T>& ToList() { return target; }
  const std::vector<T>& ToList() const { return target; }

  template <class Json>
  friend void to_json(Json& j, const SerializationList& l) {
    j = Json::object();
    j["target"] = l.target;
  }
  template <class Json>
  friend void from_json(const Json& j, SerializationList& l) {
    core::json_detail::RequireObject(j);
    // Emptied first, so no earlier element outlives the read.
    l.target.clear();
    core::json_detail::ReadMember(j, "target", l.target);
  }

 private:
  std::vector<T> target;
};
