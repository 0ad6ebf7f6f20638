#pragma once
// The arithmetic of the digit locks: wheels that wrap, and the check of a
// setting against its key.
#include <vector>

namespace lock_digits {

// The next digit of a wheel of `maxKey` digits (0 .. maxKey-1, then 0). A
// wheel with fewer than one digit counts as the usual ten.
inline int Turn(int digit, int maxKey) {
  if (maxKey < 1) maxKey = 10;
  int next = (digit + 1) % maxKey;
  return next < 0 ? next + maxKey : next;
}

// Every place of the setting holds the key's value there.
template <class T>
bool Matches(const std::vector<T>& setting, const std::vector<T>& key) {
  if (setting.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (setting[i] != key[i]) return false;
  return true;
}

}  // namespace lock_digits
