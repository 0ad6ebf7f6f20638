// Texts from files and from the network reach the JSON reader, the Base64
// decoder and the ciphers: any bytes must come back as a value or nothing,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/base64.h"
#include "core/json/json_util.h"
#include "core/json/serialization_dictionary.h"
#include "core/json/serialization_list.h"
#include "engine/debug.h"

namespace fuzz_records {
struct Entry {
  int ID = 0;
  std::string Name;
  std::vector<std::string> Tags;
  std::optional<double> Weight;
};
ZK_JSON_RECORD(Entry, ID, Name, Tags, Weight)
}  // namespace fuzz_records

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)once;
  using Zelkor::Core::JsonUtil;
  const std::string text(reinterpret_cast<const char*>(data), size);

  JsonUtil::FromJson<fuzz_records::Entry>(text);
  JsonUtil::FromJson<fuzz_records::Entry>(text, "fuzz", "0123456789abcdef");
  JsonUtil::FromJson<SerializationDictionary<std::string, std::string>>(text);
  JsonUtil::FromJson<SerializationList<fuzz_records::Entry>>(text);

  if (auto bytes = core::Base64Decode(text)) {
    // What decodes survives a round trip through the encoder.
    if (core::Base64Decode(core::Base64Encode(*bytes)) != bytes) __builtin_trap();
  }
  if (core::Base64Decode(core::Base64Encode(text)) != text) __builtin_trap();
  Zelkor::Core::AesGcm::Decrypt(text, "2b7e151628aed2a6abf7158809cf4f3c");
  JsonUtil::AesDecrypt_ECB(text, "0123456789abcdef");
  return 0;
}
