// Save files come from disk and may be damaged in any way: deciphering and
// mapping them must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/debug.h"
#include "game/state/aes.h"
#include "game/state/clues_data.h"
#include "game/state/file_manager.h"
#include "game/state/guess_reason_map_data.h"
#include "game/state/save_dictionary.h"
#include "game/state/tip_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)once;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto text = FileManager::DecodeSaveBytes(bytes);
  if (text) {
    // A deciphered text is valid UTF-8 without NULs.
    if (save_text::ToValidUtf8(*text) != *text) __builtin_trap();
    // Mapping: the owners catch what the mappers throw and start empty.
    try {
      TextDictionary d = SaveDictionaryFromJson(*text);
      // What was read writes back and reads again the same.
      if (SaveDictionaryFromJson(SaveDictionaryToJson(d)).pairs() != d.pairs()) __builtin_trap();
    } catch (const std::exception&) {
    }
    try {
      auto clues = record_json::Parse<CluesData>(*text);
      clues.Init();
      record_json::Dump(clues);
    } catch (const std::exception&) {
    }
    try {
      record_json::Parse<GameTips>(*text);
      record_json::Parse<GuessReasonMapData>(*text);
    } catch (const std::exception&) {
    }
  }
  // The enciphered form of any text reads back the same (the read-back
  // check every save relies on).
  std::string clean = save_text::ToValidUtf8(bytes);
  std::string enc = AES::AES_Encrypt(clean, "trelkvun");
  std::string back = AES::AES_Decrypt(enc, "trelkvun");
  std::string noNul;
  for (char c : clean)
    if (c != '\0') noNul += c;
  if (back != noNul) __builtin_trap();
  return 0;
}
