/*
 * Makes, lists, deletes and restores zipped copies of the persistent data folder, sharing the work
 * between the zip helper and a Java class. Java calls go through one wrapper that makes sure the
 * class is initialised and turns exceptions into log lines. A backup is zipped first and then
 * reported to Java. A restore expects the stores to be stopped beforehand, unpacks to a work
 * folder, prepares a staged image and commits it; it ends by quitting the game or by resuming the
 * stores.
 */
#include "services/archive_util.h"

#include <filesystem>

#include "core/files/file_util.h"
#include "core/kv/kv_data_config.h"
#include "core/kv/sql_mgr.h"
#include "core/logging/log.h"
#include "core/sdk_platform.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/zip/zip_helper.h"
#include "engine/application.h"
#include "platform/java_layer.h"
#include "services/save_folder_swap.h"

namespace fs = std::filesystem;
using platform::JavaLayer;

namespace {

bool g_classMade = false;
// The save type from before StopStores(); it holds a value only while the stores are stopped.
std::optional<Zelkor::Core::KvDataSaveType> g_savedType;

platform::JavaValue CallJava(const std::string& method, std::vector<std::string> args = {}) {
  // A throwing Java call is logged and becomes an empty JavaValue, so callers see a failure only
  // through the converted answer.
  try {
    return JavaLayer::Get().Call(ArchiveUtil::GetClass(), method, std::move(args));
  } catch (const std::exception& e) {
    Log::e(ArchiveUtil::javaClass, e.what());
    return {};
  }
}

std::string Persistent() {
  return engine::Application::persistentDataPath();
}

}  // namespace

void ArchiveUtil::ResetForTests() {
  g_classMade = false;
}

void ArchiveUtil::StopStores() {
  // Remembered on the first stop only. A second call would otherwise record NotSave, and
  // ResumeStores() would leave saving off for good.
  if (!g_savedType) g_savedType = Zelkor::Core::KvDataConfig::saveType;
  Zelkor::Core::KvDataConfig::saveType = Zelkor::Core::KvDataSaveType::NotSave;
  Zelkor::Core::SqlMgr::Instance()->Clear();
}

void ArchiveUtil::ResumeStores() {
  // Without an earlier stop there is nothing to restore, and the store is not initialised a second
  // time.
  if (!g_savedType) return;
  Zelkor::Core::KvDataConfig::saveType = *g_savedType;
  g_savedType.reset();
  Zelkor::Core::SqlMgr::Instance()->Init();
}

const char* ArchiveUtil::GetClass() {
  if (!g_classMade) {
    // Set before the call, so an "init" that throws is logged once and not tried again on each
    // use.
    g_classMade = true;
    Log::i(std::string("===") + javaClass + "init");
    try {
      JavaLayer::Get().Call(javaClass, "init", {""});
    } catch (const std::exception& e) {
      Log::e(std::string(javaClass) + " " + e.what());
    }
  }
  return javaClass;
}

bool ArchiveUtil::CheckPermissions() {
  if (!Z_SDK::Platform::IsAndroid) return true;
  return JavaLayer::AsBool(CallJava("CheckPermissions"));
}

bool ArchiveUtil::IsSafeArchiveName(const std::string& name) {
  // ".." is refused anywhere, so "a..b" fails as well as "../a".
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  // Unsigned on purpose: the bytes of UTF-8 letters are 0x80 and above, and as negative signed
  // values they would fail the control-character test and rule out Chinese names.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return false;
    if (std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  }
  return true;
}

std::string ArchiveUtil::TimeStampName() {
  return Z_SDK::Tools::GetDateTime(Z_SDK::Tools::GetNowTimeStamp(), false)
      .ToString("yyyy-MM-dd-HH-mm-ss");
}

std::vector<std::string> ArchiveUtil::ExcludedFolders() {
  // The runtime's cache and the cloud work folder, and the ad SDK's two.
  return {"zip", "cache", "cos_temp", "anythink_template", "anythink_internal_video_resource"};
}

void ArchiveUtil::BakArchiv(const std::string& saveName) {
  if (!Z_SDK::Platform::IsAndroid) return;
  Log::i("===CallStatic->BakArchiv");
  if (!CheckPermissions()) return;
  std::string name = saveName;
  if (!name.empty() && !IsSafeArchiveName(name)) {
    Log::w("ArchiveUtil", "archive name refused, the time is used instead");
    name.clear();
  }
  if (name.empty()) name = TimeStampName();
  // This folder lies inside the one being zipped, which is why ExcludedFolders() names "zip": an
  // archive would otherwise take in itself and the earlier ones.
  const std::string dir = Persistent() + "/zip";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string zip = dir + "/" + name + ".zip";
  Z_SDK::ZipHelper::AsyncZip(
      Persistent(), zip,
      [zip](bool ok) {
        if (!ok) {
          Log::e("ArchiveUtil", "archive not made: " + zip);
          return;
        }
        // Java hears of the archive only once the zip is complete.
        CallJava("BakArchiv", {zip});
      },
      ExcludedFolders());
}

std::optional<std::vector<std::string>> ArchiveUtil::GetArchivList() {
  if (!Z_SDK::Platform::IsAndroid) return std::vector<std::string>{"1", "2", "3"};
  Log::i("===CallStatic->GetArchivList");
  if (!CheckPermissions()) return std::nullopt;
  const std::string answer = JavaLayer::AsString(CallJava("GetArchivList"));
  if (answer.empty()) return std::nullopt;
  std::vector<std::string> out;
  size_t pos = 0;
  // Keeps empty pieces: "a,,b" gives "a", "" and "b", and an answer without a comma gives one
  // entry. Callers skip the empty ones.
  while (true) {
    size_t comma = answer.find(',', pos);
    out.push_back(answer.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return out;
}

void ArchiveUtil::DelArchiv(const std::string& filePath) {
  if (!Z_SDK::Platform::IsAndroid) return;
  Log::i("===CallStatic->DelArchiv");
  CallJava("DelArchiv", {filePath});
}

void ArchiveUtil::RecoverArchiv(const std::string& filePath) {
  if (!Z_SDK::Platform::IsAndroid) return;
  Log::i("===CallStatic->RecoverArchiv");
  CallJava("RecoverArchiv", {filePath});
  // Unpacked beside the data first; the data changes only once it is whole.
  const std::string unpacked = Persistent() + "/cos_temp/archive";
  // Clears what an interrupted restore may have left, so old files cannot mix with this archive.
  Zelkor::Core::FileUtil::DeleteDirectory(unpacked, true);
  // The path is captured by value because the callback can run after this function has returned.
  Z_SDK::ZipHelper::AsyncUnZip(filePath, unpacked, [unpacked](bool ok, const std::string& msg) {
    std::string error = msg;
    if (ok) {
      SaveFolderSwap swap(Persistent());
      // "zelkor" is emptied; the rest of the archive lands on its twins.
      ok = swap.Stage(error, [unpacked](const std::string& name) {
        std::error_code ec;
        // True for "zelkor" and for each top-level name the archive also holds. With "zelkor" and
        // "files" in the archive, "files" matches and "zip" does not.
        return name == "zelkor" || fs::exists(fs::path(unpacked) / name, ec);
      });
      if (ok) {
        const std::string image = swap.stagedRoot();
        // Emptying comes before copying, so files the archive lacks do not survive in "zelkor".
        // Both steps touch the staged image only, and if either fails the image is discarded
        // instead of committed.
        ok = Zelkor::Core::FileUtil::DeleteDirectory(image + "/zelkor", false) &&
             Zelkor::Core::FileUtil::CopyFolder(unpacked, image, true);
        if (ok)
          ok = swap.Commit(error);
        else
          swap.Discard();
      }
    }
    // The work copy goes on success and on failure alike, before the game can quit.
    Zelkor::Core::FileUtil::DeleteDirectory(unpacked, true);
    if (ok) {
      Z_SDK::Tools::ExitGame();
      return;
    }
    Log::e("存档解压失败!");
    if (!error.empty()) Log::e("ArchiveUtil", error);
    // The game goes on: its stores write again.
    ResumeStores();
  });
}
