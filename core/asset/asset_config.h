#pragma once
// Settings of the SDK's bundle loader and its name map: each bundle name to
// the file it ships as and the MD5 of that file, from the built-in text
// resource "abmd5" ("name_<32 hex digits>" items separated by ",").
#include <map>
#include <optional>
#include <string>

namespace Zelkor::Asset {

class AssetConfig {
 public:
  enum class AssetRequestEnum {
    Builtin = 0,
    Remote = 1,
    Webgl = 2,
    Webgl_douyin = 3,
    Webgl_weixin = 4
  };

  struct ABConfig {
    std::string ABName;
    std::string Md5;  // 32 hex digits, or empty
    std::string RealName;
  };

  static inline AssetRequestEnum requestType = AssetRequestEnum::Builtin;
  // Base address of the bundle server: https, or a loopback address.
  static inline std::string cdnUrl_AppRemote;
  static inline bool ShowLog = false;
  static inline bool IsWebGLEditorLocalRes = false;
  // None until Parse.
  static inline std::optional<std::map<std::string, ABConfig>> ABNameMap;

  static void Parse();
  // The record of `name` (a plain one is added for a name the map lacks);
  // nullptr before Parse.
  static const ABConfig* GetAbConfig(const std::string& name);
  // Forgets the map and restores the defaults.
  static void Reset();
};

}  // namespace Zelkor::Asset
