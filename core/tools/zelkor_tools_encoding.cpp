#include "core/tools/zelkor_tools_encoding.h"

#include "core/crypto/base64.h"

namespace Zelkor::SDK::Tools {

std::string Base64Decode(const std::string& message) { return core::Base64Decode(message).value_or(""); }

}  // namespace Zelkor::SDK::Tools
