#pragma once
// The body of a credential request: {"action": ..., "credential": Base64 of
// AES-128-ECB of "zelkor:<time>:<access path>"} under the shared key.
#include <cstdint>
#include <optional>
#include <string>

class COSPostData {
 public:
  std::string action;
  std::string credential;

  // The UTF-8 JSON bytes; `type` is "put" or "get".
  static std::string GetBytes(int64_t time, const std::string& openid, const std::string& type,
                              bool isShowLog);
  // None for an empty text (or a key that is not 16 bytes).
  static std::optional<std::string> AesEncrypt_ECB(const std::string& text, const std::string& key);
  static std::optional<std::string> AesDecrypt_ECB(const std::string& text, const std::string& key);
};
