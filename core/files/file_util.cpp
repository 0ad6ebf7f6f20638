#include "core/files/file_util.h"

#include <filesystem>
#include <system_error>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"

namespace Zelkor::Core {

namespace fs = std::filesystem;

namespace {

bool ClimbsOut(const std::string& name) {
  if (name.empty() || name.front() == '/') return true;
  for (const auto& part : fs::path(name))
    if (part == "..") return true;
  return false;
}

void Warn(const std::string& text) {
  engine::Debug::LogWarning(text);
}

// Writes after making the folder part of the path.
std::optional<std::string> WriteWithFolder(const std::string& path, const std::string& data) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "no folder in path " + path;
  std::error_code ec;
  const std::string folder = path.substr(0, slash);
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder + ": " + ec.message();
  return engine::TryWriteFileAtomic(path, data);
}

// Copies through a temporary file too, so a cut copy never replaces a file.
std::optional<std::string> CopyFileReplacing(const std::string& source, const std::string& target) {
  std::optional<std::string> bytes = engine::ReadFile(source);
  if (!bytes) return "cannot read " + source;
  return engine::TryWriteFileAtomic(target, *bytes);
}

// What an entry is by itself: a link is a link, never what it points at, so
// a clear or copy never reaches outside the folder it was given.
enum class EntryKind { Folder, File, Link, Other };

EntryKind KindOf(const fs::directory_entry& entry, std::error_code& ec) {
  const fs::file_status status = entry.symlink_status(ec);
  if (fs::is_symlink(status)) return EntryKind::Link;
  if (fs::is_directory(status)) return EntryKind::Folder;
  if (fs::is_regular_file(status)) return EntryKind::File;
  return EntryKind::Other;
}

bool IsAndroidRes(const fs::path& dir, const fs::path& sub) {
  return dir.filename() == "Android" && sub.filename() == "res";
}

}  // namespace

std::optional<std::string> FileUtil::PersistentPath(const std::string& FileName,
                                                    const char* separator) {
  if (ClimbsOut(FileName)) return std::nullopt;
  return engine::Application::persistentDataPath() + separator + FileName;
}

std::optional<std::string> FileUtil::ProjectPath(const std::string& FileName) {
  if (ClimbsOut(FileName)) return std::nullopt;
  std::error_code ec;
  return fs::current_path(ec).string() + "//" + FileName;
}

bool FileUtil::WriteFileByPath(const std::string& FilePath, const std::string& Text,
                               std::optional<std::string>& excMsg) {
  excMsg = WriteWithFolder(FilePath, Text);
  if (!excMsg) return true;
  Warn(*excMsg);
  return false;
}

bool FileUtil::WriteFileByPath(const std::string& FilePath, const std::string& Text) {
  std::optional<std::string> ignored;
  return WriteFileByPath(FilePath, Text, ignored);
}

bool FileUtil::WriteFile(const std::string& FilePath, const std::string& FileName,
                         const std::string& Text) {
  return WriteFileByPath(FilePath + FileName, Text);
}

bool FileUtil::WriteFile(const std::string& FileName, const std::string& Text) {
  auto path = PersistentPath(FileName);
  if (!path) {
    Warn("refused file name outside the data folder: " + FileName);
    return false;
  }
  return WriteFileByPath(*path, Text);
}

void FileUtil::WriteFileInProject(const std::string& fielName, const std::string& Text) {
  auto path = ProjectPath(fielName);
  if (!path) {
    Warn("refused file name outside the current folder: " + fielName);
    return;
  }
  WriteFileByPath(*path, Text);
}

std::string FileUtil::ReadFileByPath(const std::string& FilePath) {
  std::error_code ec;
  if (!fs::is_regular_file(FilePath, ec)) return "";
  std::optional<std::string> bytes = engine::ReadFile(FilePath);
  if (!bytes) {
    Warn("cannot read " + FilePath);
    return "";
  }
  if (bytes->rfind("\xEF\xBB\xBF", 0) == 0) bytes->erase(0, 3);
  return *bytes;
}

std::string FileUtil::ReadFile(const std::string& FileName) {
  auto path = PersistentPath(FileName);
  return path ? ReadFileByPath(*path) : "";
}

std::string FileUtil::ReadFileInProject(const std::string& fielName) {
  auto path = ProjectPath(fielName);
  return path ? ReadFileByPath(*path) : "";
}

std::optional<std::string> FileUtil::ReadFileByPathToByte(const std::string& FilePath) {
  std::error_code ec;
  if (!fs::is_regular_file(FilePath, ec)) return std::nullopt;
  return engine::ReadFile(FilePath);
}

bool FileUtil::WriteFileToByte(const std::string& FilePath, const std::string& data) {
  return WriteFileByPath(FilePath, data);
}

void FileUtil::DeleteFileByPath(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  if (!fs::remove(path, ec) && ec) Warn("cannot delete " + path + ": " + ec.message());
}

void FileUtil::DeleteFile(const std::string& FileName) {
  auto path = PersistentPath(FileName, "/");
  if (!path) {
    Warn("refused file name outside the data folder: " + FileName);
    return;
  }
  DeleteFileByPath(*path);
}

bool FileUtil::DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot) {
  std::error_code ec;
  if (!fs::is_directory(directoryPath, ec)) return true;
  if (!isDeleteRoot) return DeleteAllFile(directoryPath, true);
  fs::remove_all(directoryPath, ec);
  if (ec) {
    Warn("cannot delete " + directoryPath + ": " + ec.message());
    return false;
  }
  return true;
}

bool FileUtil::DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory) {
  std::error_code ec;
  if (!fs::is_directory(directoryPath, ec)) return true;
  return DeleteAllFile(directoryPath, isDeleteChildDirectory);
}

bool FileUtil::DeleteAllFile(const std::string& dir, bool deleteDir) {
  std::error_code ec;
  bool ok = true;
  std::vector<fs::path> files, folders;
  // Links (to folders too) are removed like files: the link goes, its
  // target stays.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (KindOf(entry, ec) == EntryKind::Folder)
      folders.push_back(entry.path());
    else
      files.push_back(entry.path());
  }
  if (ec) {
    Warn("cannot list " + dir + ": " + ec.message());
    return false;
  }
  for (const auto& f : files)
    if (!fs::remove(f, ec) && ec) {
      Warn("cannot delete " + f.string() + ": " + ec.message());
      ok = false;
    }
  if (!deleteDir) return ok;
  const fs::path self(dir);
  for (const auto& sub : folders) {
    if (IsAndroidRes(self, sub)) continue;
    ok = DeleteAllFile(sub.string(), true) && ok;
    // A folder that still holds a kept "res" stays.
    if (fs::is_empty(sub, ec) && !fs::remove(sub, ec) && ec) {
      Warn("cannot delete " + sub.string() + ": " + ec.message());
      ok = false;
    }
  }
  return ok;
}

bool FileUtil::CopyFolder(const std::string& sourcePath, const std::string& destPath,
                          bool CopyChildFolder) {
  std::error_code ec;
  if (!fs::is_directory(sourcePath, ec)) return true;
  fs::create_directories(destPath, ec);
  if (ec) {
    Warn("cannot create " + destPath + ": " + ec.message());
    return false;
  }
  bool ok = true;
  for (const auto& entry : fs::directory_iterator(sourcePath, ec)) {
    const fs::path target = fs::path(destPath) / entry.path().filename();
    switch (KindOf(entry, ec)) {
      case EntryKind::Folder:
        if (CopyChildFolder) ok = CopyFolder(entry.path().string(), target.string(), true) && ok;
        break;
      case EntryKind::File:
        if (auto failure = CopyFileReplacing(entry.path().string(), target.string())) {
          Warn(*failure);
          ok = false;
        }
        break;
      case EntryKind::Link:
      case EntryKind::Other:
        Warn("not copying " + entry.path().string() + ": not a file or folder of its own");
        break;
    }
  }
  if (ec) {
    Warn("cannot list " + sourcePath + ": " + ec.message());
    return false;
  }
  return ok;
}

bool FileUtil::CopyFile(const std::string& sourceFileName, const std::string& destFileName,
                        bool overwrite) {
  std::error_code ec;
  if (destFileName.empty()) return false;
  const fs::path dest(destFileName);
  if (dest.has_parent_path()) fs::create_directories(dest.parent_path(), ec);
  if (!fs::is_regular_file(sourceFileName, ec)) return true;
  if (!overwrite && fs::exists(dest, ec)) {
    Warn("cannot copy over existing " + destFileName);
    return false;
  }
  if (auto failure = CopyFileReplacing(sourceFileName, destFileName)) {
    Warn(*failure);
    return false;
  }
  return true;
}

void FileUtil::CopyDir(const std::string& srcPath, const std::string& aimPath) {
  std::string aim = aimPath;
  if (aim.empty() || aim.back() != '/') aim += '/';
  std::error_code ec;
  fs::create_directories(aim, ec);
  if (ec) {
    engine::Debug::LogWarning("无法复制!");
    return;
  }
  for (const auto& entry : fs::directory_iterator(srcPath, ec)) {
    const std::string name = entry.path().filename().string();
    const EntryKind kind = KindOf(entry, ec);
    if (kind == EntryKind::Folder) {
      CopyDir(entry.path().string(), aim + name);
    } else if (kind != EntryKind::File) {
      Warn("not copying " + entry.path().string() + ": not a file or folder of its own");
    } else if (CopyFileReplacing(entry.path().string(), aim + name)) {
      engine::Debug::LogWarning("无法复制!");
      return;
    }
  }
  if (ec) engine::Debug::LogWarning("无法复制!");
}

}  // namespace Zelkor::Core
