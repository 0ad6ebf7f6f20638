#pragma once
// The SDK layer's front to the file helpers, with the same path rules.
#include <string>

#include "core/files/file_util.h"

namespace Z_SDK {

class FileUtil {
 public:
  FileUtil() = delete;
  using Core = Zelkor::Core::FileUtil;

  static bool WriteFileByPath(const std::string& FilePath, const std::string& Text) {
    return Core::WriteFileByPath(FilePath, Text);
  }
  static bool WriteFile(const std::string& FilePath, const std::string& FileName, const std::string& Text) {
    return Core::WriteFile(FilePath, FileName, Text);
  }
  static bool WriteFile(const std::string& FileName, const std::string& Text) {
    return Core::WriteFile(FileName, Text);
  }
  static std::string ReadFile(const std::string& FileName) { return Core::ReadFile(FileName); }
  static std::string ReadFileByPath(const std::string& FilePath) { return Core::ReadFileByPath(FilePath); }
  static void DeleteFile(const std::string& FileName) { Core::DeleteFile(FileName); }
  static void DeleteFileByPath(const std::string& path) { Core::DeleteFileByPath(path); }
  static void WriteFileInProject(const std::string& fielName, const std::string& Text) {
    Core::WriteFileInProject(fielName, Text);
  }
  static bool DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot = false) {
    return Core::DeleteDirectory(directoryPath, isDeleteRoot);
  }
  static bool DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory = true) {
    return Core::DeleteDirAllFiles(directoryPath, isDeleteChildDirectory);
  }
  static bool DeleteAllFile(const std::string& dir, bool deleteDir = true) {
    return Core::DeleteAllFile(dir, deleteDir);
  }
  static bool CopyFolder(const std::string& sourcePath, const std::string& destPath, bool CopyChildFolder = true) {
    return Core::CopyFolder(sourcePath, destPath, CopyChildFolder);
  }
  static bool CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
    return Core::CopyFile(sourceFileName, destFileName, overwrite);
  }
  static void CopyDir(const std::string& srcPath, const std::string& aimPath) { Core::CopyDir(srcPath, aimPath); }
};

}  // namespace Z_SDK
