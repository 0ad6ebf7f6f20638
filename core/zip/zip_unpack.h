#pragma once
// Unpacks a zip archive into a folder. Entries whose names are absolute or
// climb out of the folder make the whole archive refused before anything is
// written; only regular files are written. Entries go to temporary files
// first and replace what was there only once every one of them checked out,
// so a damaged archive changes nothing. Safe to run on a worker thread.
#include <string>

namespace Z_SDK::ZipUnpack {

struct Result {
  bool ok = false;
  std::string message;  // empty on success
};

// `filter` empty: every entry; else only names that contain it (see the
// zip helper for the early stop).
Result UnpackArchive(const std::string& zipFile, const std::string& targetDirectory,
                     const std::string& filter, bool overWrite);

// Whether an entry name stays inside the target folder.
bool IsSafeEntryName(const std::string& name);

}  // namespace Z_SDK::ZipUnpack
