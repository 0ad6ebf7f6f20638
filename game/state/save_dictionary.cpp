#include "game/state/save_dictionary.h"

#include <stdexcept>

#include "game/state/record_json.h"

TextDictionary SaveDictionaryFromJson(const std::string& text) {
  auto j = record_json::Json::parse(text);
  std::vector<std::string> keys;
  std::vector<std::string> values;
  record_json::Read(j, "keys", keys);
  record_json::Read(j, "values", values);
  TextDictionary d;
  size_t n = std::min(keys.size(), values.size());
  for (size_t i = 0; i < n; ++i)
    if (!d.Add(keys[i], values[i]))
      throw std::runtime_error("An item with the same key has already been added. Key: " + keys[i]);
  return d;
}

std::string SaveDictionaryToJson(const TextDictionary& dictionary) {
  record_json::Json keys = record_json::Json::array();
  record_json::Json values = record_json::Json::array();
  for (const auto& [k, v] : dictionary.pairs()) {
    keys.push_back(k);
    values.push_back(v);
  }
  record_json::Json j;
  j["keys"] = std::move(keys);
  j["values"] = std::move(values);
  return j.dump(-1, ' ', false, record_json::Json::error_handler_t::replace);
}
