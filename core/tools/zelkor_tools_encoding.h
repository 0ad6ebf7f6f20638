#pragma once
// The encoding members of the older SDK helper class: Base64 to text, random
// letters and deep copies of values.
#include <string>

#include "core/tools/sdk_tools_cipher.h"

namespace Zelkor::SDK::Tools {

// The Base64 text decoded and read as UTF-8; "" for text that is not Base64.
std::string Base64Decode(const std::string& message);

inline std::string RandomString(int size, bool lowerCase = false) {
  return Z_SDK::Tools::RandomString(size, lowerCase);
}

// A copy that shares nothing with its source. Records are plain values
// (texts, numbers, lists and maps of them), so the value copy is deep.
template <class T>
T DeepCopy(const T& obj) {
  return T(obj);
}

}  // namespace Zelkor::SDK::Tools
