#include "core/files/file_utils.h"

#include <filesystem>

#include "core/files/file_util.h"
#include "engine/debug.h"
#include "engine/file_io.h"

namespace fs = std::filesystem;

bool FileUtils::WriteFile(const std::string& FileName, const std::string& Text) {
  auto path = Zelkor::Core::FileUtil::PersistentPath(FileName);
  if (!path) {
    engine::Debug::LogError("refused file name outside the data folder: " + FileName);
    return false;
  }
  if (auto failure = engine::TryWriteFileAtomic(*path, "\xEF\xBB\xBF" + Text)) {
    engine::Debug::LogError(*failure);
    return false;
  }
  return true;
}

std::string FileUtils::ReadFile(const std::string& FileName) {
  auto path = Zelkor::Core::FileUtil::PersistentPath(FileName);
  if (!path) return "";
  engine::Debug::Log("存储路径: " + *path);
  std::optional<std::string> bytes = engine::ReadFile(*path);
  if (!bytes) {
    engine::Debug::LogError("cannot read " + *path);
    return "";
  }
  if (bytes->rfind("\xEF\xBB\xBF", 0) == 0) bytes->erase(0, 3);
  return *bytes;
}

void FileUtils::DeleteFile(const std::string& FileName) {
  auto path = Zelkor::Core::FileUtil::PersistentPath(FileName, "/");
  if (!path) return;
  std::error_code ec;
  if (fs::exists(*path, ec) && !fs::remove(*path, ec) && ec)
    engine::Debug::LogError("cannot delete " + *path + ": " + ec.message());
}
