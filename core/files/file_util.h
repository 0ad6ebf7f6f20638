#pragma once
// Whole-file text and byte I/O and folder copy and delete. Every write goes
// to a temporary file in the same folder and is renamed over the target.
// Failures come back as false, "" or nullopt, with a warning line; reading a
// file that is not there is not a failure worth a line.
//
// Path forms: a full path as it is; a file name under the persistent data
// folder (folder + "//" + name; deleting uses "/"); a file name under the
// current folder (current folder + "//" + name). File names may hold
// sub-folders but may not climb out of their folder ("..").
#include <optional>
#include <string>

namespace Zelkor::Core {

class FileUtil {
 public:
  FileUtil() = delete;

  // Creates the folder part (everything before the last "/"), writes the
  // text as UTF-8 without byte-order mark. excMsg gets the failure's text.
  static bool WriteFileByPath(const std::string& FilePath, const std::string& Text,
                              std::optional<std::string>& excMsg);
  static bool WriteFileByPath(const std::string& FilePath, const std::string& Text);
  // FilePath + FileName, joined as they are.
  static bool WriteFile(const std::string& FilePath, const std::string& FileName,
                        const std::string& Text);
  static bool WriteFile(const std::string& FileName, const std::string& Text);
  static void WriteFileInProject(const std::string& fielName, const std::string& Text);

  // UTF-8 with or without byte-order mark; "" when missing or unreadable.
  static std::string ReadFileByPath(const std::string& FilePath);
  static std::string ReadFile(const std::string& FileName);
  static std::string ReadFileInProject(const std::string& fielName);
  // The bytes, or nullopt (silently) when missing or unreadable.
  static std::optional<std::string> ReadFileByPathToByte(const std::string& FilePath);
  static bool WriteFileToByte(const std::string& FilePath, const std::string& data);

  static void DeleteFileByPath(const std::string& path);
  static void DeleteFile(const std::string& FileName);

  // Missing folders are ignored. The bool results are false after a failure
  // (logged), which leaves what could not be removed or copied in place.
  // Links inside the folder are never followed: clearing removes the link
  // and keeps its target, copying skips it (with a warning).
  static bool DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot = false);
  static bool DeleteDirAllFiles(const std::string& directoryPath,
                                bool isDeleteChildDirectory = true);
  // Deletes the files of dir and, with deleteDir, its sub-folders, except a
  // folder "res" directly inside a folder named "Android".
  static bool DeleteAllFile(const std::string& dir, bool deleteDir = true);
  static bool CopyFolder(const std::string& sourcePath, const std::string& destPath,
                         bool CopyChildFolder = true);
  // Nothing when the source is missing; an existing target is replaced
  // only when overwrite is set.
  static bool CopyFile(const std::string& sourceFileName, const std::string& destFileName,
                       bool overwrite);
  // Copies into aimPath (a separator is added when missing); a failure stops
  // that folder's level with the line "无法复制!".
  static void CopyDir(const std::string& srcPath, const std::string& aimPath);

  // The full paths of the two name forms; nullopt for a name that climbs out.
  static std::optional<std::string> PersistentPath(const std::string& FileName,
                                                   const char* separator = "//");
  static std::optional<std::string> ProjectPath(const std::string& FileName);
};

}  // namespace Zelkor::Core
