#pragma once
// Every sound of the game; a member's text is the clip's name in the bundle
// "sounds". The "zhentanshi" clips are the detective room's five tracks.
#include <optional>
#include <string>
#include <string_view>

enum class SoundName {
  none = 0,
  start_s = 1,
  dierole_s = 2,
  closecase_s = 3,
  closecasesuc_s = 4,
  M1M2Narrative = 5,
  M3Narrative_s = 6,
  M3DownLow = 7,
  M3UpLou = 8,
  talkabout = 9,
  escape = 10,
  comedy = 11,
  Home_s = 12,
  zhentanshi1 = 13,
  zhentanshi2 = 14,
  zhentanshi3 = 15,
  zhentanshi4 = 16,
  zhentanshi5 = 17,
  mobilephone_e = 18,
  telephone_e = 19,
  clickdoor_e = 20,
  showguessSuc_e = 21,
  showguessFail_e = 22,
  closecasefail_e = 23,
  getGuess_e = 24,
  unLock_e = 25,
  validatfail_e = 26,
  GuessSuc_e = 27,
  casefiling_e = 28,
  shake_e = 29,
  stamp_e = 30,
  kickDoor = 31,
  openDoor_e = 32,
  alreadyGet_e = 33,
  needAsk_e = 34,
  stopcar_e = 35,
  validationimg_e = 36,
  showguess_e = 37,
  button = 38,
  pickup = 39,
  gunShot = 40,
  jingdi = 41,
};

inline constexpr int kSoundNameCount = 42;

// The member's text; a value outside the enumeration gives its digits.
std::string SoundNameText(SoundName name);
std::optional<SoundName> SoundNameFromText(std::string_view text);
