// Any bytes as a bundle file: opening and loading every asset must end in a
// bundle or a logged error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/asset_bundle.h"
#include "engine/debug.h"
#include "engine/png_header.h"
#include "engine/wav_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)quiet;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  engine::ParsePngHeader(bytes);
  engine::ParseWavHeader(bytes);
  if (auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz")) {
    bundle->LoadAllAssets();
    bundle->Unload(true);
  }
  return 0;
}
