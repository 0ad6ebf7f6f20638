#pragma once
// AES in a block mode with PKCS#7 padding, through OpenSSL. The key length
// (16, 24 or 32 bytes) picks AES-128, -192 or -256.
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class AesBlockMode { CBC, ECB };

// nullopt for a key of another length, or (decrypting) bad padding.
std::optional<std::string> AesEncryptBytes(AesBlockMode mode, std::string_view key, std::string_view iv,
                                           std::string_view plain);
std::optional<std::string> AesDecryptBytes(AesBlockMode mode, std::string_view key, std::string_view iv,
                                           std::string_view cipher);

}  // namespace core
