#pragma once
// Build and platform flags of the SDK layer.
#include <optional>

namespace Z_SDK {

class Platform {
 public:
  Platform() = delete;
  // Worked out on the first read and fixed for the rest of the run.
  static bool IsDebug();

  // Tests pin the flag (or with nullopt let the next read work it out again).
  static void SetDebugForTesting(std::optional<bool> value);
};

}  // namespace Z_SDK
