#pragma once
// The JSON form of a saved text dictionary: {"keys":[...],"values":[...]}.
#include <string>

#include "game/state/text_dictionary.h"

// Throws on text that is not such an object or that repeats a key.
TextDictionary SaveDictionaryFromJson(const std::string& text);
std::string SaveDictionaryToJson(const TextDictionary& dictionary);
