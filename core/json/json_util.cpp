#include "core/json/json_util.h"

#include "core/crypto/aes_block_cipher.h"
#include "core/crypto/base64.h"

namespace Zelkor::Core {

std::optional<Json> JsonUtil::Parse(std::string_view json, const std::string& fileName,
                                    const std::string& key) {
  if (json.empty()) {
    engine::Debug::LogWarning("--------JsonUtil.FormJson json string is NULL--------");
    return std::nullopt;
  }
  std::string text(json);
  if (!key.empty() && text.front() != '{') {
    std::optional<std::string> plain = AesDecrypt_ECB(text, key);
    if (!plain) {
      LogReadFailure(fileName, "the text is not cipher text of this key");
      return std::nullopt;
    }
    text = std::move(*plain);
  }
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    LogReadFailure(fileName, "malformed JSON");
    return std::nullopt;
  }
  return j;
}

std::string JsonUtil::Dump(const Json& j, bool indented) {
  return j.dump(indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::strict);
}

std::optional<std::string> JsonUtil::AesDecrypt_ECB(const std::string& str, const std::string& key) {
  if (str.empty()) return std::nullopt;
  std::optional<std::string> raw = core::Base64Decode(str);
  if (!raw) return std::nullopt;
  return core::AesDecryptBytes(core::AesBlockMode::ECB, key, {}, *raw);
}

void JsonUtil::LogReadFailure(const std::string& fileName, const std::string& what) {
  engine::Debug::LogError(fileName + "-----json字符串序列化为对象 异常-----" + what);
}

}  // namespace Zelkor::Core
