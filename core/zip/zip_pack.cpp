#include "core/zip/zip_pack.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/file_io.h"

namespace fs = std::filesystem;

namespace Z_SDK::ZipPack {

namespace {

// libzip writes no file for an archive without entries; an empty archive is
// just its end-of-central-directory record.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

std::string ArchiveError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

struct Walk {
  zip_t* archive;
  std::string root;  // with its trailing separator
  fs::path output;   // never packed into itself
  const std::optional<std::vector<std::string>>& excluded;
  time_t stamp;
  int entries = 0;
};

bool IsExcluded(const Walk& walk, const std::string& folderName) {
  return walk.excluded &&
         std::find(walk.excluded->begin(), walk.excluded->end(), folderName) != walk.excluded->end();
}

// Adds every file under `folder`; entry names are relative to the walk's
// root. Fails with a message on the first file that cannot be added.
std::optional<std::string> Compress(Walk& walk, const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return "cannot list " + folder.string() + ": " + ec.message();
  for (const fs::directory_entry& entry : it) {
    const std::string path = entry.path().string();
    const std::string name = path.substr(walk.root.size());
    if (name.find(".DS_Store") != std::string::npos) continue;
    // Links are not followed into folders (no loops, nothing from outside
    // the packed folder); special files are not packed.
    fs::file_status link = entry.symlink_status(ec);
    if (ec) return "cannot read " + path + ": " + ec.message();
    if (fs::is_directory(link)) {
      if (IsExcluded(walk, entry.path().filename().string())) continue;
      if (auto failure = Compress(walk, entry.path())) return failure;
      continue;
    }
    if (!fs::is_regular_file(entry.status(ec))) continue;
    if (fs::equivalent(entry.path(), walk.output, ec)) continue;
    zip_source_t* source = zip_source_file(walk.archive, path.c_str(), 0, -1);
    if (!source) return "cannot read " + path + ": " + ArchiveError(walk.archive);
    zip_int64_t index = zip_file_add(walk.archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return "cannot add " + name + ": " + ArchiveError(walk.archive);
    }
    auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(walk.archive, i, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_mtime(walk.archive, i, walk.stamp, 0) != 0) {
      return "cannot set up " + name + ": " + ArchiveError(walk.archive);
    }
    ++walk.entries;
  }
  return std::nullopt;
}

}  // namespace

Result PackFolder(const std::string& dirPath, const std::string& zipFilePath,
                  const std::optional<std::vector<std::string>>& excludedFolders) {
  std::string root = dirPath;
  if (root.empty() || root.back() != '/') root += '/';
  int code = 0;
  zip_t* archive = zip_open(zipFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    Result result{false, "cannot create " + zipFilePath + ": " + zip_error_strerror(&error)};
    zip_error_fini(&error);
    return result;
  }
  Walk walk{archive, root, fs::path(zipFilePath), excludedFolders, std::time(nullptr)};
  if (auto failure = Compress(walk, fs::path(root))) {
    zip_discard(archive);
    return {false, *failure};
  }
  if (walk.entries == 0) {
    zip_discard(archive);
    if (!engine::WriteFileAtomic(zipFilePath, std::string_view(kEmptyArchive, sizeof kEmptyArchive))) {
      return {false, "cannot write " + zipFilePath};
    }
    return {true, ""};
  }
  // Everything is read and deflated here, into a temporary file that
  // replaces the archive only when complete.
  if (zip_close(archive) != 0) {
    Result result{false, "cannot write " + zipFilePath + ": " + ArchiveError(archive)};
    zip_discard(archive);
    return result;
  }
  return {true, ""};
}

}  // namespace Z_SDK::ZipPack
