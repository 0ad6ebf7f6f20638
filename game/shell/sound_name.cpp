/*
 * Converts sound members to clip names and back through one table indexed by the member's value,
 * so both directions agree.
 */
#include "game/shell/sound_name.h"

#include <array>

namespace {
// Entry i must be the text of the member whose value is i: comedy is 11 and sits at index 11. An
// entry out of place would pair members with other clips' names.
constexpr std::array<const char*, kSoundNameCount> kNames = {
    "none",          "start_s",         "dierole_s",       "closecase_s",     "closecasesuc_s",
    "M1M2Narrative", "M3Narrative_s",   "M3DownLow",       "M3UpLou",         "talkabout",
    "escape",        "comedy",          "Home_s",          "zhentanshi1",     "zhentanshi2",
    "zhentanshi3",   "zhentanshi4",     "zhentanshi5",     "mobilephone_e",   "telephone_e",
    "clickdoor_e",   "showguessSuc_e",  "showguessFail_e", "closecasefail_e", "getGuess_e",
    "unLock_e",      "validatfail_e",   "GuessSuc_e",      "casefiling_e",    "shake_e",
    "stamp_e",       "kickDoor",        "openDoor_e",      "alreadyGet_e",    "needAsk_e",
    "stopcar_e",     "validationimg_e", "showguess_e",     "button",          "pickup",
    "gunShot",       "jingdi"};
}  // namespace

std::string SoundNameText(SoundName name) {
  int v = static_cast<int>(name);
  if (v < 0 || v >= kSoundNameCount) return std::to_string(v);
  return kNames[v];
}

// The match is exact and case-sensitive. Digits that SoundNameText made for an outside value, such
// as "42", give nullopt.
std::optional<SoundName> SoundNameFromText(std::string_view text) {
  for (int i = 0; i < kSoundNameCount; ++i)
    if (text == kNames[i]) return static_cast<SoundName>(i);
  return std::nullopt;
}
