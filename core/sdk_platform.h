#pragma once
// The build's platform and SDK flags.
#include <optional>
#include <string>

namespace Z_SDK {

enum class PlatformEnum { JWF = 0, IOS_cn = 1, IOS_GP = 2, Molb_cn = 3, Other = 4 };

class Platform {
 public:
  static constexpr bool IsAndroid = true;
  static constexpr bool IsiOS = false;
  static constexpr bool IsEditor = false;
  static constexpr bool IsWebGL = false;
  static constexpr bool IsJWFQuick = false;
  static constexpr bool IsBugly = false;
  static constexpr bool IsTalkingData = false;
  static constexpr bool IsUmeng = false;
  static constexpr bool IsBeacon = false;
  static constexpr bool IsMolb = false;

  static bool IsRuntimeAndroid();
  static bool IsGooglePlay();
  // The developer flag, fixed by its first read.
  static bool IsDebug();

  static bool IsMolb_overseas;
  static bool IsJwf;
  static PlatformEnum platformEnum();
  static void set_PlatformEnum(PlatformEnum value);

  // Forgets the cached debug flag.
  static void Reset();
  // Tests pin the flag (nullopt: the next read works it out again).
  static void SetDebugForTesting(std::optional<bool> value);
};

std::string PlatformEnumName(PlatformEnum value);

}  // namespace Z_SDK
