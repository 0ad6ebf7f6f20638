#pragma once
// Zips a folder into one archive and unzips an archive into a folder, each
// on a worker thread, with the result handed to the main thread. Every job
// keeps its own arguments and callback, so jobs may overlap.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Z_SDK {

class ZipHelper {
 public:
  using UnZipCallBack = std::function<void(bool ok, const std::string& message)>;
  using ZipCallBack = std::function<void(bool ok)>;

  // Packs `dirPath` into `zipFilePath` (empty: beside the folder, named
  // after it with ".zip"); folders named in `excForder` are left out at any
  // depth. The callback runs on the main thread.
  static void AsyncZip(const std::string& dirPath, const std::string& zipFilePath,
                       ZipCallBack callBack,
                       std::optional<std::vector<std::string>> excForder = std::nullopt);
  // Unpacks on a worker; (true, "") or (false, why) on the main thread.
  static void AsyncUnZip(const std::string& zipPath, const std::string& targetDir,
                         UnZipCallBack callBack, const std::string& filterFileName = "");
  // Unpacks on the calling thread with the filter of the last AsyncUnZip;
  // the callback runs before this returns.
  static void UnZip(const std::string& zipPath, const std::string& targetDir,
                    UnZipCallBack callBack);

  // The jobs themselves, run on the calling thread without delivering.
  static bool _ZipFile(const std::string& dirPath, const std::string& zipFilePath,
                       const std::optional<std::vector<std::string>>& excForder);
  static std::pair<bool, std::string> _UnZip(const std::string& zipFile,
                                             const std::string& targetDirectory,
                                             const std::string& filter, bool overWrite);

  static void Logs(const std::string& message);

  // The arguments of the last job started in each direction.
  static inline std::string m_UnZipFile;
  static inline std::string m_TargetDirectory;
  static inline bool IsMainUnZip = true;
  static inline std::string _filterFileName;
  static inline std::string m_ZipFile;
  static inline std::string m_ZipFilePath;
  static inline std::optional<std::vector<std::string>> m_excForder;
};

}  // namespace Z_SDK
