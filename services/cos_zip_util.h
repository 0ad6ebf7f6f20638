#pragma once
// The save folder (or the crash-log folder) as the one zip a cloud upload
// sends, and the restore of a downloaded zip over the player's data.
#include <cstdint>
#include <functional>
#include <string>

class CosZipUtil {
 public:
  using ZipCallBack = std::function<void(bool ok)>;
  using UnZipCallBack = std::function<void(bool ok, const std::string& message)>;

  // The largest zip an upload may send.
  static constexpr int64_t kMaxZipBytes = 1000 * 1024;

  // True when the zip exists, is at most kMaxZipBytes and reads back.
  // Nothing happens (no callback) before the cloud service has settings.
  static void ZipData(ZipCallBack onUnZipCallBack, bool isLog);
  // Unpacks into cos_temp/testzip, removes it again, reports the unpack.
  static void TestZipFile(const std::string& zipPath, ZipCallBack CallBack);
  // Unpacks cos_temp/get/cosdata.zip; with moveData also puts the saved data
  // in place of the player's, all at once or not at all.
  static void UnZipData(UnZipCallBack onUnZipCallBack, bool moveData);

  // Whether the file exists and is at most kMaxZipBytes.
  static bool WithinSizeLimit(const std::string& zipPath);
  // The folder a backup zips: dataPath as a folder, else under the
  // persistent folder, else the persistent folder itself.
  static std::string SourceFolder(const std::string& dataPath);
  // Builds the restored image from the unpacked folder and swaps it in.
  static bool MoveData(const std::string& unpacked, std::string& error);
};
