#pragma once
// Authenticated AES-GCM for request bodies: Base64 of nonce (12 bytes),
// cipher text and tag (16 bytes), no additional data. The key is given as
// hexadecimal text (32 digits for the 16-byte key).
#include <optional>
#include <string>
#include <string_view>

namespace Zelkor::Core {

class AesGcm {
 public:
  AesGcm() = delete;

  static constexpr const char* ALGORITHM_NAME = "AES";
  static constexpr int NONCE_LEN = 12;
  static constexpr int ALGORITHM_KEY_SIZE = 16;
  static constexpr int TAG_LEN = 16;
  static constexpr int PBKDF2_ITERATIONS = 32767;

  // A fresh random nonce per call; "" (with an error line) for a key that is
  // not hexadecimal text of 16, 24 or 32 bytes.
  static std::string Encrypt(std::string_view plainText, std::string_view secretKey);
  // nullopt for a wrong key, a changed text, a failed tag check, bad Base64
  // or a text too short to hold nonce and tag.
  static std::optional<std::string> Decrypt(std::string_view cipherText,
                                            std::string_view secretKey);

  // Raw bytes: the cipher text with its 16-byte tag at the end, a nonce of
  // any non-zero length and a key of 16, 24 or 32 bytes. nullopt for any
  // other size or a failed tag check.
  static std::optional<std::string> DecryptBytes(std::string_view cipherAndTag,
                                                 std::string_view nonce, std::string_view key);

  // Encrypt with a given 12-byte nonce (for known-answer checks).
  static std::string EncryptWithNonce(std::string_view plainText, std::string_view secretKey,
                                      std::string_view nonce);
};

}  // namespace Zelkor::Core
