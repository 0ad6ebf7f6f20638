#include "core/zip/zip_unpack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace Z_SDK::ZipUnpack {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct Entry {
  zip_uint64_t index;
  std::string name;
  std::string folder;  // relative, "" or ending with "/"
  std::string fileName;
};

bool Skipped(const std::string& name) {
  return name.find("__MACOSX") != std::string::npos ||
         name.find(".DS_Store") != std::string::npos || name.find(".zip") != std::string::npos;
}

std::string WithSlashes(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// Makes each folder of `relative` under `root`, refusing to pass through a
// link, so nothing is created outside the target. Folders it made are added
// to `made`, so a failed unpack can take them away again.
fs::path MakeConfinedFolders(const fs::path& root, const std::string& relative,
                             std::vector<fs::path>& made) {
  fs::path current = root;
  for (const auto& part : fs::path(relative)) {
    if (part.empty() || part == ".") continue;
    current /= part;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(current, ec);
    if (fs::is_symlink(status))
      throw std::runtime_error("refused to extract through the link " + current.string());
    if (!fs::exists(status)) {
      fs::create_directory(current);
      made.push_back(current);
    } else if (!fs::is_directory(status)) {
      throw std::runtime_error("not a folder: " + current.string());
    }
  }
  return current;
}

bool IsRegularFileEntry(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return true;
  if (opsys != ZIP_OPSYS_UNIX) return true;
  const mode_t type = (attributes >> 16) & S_IFMT;
  return type == 0 || type == S_IFREG;
}

// An entry written in full beside its target, waiting to be renamed over it.
struct Staged {
  fs::path partial;
  fs::path target;
};

// Streams one entry to a temporary file beside its target; the bytes (and
// so the CRC) are checked by the time it returns.
Staged ExtractEntry(zip_t* archive, const Entry& entry, const fs::path& folder) {
  static std::atomic<unsigned> counter{0};
  const fs::path target = folder / entry.fileName;
  const fs::path partial =
      folder / (".zkpart-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
  if (!file)
    throw std::runtime_error("cannot open entry " + entry.name + ": " + zip_strerror(archive));
  int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    zip_fclose(file);
    throw std::runtime_error("cannot create " + partial.string() + ": " + std::strerror(errno));
  }
  std::string failure;
  char buffer[2048];
  for (;;) {
    zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      failure = "damaged entry " + entry.name + ": " + zip_file_strerror(file);
      break;
    }
    if (n == 0) break;
    for (zip_int64_t done = 0; done < n;) {
      ssize_t written = ::write(fd, buffer + done, static_cast<size_t>(n - done));
      if (written < 0) {
        if (errno == EINTR) continue;
        failure = "cannot write " + target.string() + ": " + std::strerror(errno);
        break;
      }
      done += written;
    }
    if (!failure.empty()) break;
  }
  int close_code = zip_fclose(file);
  if (failure.empty() && close_code != 0) {
    zip_error_t error;
    zip_error_init_with_code(&error, close_code);
    failure = "damaged entry " + entry.name + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
  }
  if (::close(fd) != 0 && failure.empty())
    failure = "cannot write " + target.string() + ": " + std::strerror(errno);
  if (!failure.empty()) {
    std::error_code ec;
    fs::remove(partial, ec);
    throw std::runtime_error(failure);
  }
  return {partial, target};
}

Archive OpenArchive(const std::string& zipFile) {
  std::error_code ec;
  if (!fs::is_regular_file(zipFile, ec))
    throw std::runtime_error("Could not find file '" + zipFile + "'.");
  int code = 0;
  // No strict consistency check: it refuses archives that repeat a name,
  // which unpack with the first copy winning.
  zip_t* archive = zip_open(zipFile.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = "cannot open " + zipFile + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(message);
  }
  return Archive(archive);
}

// The entries to extract, in archive order; refuses the whole archive when
// one of them would land outside the target.
std::vector<Entry> PlanEntries(zip_t* archive, const std::string& filter) {
  std::vector<Entry> plan;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!raw)
      throw std::runtime_error(std::string("unreadable entry name: ") + zip_strerror(archive));
    const std::string name = raw;
    if (Skipped(name)) continue;
    if (!filter.empty() && name.find(filter) == std::string::npos) continue;
    if (!IsSafeEntryName(name))
      throw std::runtime_error("refused entry outside the target folder: " + name);
    const std::string path = WithSlashes(name);
    const size_t slash = path.rfind('/');
    Entry entry{index, name, slash == std::string::npos ? "" : path.substr(0, slash + 1),
                slash == std::string::npos ? path : path.substr(slash + 1)};
    if (entry.fileName == ".") entry.fileName.clear();
    if (entry.fileName == "Android") entry.fileName = "ZipAndroid";
    plan.push_back(entry);
    // A filter that names a folder part stops after its first match.
    if (entry.fileName.find(filter) == std::string::npos) break;
  }
  return plan;
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty()) return true;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
    return false;
  const std::string path = WithSlashes(name);
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

Result UnpackArchive(const std::string& zipFile, const std::string& targetDirectory,
                     const std::string& filter, bool overWrite) {
  std::vector<Staged> staged;
  std::vector<fs::path> made;
  try {
    fs::create_directories(targetDirectory);
    const fs::path root(targetDirectory);
    Archive archive = OpenArchive(zipFile);
    const std::vector<Entry> plan = PlanEntries(archive.get(), filter);
    std::set<std::string> extracted;
    for (const Entry& entry : plan) {
      const fs::path folder = MakeConfinedFolders(root, entry.folder, made);
      if (entry.fileName.empty() || !extracted.insert(entry.name).second) continue;
      if (!IsRegularFileEntry(archive.get(), entry.index)) continue;
      std::error_code ec;
      if (!overWrite && fs::exists(fs::symlink_status(folder / entry.fileName, ec))) continue;
      staged.push_back(ExtractEntry(archive.get(), entry, folder));
    }
    // Every entry checked out: only now is anything that was there replaced.
    // A link standing at a target is replaced, never followed.
    for (size_t i = 0; i < staged.size(); ++i) {
      std::error_code ec;
      fs::rename(staged[i].partial, staged[i].target, ec);
      if (ec) {
        for (size_t j = i; j < staged.size(); ++j) fs::remove(staged[j].partial, ec);
        return {false, "cannot write " + staged[i].target.string() + ": " + ec.message()};
      }
    }
    return {true, ""};
  } catch (const std::exception& e) {
    std::error_code ec;
    for (const Staged& file : staged) fs::remove(file.partial, ec);
    for (auto it = made.rbegin(); it != made.rend(); ++it) fs::remove(*it, ec);
    return {false, e.what()};
  }
}

}  // namespace Z_SDK::ZipUnpack
