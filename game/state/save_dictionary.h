#pragma once
// The saved text dictionaries ("Setting", "Guide", the mission operation
// values) in their JSON form {"keys":[...],"values":[...]}, keeping the
// record's insertion order.
#include <string>

#include "core/json/serialization_dictionary.h"
#include "game/state/text_dictionary.h"

using SaveDictionary = SerializationDictionary<std::string, std::string, TextDictionary>;

// Throws on text that is not such an object, or that repeats a key: a
// record whose keys are ambiguous is treated as damaged.
TextDictionary SaveDictionaryFromJson(const std::string& text);
// Never fails: bytes that are not UTF-8 are written as U+FFFD.
std::string SaveDictionaryToJson(const TextDictionary& dictionary);
