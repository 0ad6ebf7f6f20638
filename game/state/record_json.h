#pragma once
// Field-by-field mapping of the game's records on core's record mapping,
// with the rules of the content tables: members match fields by exact name,
// unknown members are ignored, a missing (or null) member keeps the field's
// default, a member of the wrong type is a mapping error (an exception).
// Rows of the tables are held by pointer (see ReadRows).
#include <memory>
#include <stdexcept>

#include <string>
#include <vector>
#include "core/json/json_record.h"

namespace record_json {

using Json = nlohmann::ordered_json;

template <class T>
void Read(const Json& j, const char* name, T& out) {
  core::json_detail::RequireObject(j);
  core::json_detail::ReadMember(j, name, out);
}

// Rows are held by pointer so that callers may keep and change them in
// place while the list grows.
template <class Row>
void ReadRows(const Json& j, const char* name, std::vector<std::shared_ptr<Row>>& out) {
  core::json_detail::RequireObject(j);
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
  out.clear();
  for (const auto& item : *it) {
    auto row = std::make_shared<Row>();
    if (!item.is_null()) from_json(item, *row);
    out.push_back(std::move(row));
  }
}

template <class Row>
Json WriteRows(const std::vector<std::shared_ptr<Row>>& rows) {
  Json a = Json::array();
  for (const auto& r : rows) {
    Json j;
    if (r) to_json(j, *r);
    a.push_back(std::move(j));
  }
  return a;
}

// Reads a whole record from text; throws on text that is not JSON.
template <class T>
T Parse(const std::string& text) {
  T record;
  from_json(Json::parse(text), record);
  return record;
}

template <class T>
std::string Dump(const T& record) {
  Json j;
  to_json(j, record);
  return j.dump(-1, ' ', false, record_json::Json::error_handler_t::replace);
}

}  // namespace record_json
