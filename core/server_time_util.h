#pragma once
// The agreement rule of the trusted clock: the first two different sources
// whose times lie less than 100 s apart fix the time.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Z_SDK {

class ServerTimeUtil {
 public:
  // Records a source's first time and tests every pair; any thread.
  static void AddTime(const std::string& timeUrl, int64_t l_time);
  // The recorded sources, in the order they first reported.
  static std::vector<std::pair<std::string, int64_t>> timeDic();
  static void Clear();
};

}  // namespace Z_SDK
