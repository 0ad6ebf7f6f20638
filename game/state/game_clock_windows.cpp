// The video windows, the seven-day sign-in and the stamina clock's
// preference keys.
#include <charconv>

#include "engine/debug.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"

namespace {

// The whole text has to be a number: "12a" is logged and read as 0, although its first digits
// parse. A missing key takes the default "0" and logs nothing.
int64_t SettingTime(const char* key) {
  std::string v = GameDataManager::GetSetttingData(key, "0");
  int64_t n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec == std::errc() && p == v.data() + v.size() && !v.empty()) return n;
  engine::Debug::LogError(std::string("setting ") + key + " holds no number: \"" + v + "\"");
  return 0;
}

}  // namespace

int64_t GameDataManager::HPOverTime() {
  return GetPrefTime(kHPOverTime);
}
void GameDataManager::set_HPOverTime(int64_t value) {
  SetPrefTime(kHPOverTime, value);
}
int64_t GameDataManager::OutGameTime() {
  return GetPrefTime(kOutGameTime);
}
void GameDataManager::set_OutGameTime(int64_t value) {
  SetPrefTime(kOutGameTime, value);
}
int64_t GameDataManager::FOverTime() {
  return GetPrefTime(kFOverTime);
}
void GameDataManager::set_FOverTime(int64_t value) {
  SetPrefTime(kFOverTime, value);
}

int GameDataManager::AdCount() {
  return ReadInt("AdCount", 0);
}

void GameDataManager::set_AdCount(int value) {
  // Reaching the limit restarts the window. Set at 1000, it ends at 4599, and since FunUpdate
  // waits for a later time, the count is cleared from 4600 on, a full hour afterwards.
  if (value >= AdMaxCount) set_AdRefenshTime(GameClockNow() + 3599);
  SaveSetting("AdCount", std::to_string(value));
}

int GameDataManager::AdCount2() {
  return ReadInt("AdCount2", 0);
}

void GameDataManager::set_AdCount2(int value) {
  // The second counter works alike with its own limit and a window of six hours.
  if (value >= AdMaxCount1) set_AdRefenshTime2(GameClockNow() + 21600);
  SaveSetting("AdCount2", std::to_string(value));
}

int64_t GameDataManager::AdRefenshTime() {
  return SettingTime("AdRefenshTime");
}
void GameDataManager::set_AdRefenshTime(int64_t value) {
  SaveSetting("AdRefenshTime", std::to_string(value));
}
int64_t GameDataManager::AdRefenshTime2() {
  return SettingTime("AdRefenshTime2");
}
void GameDataManager::set_AdRefenshTime2(int64_t value) {
  SaveSetting("AdRefenshTime2", std::to_string(value));
}

void GameDataManager::set_SignDay(int value) {
  SaveSetting("SignDay", std::to_string(value));
}

// Does not check whether a sign-in is due; each call moves the day on by one, so callers ask
// IsSignToday first.
void GameDataManager::UpdateLastSignTime() {
  set_SignDay(SignDay() + 1);
  SaveSetting("LastSignTime", std::to_string(GameClockNow()));
}

int64_t GameDataManager::RemainSignTime() {
  // Counts 24 hours from the last sign-in, not to midnight: signed at 100000 and asked at 150000,
  // 36400 seconds remain.
  int64_t left = LastSignTime() + 86400 - GameClockNow();
  return left < 0 ? 0 : left;
}

// True when a new sign-in may be made, not when one was made today. From stored day 7 on it stays
// false.
bool GameDataManager::IsSignToday() {
  if (SignDay() > 6) return false;
  return GameClockNow() - LastSignTime() > 86400;
}
