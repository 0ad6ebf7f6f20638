#include "core/tools/sdk_tools_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "core/crypto/aes_block_cipher.h"
#include "core/crypto/base64.h"
#include "core/crypto/hex.h"
#include "engine/debug.h"

namespace Z_SDK::Tools {

namespace {

core::AesBlockMode BlockMode(CipherMode mode) {
  return mode == CipherMode::CBC ? core::AesBlockMode::CBC : core::AesBlockMode::ECB;
}

std::string RandomIv() {
  std::string iv(16, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16) != 1) iv.assign(16, '\0');
  return iv;
}

}  // namespace

std::optional<std::string> md5file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("md5file() fail, error:could not open " + file);
    return std::nullopt;
  }
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
    engine::Debug::LogError("md5file() fail, error:no digest");
    return std::nullopt;
  }
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    engine::Debug::LogError("md5file() fail, error:could not read " + file);
    return std::nullopt;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx.get(), digest, &len);
  return core::HexEncode(std::string_view(reinterpret_cast<const char*>(digest), len));
}

std::string Base64Encode(const std::string& message) { return core::Base64Encode(message); }

std::optional<std::string> AesEncrypt(const std::string& str, const std::string& key, CipherMode mode) {
  if (str.empty() || key.empty()) return std::nullopt;
  const std::string iv = mode == CipherMode::CBC ? RandomIv() : std::string();
  std::optional<std::string> cipher = core::AesEncryptBytes(BlockMode(mode), key, iv, str);
  if (!cipher) return std::nullopt;
  return core::Base64Encode(*cipher);
}

std::optional<std::string> AesDecrypt(const std::string& str, const std::string& key, CipherMode mode) {
  if (str.empty()) return std::nullopt;
  std::optional<std::string> raw = core::Base64Decode(str);
  if (!raw) return std::nullopt;
  const std::string iv = mode == CipherMode::CBC ? RandomIv() : std::string();
  return core::AesDecryptBytes(BlockMode(mode), key, iv, *raw);
}

std::string RandomString(int size, bool lowerCase) {
  thread_local std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<int> letter(0, 25);
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>((lowerCase ? 'a' : 'A') + letter(gen));
  return out;
}

}  // namespace Z_SDK::Tools
