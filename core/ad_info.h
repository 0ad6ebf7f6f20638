#pragma once
// Records without behaviour of the SDK layer.
#include <string>

namespace Zelkor::Core {

// The revenue report of one ad.
struct AdInfo {
  std::string ad_platform;
  std::string ad_source;
  std::string ad_unit_name;
  std::string ad_format;
  std::string currency;
  double ecpm = 0;
  double revenue = 0;
};

}  // namespace Zelkor::Core

struct CurrentBundleVersion {
  static constexpr const char* version = "1.3.16";
};
