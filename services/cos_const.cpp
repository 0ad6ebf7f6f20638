/*
 * Derives every work path from one cached base, so they all stay in the same folder.
 */
#include "services/cos_const.h"

#include <optional>

#include "engine/application.h"

namespace {
std::optional<std::string>& Base() {
  static std::optional<std::string> base;
  return base;
}
}  // namespace

// The reference points into the cached value and dangles after Reset.
const std::string& CosConst::path() {
  if (!Base()) Base() = engine::Application::persistentDataPath() + "/cos_temp/";
  return *Base();
}
std::string CosConst::downlocalDir() {
  return path() + "get";
}
std::string CosConst::putdataPath() {
  return path() + "put";
}
std::string CosConst::putlogPath() {
  return path() + "putlog";
}
void CosConst::Reset() {
  Base().reset();
}
