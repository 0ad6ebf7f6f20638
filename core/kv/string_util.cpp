#include "core/kv/string_util.h"

namespace Zelkor::Core {

std::string StringUtil::SharedStringBuilder;
std::string StringUtil::internalStringBuilder;

std::string& StringUtil::GetShareStringBuilder() {
  SharedStringBuilder.clear();
  return SharedStringBuilder;
}

std::string StringUtil::Concat(const std::string& s1, const std::string& s2,
                               const std::string& s3) {
  internalStringBuilder.clear();
  internalStringBuilder.append(s1).append(s2).append(s3);
  return internalStringBuilder;
}

std::string StringUtil::Concat(const std::string& s1, const std::string& s2, const std::string& s3,
                               const std::string& s4) {
  internalStringBuilder.clear();
  internalStringBuilder.append(s1).append(s2).append(s3).append(s4);
  return internalStringBuilder;
}

}  // namespace Zelkor::Core
