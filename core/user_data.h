#pragma once
// The SDK's one user record, kept in one enciphered file and saved whole
// after every change.
#include <optional>
#include <string>

#include "core/json/json_record.h"

namespace Zelkor::Core {

class UserData {
 public:
  std::optional<std::string> tkId;
  std::optional<std::string> idName;
  std::optional<std::string> idNumber;
  std::optional<std::string> authID;
  int gameTotalTime = 0;
  int startCount = 0;
  std::optional<std::string> deviceID;
  std::optional<std::string> pgsid;

  // The cached record; loaded on first use or when `reload` is set.
  static UserData& GetData(bool reload = false);
  // The record in the file at `path` (the default file when empty), or none.
  static std::optional<UserData> ParseData(const std::string& path = "");
  // persistent data folder / "zelkor" / "zelkor.data".
  static std::string DefaultPath();

  // The 16-character key of the record file (a setting; the cloud backup's
  // credentials use the same one). Never logged.
  static const std::string& RecordKey();
  static void SetRecordKey(std::string key);

  void Save();
  void SetTkId(const std::string& value);
  void SetIDName(const std::string& value);
  void SetIDNumber(const std::string& value);
  void AddTotalTime(int num);
  void AddStartCount();
  void SetDeviceID(const std::string& deviceid);
  void SetPGSID(const std::string& _pgsid);

  // Compact JSON with the members in order, unset texts as null.
  std::string ToJson() const;
  static std::optional<UserData> FromJsonText(const std::string& json);
  // Forgets the cached record (tests, and a replaced save folder).
  static void Forget();

 private:
  static std::optional<std::string> AesEncrypt_ECB(const std::string& str, const std::string& key);
};

ZK_JSON_RECORD(UserData, tkId, idName, idNumber, authID, gameTotalTime, startCount, deviceID, pgsid)

}  // namespace Zelkor::Core
