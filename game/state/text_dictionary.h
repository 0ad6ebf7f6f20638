#pragma once
// A text-to-text dictionary that keeps insertion order, as the save records
// ("Setting", "Guide", the mission operation values) are written in it.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TextDictionary {
 public:
  using Pair = std::pair<std::string, std::string>;

  const std::string* Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  // Replaces the value of a present key in place, else appends.
  void Set(const std::string& key, const std::string& value);
  // False when the key is present already (the record would be ambiguous).
  bool Add(const std::string& key, const std::string& value);
  void Clear();
  size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  const std::vector<Pair>& pairs() const { return pairs_; }

  // The map surface the JSON wrapper of the save files walks and fills.
  std::pair<size_t, bool> emplace(const std::string& key, const std::string& value) {
    bool added = Add(key, value);
    return {index_.at(key), added};
  }
  std::vector<Pair>::const_iterator begin() const { return pairs_.begin(); }
  std::vector<Pair>::const_iterator end() const { return pairs_.end(); }

 private:
  std::vector<Pair> pairs_;
  std::unordered_map<std::string, size_t> index_;
};
