/*
 * Seals text with AES-GCM and opens it again. Encrypt draws a nonce and passes it to
 * EncryptWithNonce, which builds nonce, cipher text and tag in one buffer and encodes it. Decrypt
 * undoes the encoding, splits off the nonce and leaves the tag check to DecryptBytes, which works
 * on raw bytes and a raw key. Failures come back as an empty string when encrypting and as nullopt
 * when decrypting.
 */
#include "core/crypto/aes_gcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "core/crypto/base64.h"
#include "core/crypto/hex.h"
#include "engine/debug.h"

namespace Zelkor::Core {

namespace {

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* GcmFor(size_t key_size) {
  switch (key_size) {
    case 16:
      return EVP_aes_128_gcm();
    case 24:
      return EVP_aes_192_gcm();
    case 32:
      return EVP_aes_256_gcm();
    default:
      return nullptr;
  }
}

}  // namespace

std::string AesGcm::EncryptWithNonce(std::string_view plainText, std::string_view secretKey,
                                     std::string_view nonce) {
  std::optional<std::string> key = core::HexDecode(secretKey);
  // HexDecode halves the length, so 32 digits select AES-128 and 64 digits AES-256.
  const EVP_CIPHER* cipher = key ? GcmFor(key->size()) : nullptr;
  if (!cipher || nonce.size() != NONCE_LEN) {
    engine::Debug::LogError(
        "AesGcm.Encrypt: the key must be hexadecimal text of 16, 24 or 32 bytes");
    return "";
  }
  CtxPtr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string out(nonce);
  // Sized once so the cipher can write in place: 5 bytes of text take 12 + 5 + 16 = 33 bytes, or
  // 44 Base64 characters.
  out.resize(NONCE_LEN + plainText.size() + TAG_LEN);
  auto* body = reinterpret_cast<unsigned char*>(out.data()) + NONCE_LEN;
  int len = 0;
  // The order matters: the cipher is chosen first, then the nonce length, and only then are key
  // and nonce loaded, since the nonce is read at the length set. The tag exists only after the
  // final step.
  bool ok =
      ctx && EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LEN, nullptr) == 1 &&
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                         reinterpret_cast<const unsigned char*>(key->data()),
                         reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
      EVP_EncryptUpdate(ctx.get(), body, &len,
                        reinterpret_cast<const unsigned char*>(plainText.data()),
                        static_cast<int>(plainText.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_LEN, body + plainText.size()) == 1;
  if (!ok) {
    engine::Debug::LogError("AesGcm.Encrypt: the cipher failed");
    return "";
  }
  return core::Base64Encode(out);
}

std::string AesGcm::Encrypt(std::string_view plainText, std::string_view secretKey) {
  unsigned char nonce[NONCE_LEN];
  // GCM loses its protection when a nonce repeats under one key, so without random bytes nothing
  // is encrypted.
  if (RAND_bytes(nonce, NONCE_LEN) != 1) {
    engine::Debug::LogError("AesGcm.Encrypt: no random source");
    return "";
  }
  return EncryptWithNonce(plainText, secretKey,
                          std::string_view(reinterpret_cast<const char*>(nonce), NONCE_LEN));
}

std::optional<std::string> AesGcm::DecryptBytes(std::string_view cipherAndTag,
                                                std::string_view nonce, std::string_view key) {
  const EVP_CIPHER* cipher = GcmFor(key.size());
  // The size check also keeps the subtraction below from wrapping around.
  if (!cipher || nonce.empty() || cipherAndTag.size() < static_cast<size_t>(TAG_LEN))
    return std::nullopt;
  const size_t body_len = cipherAndTag.size() - TAG_LEN;
  std::string plain(body_len, '\0');
  std::string tag(cipherAndTag.substr(body_len));
  CtxPtr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  // The expected tag has to be set before the final step, because that step compares it with the
  // computed one.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()),
                                nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                               reinterpret_cast<const unsigned char*>(key.data()),
                               reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), out, &len,
                              reinterpret_cast<const unsigned char*>(cipherAndTag.data()),
                              static_cast<int>(body_len)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_LEN, tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), out + len, &len) == 1;
  // The update step has already filled `plain` with unverified bytes, so they are handed out only
  // when the tag matched.
  if (!ok) return std::nullopt;
  return plain;
}

std::optional<std::string> AesGcm::Decrypt(std::string_view cipherText,
                                           std::string_view secretKey) {
  std::optional<std::string> key = core::HexDecode(secretKey);
  std::optional<std::string> raw = core::Base64Decode(cipherText);
  // Exactly 28 bytes is valid and decrypts to an empty text.
  if (!key || !raw || raw->size() < static_cast<size_t>(NONCE_LEN + TAG_LEN)) return std::nullopt;
  std::string_view bytes(*raw);
  // Both views point into `raw`, which outlives the call.
  return DecryptBytes(bytes.substr(NONCE_LEN), bytes.substr(0, NONCE_LEN), *key);
}

}  // namespace Zelkor::Core
