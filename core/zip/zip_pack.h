#pragma once
// Packs a folder into one zip archive: an entry per file, named by its path
// relative to the folder with "/" between parts, deflated at level 9.
// Folders named in the exclusion list are left out at any depth; ".DS_Store"
// files never go in. Safe to run on a worker thread.
#include <optional>
#include <string>
#include <vector>

namespace Z_SDK::ZipPack {

struct Result {
  bool ok = false;
  std::string message;  // why it failed
};

// `dirPath` must name an existing folder; `zipFilePath` is the archive to
// write (replaced as a whole once complete, so a failure leaves any old
// archive as it was).
Result PackFolder(const std::string& dirPath, const std::string& zipFilePath,
                  const std::optional<std::vector<std::string>>& excludedFolders);

}  // namespace Z_SDK::ZipPack
