#pragma once
// Key-store settings of app-bundle builds; empty, and nothing reads them.
#include <string>

class GoogleAPPBundle {
 public:
  static inline std::string ksPath;
  static inline std::string ksPass;
  static inline std::string alias;
  static inline std::string aliasPass;
};
