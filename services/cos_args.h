#pragma once
// One cloud operation's arguments and, once granted, its credential.
#include <cstdint>
#include <string>

struct CosArgsConfig {
  std::string region;
  std::string bucket;
  std::string url;  // credential endpoint
  std::string projectName;
  std::string dataPath;  // the folder a cloud backup zips
};

class CosArgs {
 public:
  enum class Type { Data = 0, CrashLog = 1, User = 2 };

  std::string secretid, secretkey, token;
  std::string region = "ap-chengdu";
  std::string bucket;
  std::string url;
  Type type = Type::Data;
  std::string projectName;
  std::string cosPath;
  int32_t expire_time = 0;
  int32_t start_time = 0;
  std::string savePathDir, savedFileName;
  std::string updateFilePath;
  std::string unionID;
  std::string otherStr;
  std::string err_msg;
  int err_code = 0;
  bool showLoading = true;

  CosArgs();
  CosArgs(const CosArgsConfig& config, Type _type);

  // The object key's prefix, also the access path of the credential
  // request; empty (with an error line) without a usable player id.
  std::string GetAccessPath() const;
  // The credential request bodies.
  std::string PutCosBytes(int64_t time) const;
  std::string GetCosBytes(int64_t time) const;

  // Player ids go into object keys: only [A-Za-z0-9_-], not empty.
  static bool IsSafeUnionID(const std::string& id);
  static const char* TypeName(Type type);  // "data", "crashlog", "user"
};
