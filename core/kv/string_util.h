#pragma once
// Two shared text builders, reused for every statement text the store
// composes. Main thread only: callers must finish with one before the next
// call empties it.
#include <string>

namespace Zelkor::Core {

class StringUtil {
 public:
  // Emptied and handed out; every statement text of SqlData is built here.
  static std::string& GetShareStringBuilder();
  static std::string Concat(const std::string& s1, const std::string& s2, const std::string& s3);
  static std::string Concat(const std::string& s1, const std::string& s2, const std::string& s3,
                            const std::string& s4);

 private:
  static std::string SharedStringBuilder;
  static std::string internalStringBuilder;
};

}  // namespace Zelkor::Core
