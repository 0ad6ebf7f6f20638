#include "game/state/save_dictionary.h"

#include <stdexcept>

#include "core/json/json_util.h"

TextDictionary SaveDictionaryFromJson(const std::string& text) {
  auto record = Zelkor::Core::Json::parse(text).get<SaveDictionary>();
  size_t pairs = std::min(record.keys.size(), record.values.size());
  if (record.ToDictionary().size() != pairs)
    throw std::runtime_error("An item with the same key has already been added.");
  return std::move(record.ToDictionary());
}

std::string SaveDictionaryToJson(const TextDictionary& dictionary) {
  return Zelkor::Core::JsonUtil::ToJson(SaveDictionary(dictionary));
}
