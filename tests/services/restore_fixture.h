#pragma once
// A data folder with an old save, a downloaded zip with a new one, and a
// picture of the folder to compare against.
#include <filesystem>
#include <map>
#include <string>

#include "cloud_fixture.h"
#include "core/zip_bytes.h"

namespace cloud_test {

// Every file and folder under `root` except "cos_temp": relative path to
// content ("<dir>" for folders).
inline std::map<std::string, std::string> Picture(const std::string& root) {
  std::map<std::string, std::string> out;
  namespace fs = std::filesystem;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string rel = fs::relative(it->path(), root).string();
    if (rel == "cos_temp") {
      it.disable_recursion_pending();
      continue;
    }
    out[rel] = it->is_directory() ? "<dir>" : ReadFile(it->path().string());
  }
  return out;
}

// The paths whose content differs between two pictures ("" when equal).
inline std::string Differences(const std::map<std::string, std::string>& a,
                               const std::map<std::string, std::string>& b) {
  std::string out;
  for (const auto& [k, v] : a)
    if (!b.count(k) || b.at(k) != v) out += k + " ";
  for (const auto& [k, v] : b)
    if (!a.count(k)) out += k + " ";
  return out;
}

inline void WriteOldSave(const std::string& root) {
  WriteFile(root + "/Setting", "old setting");
  WriteFile(root + "/Mission1", "old case 1");
  WriteFile(root + "/zelkor/data/a.txt", "old a");
  WriteFile(root + "/zelkor/db/d.db", "old db");
  WriteFile(root + "/zelkor/zelkor.data", "user record");
  WriteFile(root + "/Backup/b.bak", "old backup");
  WriteFile(root + "/cos_temp/keep.txt", "work file");
  // Kept archives: no part of a restore.
  WriteFile(root + "/zip/kept.zip", "archive");
}

// The downloaded backup: new saves, and data and db folders.
inline std::string NewSaveZip() {
  return core_tests::BuildZip({{"Setting", "new setting"},
                               {"Mission2", "new case 2"},
                               {"data/a2.txt", "new a"},
                               {"db/d2.db", "new db"}});
}

}  // namespace cloud_test
