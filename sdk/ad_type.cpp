/*
 * Turns ad-network keys into text and back through one static table. ToString and ParseADTYPE
 * search it in opposite directions, and AllADTYPEs copies its keys once, on first use, in row
 * order.
 */
#include "sdk/ad_type.h"

#include <utility>

namespace Z_SDK {

namespace {
// A new enum member needs a row here as well: without one it prints as a number, cannot be parsed
// and is absent from AllADTYPEs.
const std::vector<std::pair<ADTYPE, const char*>>& Names() {
  static const std::vector<std::pair<ADTYPE, const char*>> names = {
      {ADTYPE::A_Auto, "A_Auto"},         {ADTYPE::A_OPPO, "A_OPPO"},
      {ADTYPE::A_VIVO, "A_VIVO"},         {ADTYPE::A_GDT, "A_GDT"},
      {ADTYPE::A_M4399, "A_M4399"},       {ADTYPE::A_TTAd, "A_TTAd"},
      {ADTYPE::A_Admob, "A_Admob"},       {ADTYPE::A_EngineAd, "A_EngineAd"},
      {ADTYPE::A_VungleAd, "A_VungleAd"}, {ADTYPE::A_JWF, "A_JWF"},
      {ADTYPE::A_FaceBook, "A_FaceBook"}, {ADTYPE::A_MTGAD, "A_MTGAD"},
      {ADTYPE::A_MolbAD, "A_MolbAD"},     {ADTYPE::A_Xiaomi, "A_Xiaomi"},
      {ADTYPE::A_Huawei, "A_Huawei"},     {ADTYPE::A_Honor, "A_Honor"},
      {ADTYPE::A_Config, "A_Config"},
  };
  return names;
}
}  // namespace

std::string ToString(ADTYPE type) {
  for (const auto& [member, name] : Names())
    if (member == type) return name;
  // A value of 42 gives "42", which ParseADTYPE does not accept back.
  return std::to_string(static_cast<int>(type));
}

std::optional<ADTYPE> ParseADTYPE(std::string_view name) {
  for (const auto& [member, text] : Names())
    if (name == text) return member;
  return std::nullopt;
}

const std::vector<ADTYPE>& AllADTYPEs() {
  // Positions are not enum values: A_Config stands at index 16 but has the value 100.
  static const std::vector<ADTYPE> all = [] {
    std::vector<ADTYPE> out;
    for (const auto& entry : Names()) out.push_back(entry.first);
    return out;
  }();
  return all;
}

}  // namespace Z_SDK
