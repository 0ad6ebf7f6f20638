/*
 * Keeps the network orders per kind of ad and language, and extends an order with the registered
 * keys. The language is read on each call while the lists are built once, so returned references
 * stay valid and a language change counts from the next call.
 */
#include "sdk/ad_choice_lists.h"

#include <algorithm>

#include "engine/application.h"

namespace Z_SDK::AdChoiceLists {

bool IsSimplifiedChinese() {
  auto language = engine::Application::systemLanguage();
  return language == engine::SystemLanguage::ChineseSimplified ||
         language == engine::SystemLanguage::Chinese;
}

const std::vector<ADTYPE>& Reward() {
  using enum ADTYPE;
  static const std::vector<ADTYPE> chinese{A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd};
  static const std::vector<ADTYPE> others{A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd};
  return IsSimplifiedChinese() ? chinese : others;
}

const std::vector<ADTYPE>& Interstitial() {
  using enum ADTYPE;
  static const std::vector<ADTYPE> chinese{A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd};
  static const std::vector<ADTYPE> others{A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd};
  return IsSimplifiedChinese() ? chinese : others;
}

const std::vector<ADTYPE>& Banner() {
  using enum ADTYPE;
  static const std::vector<ADTYPE> chinese{A_TTAd, A_GDT, A_Admob, A_MTGAD};
  static const std::vector<ADTYPE> others{A_Admob, A_GDT, A_TTAd, A_MTGAD};
  return IsSimplifiedChinese() ? chinese : others;
}

// Works on a copy, so the shared list stays unchanged. List A_TTAd, A_GDT with table A_GDT,
// A_M4399 gives A_TTAd, A_GDT, A_M4399; keys without an entry stay in, so callers must handle a
// failed lookup.
std::vector<ADTYPE> WithRegistered(const std::vector<ADTYPE>& list, const AdTable& table) {
  std::vector<ADTYPE> out = list;
  for (const auto& entry : table.entries())
    if (std::find(out.begin(), out.end(), entry.first) == out.end()) out.push_back(entry.first);
  return out;
}

// Each key leaves at least its comma, so an empty text means no key was added.
void AppendName(std::string& list, ADTYPE key) {
  list += ToString(key) + ",";
}

}  // namespace Z_SDK::AdChoiceLists
