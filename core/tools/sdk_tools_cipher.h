#pragma once
// The encoding and cipher members of Z_SDK::Tools: a file's MD5, Base64 of a
// text, AES of a text under a text key, and random letters. Any thread.
#include <optional>
#include <string>

namespace Z_SDK::Tools {

enum class CipherMode { CBC = 1, ECB = 2 };

// 32 lower-case hexadecimal digits; nullopt with an error line
// ("md5file() fail, error:" ...) for a missing or unreadable file.
std::optional<std::string> md5file(const std::string& file);

// Base64 of the text's UTF-8 bytes.
std::string Base64Encode(const std::string& message);

// AES under the UTF-8 bytes of key (16, 24 or 32 of them), PKCS#7 padding,
// result Base64. nullopt for an empty text or key, or a key of another
// length. CBC starts from a fresh random IV that is not kept with the text,
// so only ECB texts can be read back.
std::optional<std::string> AesEncrypt(const std::string& str, const std::string& key,
                                      CipherMode mode = CipherMode::ECB);
// nullopt for an empty text, bad Base64, a wrong key or bad padding.
std::optional<std::string> AesDecrypt(const std::string& str, const std::string& key,
                                      CipherMode mode = CipherMode::ECB);

// `size` letters drawn uniformly from A-Z, or a-z when lowerCase.
std::string RandomString(int size, bool lowerCase = false);

}  // namespace Z_SDK::Tools
