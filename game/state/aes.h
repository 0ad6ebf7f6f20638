#pragma once
// The save cipher and the older cipher helpers of the game. The save files
// depend on every byte of AES_Encrypt, so its rules must not change.
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>

using ByteArray = std::vector<uint8_t>;

// A cipher stream over a file stream: in write mode it enciphers what is
// written and passes it on, in read mode it deciphers what it reads.
class AesCipherStream {
 public:
  enum class Mode { Write, Read };
  AesCipherStream(std::shared_ptr<std::iostream> inner, const ByteArray& key, const ByteArray& iv,
                  Mode mode);
  ~AesCipherStream();
  AesCipherStream(const AesCipherStream&) = delete;
  AesCipherStream& operator=(const AesCipherStream&) = delete;

  // Write mode: false once the cipher or the stream fails.
  bool Write(const uint8_t* data, size_t size);
  // Write mode: writes the padded last block and flushes the stream.
  bool FlushFinalBlock();
  // Read mode: up to `size` plain bytes; fewer only at the end. Throws on a
  // damaged stream (wrong padding, cut cipher text).
  size_t Read(uint8_t* out, size_t size);

 private:
  std::shared_ptr<std::iostream> inner_;
  EVP_CIPHER_CTX* ctx_ = nullptr;
  Mode mode_;
  bool finished_ = false;
  ByteArray pending_;
};

class AES {
 public:
  // Passphrase of the one-argument members.
  static std::string Default_AES_Key;
  // Initialisation vector of every member that takes a passphrase.
  static std::array<uint8_t, 16> Keys;
  // Passphrases of the whole-file and stream members.
  static std::string FilePassphrase;
  static std::string StreamPassphrase;

  // The save cipher: AES-256-CBC, PKCS#7, Base64. Encrypt throws on an
  // unusable key; Decrypt gives "" on any error.
  static std::string AES_Encrypt(const std::string& encryptString, const std::string& encryptKey);
  static std::string AES_Decrypt(const std::string& decryptString, const std::string& decryptKey);
  // AES_Decrypt that tells a failure apart from an empty plain text.
  static std::optional<std::string> TryDecrypt(const std::string& decryptString,
                                               const std::string& decryptKey);
  static std::string AES_Encrypt(const std::string& encryptString);
  static std::string AES_Decrypt(const std::string& decryptString);

  static std::string GetSubString(const std::string& sourceString, int length,
                                  const std::string& tailString);
  static std::string GetSubString(const std::string& sourceString, int startIndex, int length,
                                  const std::string& tailString);

  static std::string GetMD5HashFromString(const std::string& data);

  // Rijndael with a 256-bit block and key, CBC, zero padding.
  static std::string AES_PHPEncrypt(const ByteArray& encryptBytes, const std::string& encryptKey);
  static std::optional<ByteArray> AES_PHPDecrypt(const std::string& decryptString,
                                                 const std::string& encryptKey);
  static ByteArray TrimEnd(const ByteArray& array);

  static std::unique_ptr<AesCipherStream> AES_EncryptStrream(std::shared_ptr<std::iostream> fs,
                                                             const std::string& decryptKey);
  static std::unique_ptr<AesCipherStream> AES_DecryptStream(std::shared_ptr<std::iostream> fs,
                                                            const std::string& decryptKey);
  static bool AES_EncryptFile(const std::string& InputFile, const std::string& OutputFile);
  static bool AES_DecryptFile(const std::string& InputFile, const std::string& OutputFile);
  static std::optional<ByteArray> AES_DecryptFile(const std::string& InputFile);
  static ByteArray AES_DecryptByte(const ByteArray& fileData);

  // The 32-byte key of a passphrase: cut to 32, padded with spaces.
  static ByteArray SaveKey(const std::string& passphrase);
  static ByteArray IvBytes();
};

namespace save_text {
// The bytes as UTF-8 with every ill-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(const std::string& bytes);
}  // namespace save_text
