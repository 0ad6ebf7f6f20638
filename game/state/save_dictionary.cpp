#include "game/state/save_dictionary.h"

#include <stdexcept>

#include "core/json/json_util.h"
#include "game/state/record_json.h"

TextDictionary SaveDictionaryFromJson(const std::string& text) {
  auto record = Zelkor::Core::Json::parse(text).get<SaveDictionary>();
  size_t pairs = std::min(record.keys.size(), record.values.size());
  if (record.ToDictionary().size() != pairs)
    throw std::runtime_error("An item with the same key has already been added.");
  return std::move(record.ToDictionary());
}

std::string SaveDictionaryToJson(const TextDictionary& dictionary) {
  // Bytes that are not UTF-8 become U+FFFD, as in the record writers: one
  // bad text must not stop every later save of its file.
  return record_json::Dump(SaveDictionary(dictionary));
}
