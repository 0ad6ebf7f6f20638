#include "core/zip/zip_helper.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/logging/log.h"
#include "core/threading/loom.h"
#include "core/threading/thread_pool.h"
#include "core/zip/zip_pack.h"
#include "core/zip/zip_unpack.h"

namespace fs = std::filesystem;

namespace Z_SDK {

void ZipHelper::Logs(const std::string& message) {
  Log::w("ZipHelper", message);
}

bool ZipHelper::_ZipFile(const std::string& dirPath, const std::string& zipFilePath,
                         const std::optional<std::vector<std::string>>& excForder) {
  if (dirPath.empty()) {
    Logs("===要压缩的文件夹不能为空！");
    return false;
  }
  std::error_code ec;
  if (!fs::is_directory(dirPath, ec)) {
    Logs("===要压缩的文件夹不存在！");
    return false;
  }
  std::string folder = dirPath;
  if (folder.back() != '/') folder += '/';
  std::string archive = zipFilePath;
  if (archive.empty()) archive = folder.substr(0, folder.size() - 1) + ".zip";
  ZipPack::Result result = ZipPack::PackFolder(folder, archive, excForder);
  if (!result.ok) Logs(result.message);
  return result.ok;
}

std::pair<bool, std::string> ZipHelper::_UnZip(const std::string& zipFile,
                                               const std::string& targetDirectory,
                                               const std::string& filter, bool overWrite) {
  ZipUnpack::Result result = ZipUnpack::UnpackArchive(zipFile, targetDirectory, filter, overWrite);
  if (!result.ok) Log::e("===解压错误:" + result.message);
  return {result.ok, result.message};
}

void ZipHelper::AsyncZip(const std::string& dirPath, const std::string& zipFilePath,
                         ZipCallBack callBack, std::optional<std::vector<std::string>> excForder) {
  m_ZipFile = dirPath;
  m_ZipFilePath = zipFilePath;
  m_excForder = excForder;
  auto callback = std::make_shared<ZipCallBack>(std::move(callBack));
  // The pool job only hands the work on, so long jobs do not hold one of
  // RunAsync's places.
  Loom::RunAsync([dirPath, zipFilePath, excForder = std::move(excForder), callback]() mutable {
    core::ThreadPool::Shared().Post(
        [dirPath, zipFilePath, excForder = std::move(excForder), callback] {
          Logs("===开始异步压缩!");
          bool ok = _ZipFile(dirPath, zipFilePath, excForder);
          Loom::QueueOnMainThread([callback, ok] {
            if (*callback) (*callback)(ok);
          });
        });
  });
}

void ZipHelper::AsyncUnZip(const std::string& zipPath, const std::string& targetDir,
                           UnZipCallBack callBack, const std::string& filterFileName) {
  m_UnZipFile = zipPath;
  m_TargetDirectory = targetDir;
  _filterFileName = filterFileName;
  IsMainUnZip = false;
  auto callback = std::make_shared<UnZipCallBack>(std::move(callBack));
  Loom::RunAsync([zipPath, targetDir, filterFileName, callback] {
    core::ThreadPool::Shared().Post([zipPath, targetDir, filterFileName, callback] {
      Logs("===开始异步解压!");
      auto result = _UnZip(zipPath, targetDir, filterFileName, true);
      Loom::QueueOnMainThread([callback, result] {
        if (*callback) (*callback)(result.first, result.second);
      });
    });
  });
}

void ZipHelper::UnZip(const std::string& zipPath, const std::string& targetDir,
                      UnZipCallBack callBack) {
  m_UnZipFile = zipPath;
  m_TargetDirectory = targetDir;
  IsMainUnZip = true;
  Logs("===开始主线程解压!");
  auto [ok, message] = _UnZip(zipPath, targetDir, _filterFileName, true);
  if (callBack) callBack(ok, message);
}

}  // namespace Z_SDK
