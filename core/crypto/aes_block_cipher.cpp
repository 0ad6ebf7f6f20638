/*
 * Encrypts or decrypts a whole buffer in one call. Both public functions go through Run, which
 * picks the cipher by mode and key length, prepares the IV, feeds the input and lets the final
 * step deal with padding.
 */
#include "core/crypto/aes_block_cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace core {

namespace {

const EVP_CIPHER* CipherFor(AesBlockMode mode, size_t key_size) {
  switch (key_size) {
    case 16: return mode == AesBlockMode::ECB ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    case 24: return mode == AesBlockMode::ECB ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
    case 32: return mode == AesBlockMode::ECB ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<std::string> Run(bool encrypt, AesBlockMode mode, std::string_view key, std::string_view iv,
                               std::string_view in) {
  const EVP_CIPHER* cipher = CipherFor(mode, key.size());
  // Checked before the key pointer is handed over, because OpenSSL reads as many key bytes as the
  // cipher needs.
  if (!cipher) return std::nullopt;
  std::string iv_bytes(16, '\0');  // CBC without an IV of its own starts from zeros
  // The IV stays 16 bytes long: a shorter one keeps its trailing zeros, a longer one is cut.
  if (mode == AesBlockMode::CBC) iv_bytes.replace(0, iv.size() < 16 ? iv.size() : 16, iv.substr(0, 16));
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = mode == AesBlockMode::CBC ? reinterpret_cast<const unsigned char*>(iv_bytes.data()) : nullptr;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32; the spare room covers this
  // and the excess is trimmed below.
  std::string out(in.size() + 32, '\0');
  int len = 0;
  int total = 0;
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                       reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  total = len;
  // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding,
  // so damaged input or a wrong key usually fails here.
  if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
    return std::nullopt;
  total += len;
  out.resize(static_cast<size_t>(total));
  return out;
}

}  // namespace

std::optional<std::string> AesEncryptBytes(AesBlockMode mode, std::string_view key, std::string_view iv,
                                           std::string_view plain) {
  return Run(true, mode, key, iv, plain);
}

std::optional<std::string> AesDecryptBytes(AesBlockMode mode, std::string_view key, std::string_view iv,
                                           std::string_view cipher) {
  return Run(false, mode, key, iv, cipher);
}

}  // namespace core
