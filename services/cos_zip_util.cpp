#include "services/cos_zip_util.h"

#include <filesystem>

#include "core/files/file_util.h"
#include "core/kv/kv_data_config.h"
#include "core/kv/sql_mgr.h"
#include "core/logging/log.h"
#include "core/zip/zip_helper.h"
#include "engine/application.h"
#include "services/cos_const.h"
#include "services/cos_mgr.h"
#include "services/cos_tips.h"
#include "services/save_folder_swap.h"

namespace fs = std::filesystem;
using Zelkor::Core::FileUtil;

namespace {

bool IsDir(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

std::string Persistent() {
  return engine::Application::persistentDataPath();
}

}  // namespace

std::string CosZipUtil::SourceFolder(const std::string& dataPath) {
  if (IsDir(dataPath) && fs::path(dataPath).is_absolute()) return dataPath;
  if (!dataPath.empty()) {
    auto under = FileUtil::PersistentPath(dataPath, "/");
    if (under && IsDir(*under)) return *under;
  }
  return Persistent();
}

bool CosZipUtil::WithinSizeLimit(const std::string& zipPath) {
  std::error_code ec;
  const auto size = fs::file_size(zipPath, ec);
  return !ec && static_cast<int64_t>(size) <= kMaxZipBytes;
}

void CosZipUtil::ZipData(ZipCallBack callBack, bool isLog) {
  auto mgr = CosMgr::Instance();
  if (!mgr->isInit) return;
  const std::string work =
      (isLog ? CosConst::putlogPath() : CosConst::putdataPath()) + "/waitzipfolder";
  const std::string zip = isLog ? CosConst::putlogPath() + "/" + CosConst::putlogFileName()
                                : CosConst::putdataPath() + "/" + CosConst::putdataFileName();
  const std::string source =
      isLog ? Persistent() + "/zelkor/CrashLog" : SourceFolder(mgr->cosArgsConfig.dataPath);
  const bool whole =
      fs::path(source).lexically_normal() == fs::path(Persistent()).lexically_normal();
  FileUtil::DeleteDirectory(work, true);
  FileUtil::CopyFolder(source, work, !whole);
  Z_SDK::ZipHelper::AsyncZip(work, zip, [work, zip, callBack](bool ok) {
    FileUtil::DeleteDirectory(work, true);
    if (!ok || !WithinSizeLimit(zip)) {
      if (callBack) callBack(false);
      return;
    }
    TestZipFile(zip, callBack);
  });
}

void CosZipUtil::TestZipFile(const std::string& zipPath, ZipCallBack callBack) {
  const std::string scratch = CosConst::path() + "testzip";
  Z_SDK::ZipHelper::AsyncUnZip(zipPath, scratch, [scratch, callBack](bool ok, const std::string&) {
    FileUtil::DeleteDirectory(scratch, true);
    if (callBack) callBack(ok);
  });
}

bool CosZipUtil::MoveData(const std::string& unpacked, std::string& error) {
  // What the restore may change: the files of the data folder, "zelkor",
  // "Backup", the key-value folder and whatever the backup brings.
  std::string kvTop;
  if (!Zelkor::Core::KvDataConfig::fileSavePath.empty()) {
    const fs::path rel =
        fs::path(Zelkor::Core::KvDataConfig::fileSavePath).lexically_relative(Persistent());
    if (!rel.empty()) kvTop = rel.begin()->string();
  }
  auto include = [&](const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(Persistent()) / name, ec)) return true;
    return name == "zelkor" || name == "Backup" || (!kvTop.empty() && name == kvTop) ||
           fs::exists(fs::path(unpacked) / name, ec);
  };
  SaveFolderSwap swap(Persistent());
  if (!swap.Stage(error, include)) return false;
  const std::string image = swap.stagedRoot();
  try {
    auto replace = [&](const char* name, const char* target) {
      const std::string from = unpacked + "/" + name;
      if (!IsDir(from)) return;
      SaveFolderSwap::Step(std::string("replace ") + target);
      const std::string to = image + "/" + target;
      if (!FileUtil::DeleteDirectory(to, false) || !FileUtil::CopyFolder(from, to, true))
        throw std::runtime_error(std::string("cannot replace ") + target);
    };
    replace("data", "zelkor/data");
    replace("db", "zelkor/db");
    SaveFolderSwap::Step("clear files");
    if (!FileUtil::DeleteDirAllFiles(image, false))
      throw std::runtime_error("cannot clear the files");
    if (!FileUtil::DeleteDirectory(image + "/Backup", false))
      throw std::runtime_error("cannot clear Backup");
    SaveFolderSwap::Step("copy saves");
    const std::string kvPath = Zelkor::Core::KvDataConfig::fileSavePath;
    bool copied = true;
    if (kvPath.empty()) {
      copied = FileUtil::CopyFolder(unpacked, image, true);
    } else {
      // The key-value folder keeps its place inside the persistent folder.
      const fs::path rel = fs::path(kvPath).lexically_relative(Persistent());
      if (rel.empty() || rel.native().starts_with(".."))
        throw std::runtime_error("the key-value folder is outside the data folder");
      const std::string last = fs::path(kvPath).lexically_normal().filename().string();
      const std::string from = IsDir(unpacked + "/" + last) ? unpacked + "/" + last : unpacked;
      copied = FileUtil::CopyFolder(from, (fs::path(image) / rel).string(), true);
    }
    if (!copied) throw std::runtime_error("cannot copy the saved data");
  } catch (const std::exception& e) {
    error = e.what();
    swap.Discard();
    return false;
  }
  // Nothing may write the key-value store while its files change hands.
  const auto saveType = Zelkor::Core::KvDataConfig::saveType;
  Zelkor::Core::KvDataConfig::saveType = Zelkor::Core::KvDataSaveType::NotSave;
  auto sql = Zelkor::Core::SqlMgr::Instance();
  const bool sqlOpen = sql->playerData() != nullptr;
  sql->Clear();
  const bool ok = swap.Commit(error);
  // Reopened whatever the outcome: on the restored files or the old ones.
  Zelkor::Core::KvDataConfig::saveType = saveType;
  if (sqlOpen) sql->Init();
  return ok;
}

void CosZipUtil::UnZipData(UnZipCallBack callBack, bool moveData) {
  const std::string zip = CosConst::downlocalDir() + "/" + CosConst::localFileName();
  const std::string temp = CosConst::downlocalDir() + "/temp";
  FileUtil::DeleteDirectory(temp, true);
  Z_SDK::ZipHelper::AsyncUnZip(
      zip, temp, [temp, moveData, callBack](bool ok, const std::string& msg) {
        if (!ok) {
          if (!msg.empty()) CosAnalytics::CosExc("UnZipData", msg);
          FileUtil::DeleteDirectory(temp, true);
          if (callBack) callBack(false, msg);
          return;
        }
        if (!moveData) {
          if (callBack) callBack(true, "");
          return;
        }
        std::string error;
        const bool moved = MoveData(temp, error);
        FileUtil::DeleteDirectory(temp, true);
        if (!moved) Log::e("CosZipUtil", "restore failed, the old data stays: " + error);
        if (callBack) callBack(moved, moved ? "" : error);
      });
}
