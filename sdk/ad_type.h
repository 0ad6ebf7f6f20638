#pragma once
// The ad-network keys. A member's name is also the text sent with play
// events and the key used by the weighted configuration.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Z_SDK {

enum class ADTYPE {
  A_Auto = 0,  // any ready network
  A_OPPO = 1,
  A_VIVO = 2,
  A_GDT = 3,
  A_M4399 = 4,
  A_TTAd = 5,
  A_Admob = 6,
  A_EngineAd = 7,
  A_VungleAd = 8,
  A_JWF = 9,
  A_FaceBook = 10,
  A_MTGAD = 11,
  A_MolbAD = 12,
  A_Xiaomi = 13,
  A_Huawei = 14,
  A_Honor = 15,
  A_Config = 100,  // chosen by the weighted configuration
};

// "A_Auto"; the number as text for a value that names no member.
std::string ToString(ADTYPE type);
// A member name, exactly; nothing for any other text.
std::optional<ADTYPE> ParseADTYPE(std::string_view name);
// Every member in declaration order, A_Auto first and A_Config last.
const std::vector<ADTYPE>& AllADTYPEs();

}  // namespace Z_SDK
