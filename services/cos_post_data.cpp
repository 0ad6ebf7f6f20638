/*
 * Builds the JSON body that asks for a storage credential and holds the matching pair of encrypt
 * and decrypt helpers. GetBytes fetches the key from CosSettings on each call, so a changed key
 * applies to the next request.
 */
#include "services/cos_post_data.h"

#include "core/crypto/aes_block_cipher.h"
#include "core/crypto/base64.h"
#include "core/json/json_util.h"
#include "core/logging/log.h"
#include "services/cos_settings.h"

std::string COSPostData::GetBytes(int64_t time, const std::string& openid, const std::string& type,
                                  bool isShowLog) {
  // `openid` carries the access path here: time 1700000000 and path "data/u1" give
  // "zelkor:1700000000:data/u1".
  const std::string text = "zelkor:" + std::to_string(time) + ":" + openid;
  // The credential text names the player; it is never logged in full.
  if (isShowLog && CosSettings::DebugLog()) Log::w("COSPostData", "credential for " + type);
  Zelkor::Core::Json j;
  j["action"] = type;
  // If encryption fails, a body is still produced, with an empty credential.
  j["credential"] = AesEncrypt_ECB(text, CosSettings::EcbKey()).value_or("");
  return Zelkor::Core::JsonUtil::Dump(j, false);
}

std::optional<std::string> COSPostData::AesEncrypt_ECB(const std::string& text,
                                                       const std::string& key) {
  if (text.empty()) return std::nullopt;
  // The IV is empty because ECB uses none.
  auto cipher = core::AesEncryptBytes(core::AesBlockMode::ECB, key, "", text);
  if (!cipher) return std::nullopt;
  return core::Base64Encode(*cipher);
}

std::optional<std::string> COSPostData::AesDecrypt_ECB(const std::string& text,
                                                       const std::string& key) {
  // Undoes the steps in reverse order; text that is not Base64 gives none before any decryption.
  auto cipher = core::Base64Decode(text);
  if (!cipher) return std::nullopt;
  return core::AesDecryptBytes(core::AesBlockMode::ECB, key, "", *cipher);
}
