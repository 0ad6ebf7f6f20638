/*
 * Keeps the pairs in a vector in insertion order and maps each key to its position there, so the
 * two containers must change together.
 */
#include "game/state/text_dictionary.h"

const std::string* TextDictionary::Find(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second].second;
}

void TextDictionary::Set(const std::string& key, const std::string& value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    pairs_[it->second].second = value;
    return;
  }
  // The size before the append is the new pair's index, so this line comes first.
  index_.emplace(key, pairs_.size());
  pairs_.emplace_back(key, value);
}

bool TextDictionary::Add(const std::string& key, const std::string& value) {
  if (index_.count(key)) return false;
  Set(key, value);
  return true;
}

void TextDictionary::Clear() {
  pairs_.clear();
  index_.clear();
}
