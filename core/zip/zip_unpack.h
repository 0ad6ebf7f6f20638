#pragma once
// Unpacks a zip archive into a folder. Entries whose names are absolute or
// climb out of the folder make the whole archive refused before anything is
// written; only regular files are written, each to a temporary file renamed
// into place once its bytes and CRC are good. Safe to run on a worker thread.
#include <string>

namespace Z_SDK::ZipUnpack {

struct Result {
  bool ok = false;
  std::string message;  // empty on success
};

// `filter` empty: every entry; else only names that contain it (see the
// zip helper for the early stop).
Result UnpackArchive(const std::string& zipFile, const std::string& targetDirectory, const std::string& filter,
                     bool overWrite);

// Whether an entry name stays inside the target folder.
bool IsSafeEntryName(const std::string& name);

}  // namespace Z_SDK::ZipUnpack
