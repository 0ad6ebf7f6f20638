#include "core/zip/zip_pack.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/file_io.h"

namespace fs = std::filesystem;

namespace Z_SDK::ZipPack {

namespace {

// libzip writes no file for an archive without entries; an empty archive is
// just its end-of-central-directory record.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};
// Files up to this size are read whole and deflated on several threads at
// once; larger ones are streamed by libzip so memory stays bounded.
constexpr uintmax_t kInMemoryLimit = 8u << 20;

std::string ArchiveError(zip_t* archive) {
  return zip_error_strerror(zip_get_error(archive));
}

struct FileToPack {
  std::string path;
  std::string name;  // entry name, relative to the packed folder
  bool inMemory = false;
  // Filled by the deflate pass for in-memory files.
  std::string deflated;
  uint32_t crc = 0;
  uint64_t size = 0;
  std::string failure;
  // Read position of the libzip source over `deflated`.
  size_t offset = 0;
  time_t stamp = 0;
};

struct Walk {
  std::string root;  // with its trailing separator
  fs::path output;   // never packed into itself
  const std::optional<std::vector<std::string>>& excluded;
  std::vector<FileToPack> files;
};

bool IsExcluded(const Walk& walk, const std::string& folderName) {
  return walk.excluded && std::find(walk.excluded->begin(), walk.excluded->end(), folderName) !=
                              walk.excluded->end();
}

// Lists every file under `folder` in the file system's order, a subfolder's
// files where the subfolder is met.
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
    FileToPack file;
    file.path = path;
    file.name = name;
    file.inMemory = entry.file_size(ec) <= kInMemoryLimit && !ec;
    walk.files.push_back(std::move(file));
  }
  return std::nullopt;
}

void Deflate(FileToPack& file) {
  auto data = engine::ReadFile(file.path);
  if (!data) {
    file.failure = "cannot read " + file.path;
    return;
  }
  file.size = data->size();
  file.crc = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(data->data()), static_cast<uInt>(data->size())));
  z_stream z;
  std::memset(&z, 0, sizeof z);
  // Raw deflate (no zlib header), as zip entries hold it.
  if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    file.failure = "cannot deflate " + file.path;
    return;
  }
  file.deflated.resize(deflateBound(&z, static_cast<uLong>(data->size())));
  z.next_in = reinterpret_cast<Bytef*>(data->data());
  z.avail_in = static_cast<uInt>(data->size());
  z.next_out = reinterpret_cast<Bytef*>(file.deflated.data());
  z.avail_out = static_cast<uInt>(file.deflated.size());
  int rc = deflate(&z, Z_FINISH);
  file.deflated.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) file.failure = "cannot deflate " + file.path;
}

void DeflateAll(std::vector<FileToPack>& files) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++)
      if (files[i].inMemory) Deflate(files[i]);
  };
  const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t * 16 < files.size(); ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
}

// A libzip source over data that is already deflated: libzip copies it into
// the archive as it is, with the CRC and sizes given here.
zip_int64_t DeflatedSource(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
  auto& file = *static_cast<FileToPack*>(userdata);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      file.offset = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const size_t n = std::min<size_t>(len, file.deflated.size() - file.offset);
      std::memcpy(data, file.deflated.data() + file.offset, n);
      file.offset += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_STAT: {
      if (len < sizeof(zip_stat_t)) return -1;
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid =
          ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
      st->size = file.size;
      st->comp_size = file.deflated.size();
      st->comp_method = ZIP_CM_DEFLATE;
      st->crc = file.crc;
      st->mtime = file.stamp;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
      if (len < 2 * sizeof(int)) return -1;
      auto* codes = static_cast<int*>(data);
      codes[0] = ZIP_ER_OK;
      codes[1] = 0;
      return 2 * sizeof(int);
    }
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

std::optional<std::string> AddEntry(zip_t* archive, FileToPack& file, time_t stamp) {
  if (!file.failure.empty()) return file.failure;
  file.stamp = stamp;
  zip_source_t* source = file.inMemory ? zip_source_function(archive, DeflatedSource, &file)
                                       : zip_source_file(archive, file.path.c_str(), 0, -1);
  if (!source) return "cannot read " + file.path + ": " + ArchiveError(archive);
  zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return "cannot add " + file.name + ": " + ArchiveError(archive);
  }
  auto i = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9) != 0 ||
      zip_file_set_mtime(archive, i, stamp, 0) != 0) {
    return "cannot set up " + file.name + ": " + ArchiveError(archive);
  }
  return std::nullopt;
}

}  // namespace

Result PackFolder(const std::string& dirPath, const std::string& zipFilePath,
                  const std::optional<std::vector<std::string>>& excludedFolders) {
  std::string root = dirPath;
  if (root.empty() || root.back() != '/') root += '/';
  Walk walk{root, fs::path(zipFilePath), excludedFolders, {}};
  if (auto failure = Compress(walk, fs::path(root))) return {false, *failure};
  DeflateAll(walk.files);

  if (walk.files.empty()) {
    if (!engine::WriteFileAtomic(zipFilePath,
                                 std::string_view(kEmptyArchive, sizeof kEmptyArchive))) {
      return {false, "cannot write " + zipFilePath};
    }
    return {true, ""};
  }
  int code = 0;
  zip_t* archive = zip_open(zipFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    Result result{false, "cannot create " + zipFilePath + ": " + zip_error_strerror(&error)};
    zip_error_fini(&error);
    return result;
  }
  const time_t stamp = std::time(nullptr);
  for (FileToPack& file : walk.files) {
    if (auto failure = AddEntry(archive, file, stamp)) {
      zip_discard(archive);
      return {false, *failure};
    }
  }
  // Written to a temporary file that replaces the archive only when
  // complete, so a failure leaves any older archive as it was.
  if (zip_close(archive) != 0) {
    Result result{false, "cannot write " + zipFilePath + ": " + ArchiveError(archive)};
    zip_discard(archive);
    return result;
  }
  return {true, ""};
}

}  // namespace Z_SDK::ZipPack
