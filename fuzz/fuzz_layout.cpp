// Layout text from bundles: parsing and instantiating any input must end in
// a layout or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)once;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto layout = engine::Layout::Parse(text, "fuzz", &error);
  if (layout) {
    auto inst = layout->Instantiate();
    if (inst) engine::DestroyImmediate(inst.root);
    engine::Runtime::Get().Step(0);
  }
  return 0;
}
