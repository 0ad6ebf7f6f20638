#pragma once
// The cloud save service's work files under the persistent data folder,
// fixed at first use.
#include <string>

struct CosConst {
  static const std::string& path();   // persistent folder + "/cos_temp/"
  static std::string downlocalDir();  // path + "get"
  static std::string localFileName() { return "cosdata.zip"; }
  static std::string putdataPath();  // path + "put"
  static std::string putdataFileName() { return "putdata.zip"; }
  static std::string putlogPath();  // path + "putlog"
  static std::string putlogFileName() { return "putlog.zip"; }
  // For tests that change the persistent folder: fix the paths again.
  static void Reset();
};
