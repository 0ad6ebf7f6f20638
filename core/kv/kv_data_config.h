#pragma once
// Which back-ends the key-value store uses, and where its per-key files go.
#include <string>

namespace Zelkor::Core {

// Bit flags; a value may combine several members.
enum class KvDataSaveType : int {
  Default = 1,  // acts as File
  Prefs = 2,
  Sql = 4,
  File = 8,
  NotSave = 100,
};

struct KvDataConfig {
  static inline KvDataSaveType saveType = KvDataSaveType::Default;
  // Folder of the per-key files; empty means not configured.
  static inline std::string fileSavePath;
};

}  // namespace Zelkor::Core
