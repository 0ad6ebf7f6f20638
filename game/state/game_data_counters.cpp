// The counter and flag properties over the "Setting" record.
#include <charconv>
#include <limits>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "game/state/game_data_manager.h"
#include "game/state/setting_keys.h"
#include "game/state/state_notifications.h"

namespace {

// Stands in for the stored count while the matching buy-all flag is "1". HP and TipNum return it
// without writing it to the record.
constexpr int kUnlimited = 9999999;

template <class T>
bool ParseDecimal(const std::string& text, T& out) {
  // The whole text must be one decimal number that fits T. "+15" gives 15, while "", "+", " 5" and
  // "12x" fail. "3000000000" fails for a 32-bit int but is accepted for int64_t.
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && p == end && begin != end;
}

void StoreFlag(const std::string& key, bool value) {
  // False is stored as an empty text, not by removing the key. The bool reader accepts only "1" as
  // true, and a key that is present overrides the caller's default.
  GameDataManager::SaveSetting(key, value ? "1" : "");
}

}  // namespace

int GameDataManager::ReadInt(const std::string& key, int fallback) {
  // A missing record or key gives the fallback silently, since nothing has been saved yet. A value
  // that is present but does not parse, an empty one included, gives the same fallback with an
  // error line.
  const std::string* v = m_SettingDic ? m_SettingDic->Find(key) : nullptr;
  if (!v) return fallback;
  int n = 0;
  if (ParseDecimal(*v, n)) return n;
  engine::Debug::LogError("setting " + key + " holds no number: \"" + *v + "\"");
  return fallback;
}

int GameDataManager::HP() {
  return GetSetttingData(SettingKeys::BuyAllHP, false) ? kUnlimited : ReadInt(SettingKeys::HP, 0);
}

void GameDataManager::set_HP(int value) {
  // With the buy-all flag set the new value is ignored and the stored count stays untouched; only
  // the notification goes out.
  if (!GetSetttingData(SettingKeys::BuyAllHP, false)) {
    if (value < 0) {
      SaveSetting(SettingKeys::HP, "0");
    } else {
      engine::Debug::Log("原始体力:" + std::to_string(HP()) +
                         " <----->修改体力为:" + std::to_string(value));
      SaveSetting(SettingKeys::HP, std::to_string(value));
    }
    // The clock gets the same clamped number that was stored: a call with -5 saves "0" and passes
    // 0, a call with 30 saves "30" and passes 30.
    UpdateHpClock(value < 0 ? 0 : value);
  }
  PostStateNotification(NotificationName::RefreshHP);
}

int GameDataManager::Gold() {
  return ReadInt(SettingKeys::Gold, 0);
}

void GameDataManager::set_Gold(int value) {
  // Spending more than is held ends at zero: 50 minus 80 arrives as -30 and is stored as "0".
  SaveSetting(SettingKeys::Gold, std::to_string(value < 0 ? 0 : value));
  PostStateNotification(NotificationName::RefreshGlod);
}

int GameDataManager::TipNum() {
  return GetSetttingData(SettingKeys::BuyAllTip, false) ? kUnlimited
                                                        : ReadInt(SettingKeys::TipNum, 0);
}

void GameDataManager::set_TipNum(int value) {
  // As with HP, a buy-all flag freezes the stored count, yet listeners are still told to refresh.
  if (!GetSetttingData(SettingKeys::BuyAllTip, false))
    SaveSetting(SettingKeys::TipNum, std::to_string(value < 0 ? 0 : value));
  PostStateNotification(NotificationName::RefreshTipNum);
}

int GameDataManager::Tickets() {
  return ReadInt(SettingKeys::TicketsNum, 0);
}

void GameDataManager::set_Tickets(int value) {
  SaveSetting(SettingKeys::TicketsNum, std::to_string(value < 0 ? 0 : value));
  PostStateNotification(NotificationName::RefreshTicketNum);
}

int GameDataManager::MaxAnalyzeQueue() {
  // 2 applies until a value is saved; SaveInstallDefaults replaces it with the row's value.
  return ReadInt(SettingKeys::MaxAnalyzeQueue, 2);
}
void GameDataManager::set_MaxAnalyzeQueue(int value) {
  SaveSetting(SettingKeys::MaxAnalyzeQueue, std::to_string(value));
}
int GameDataManager::Language() {
  // -1 tells the caller that no language has been stored, or that the stored text is no number.
  return ReadInt(SettingKeys::Language, -1);
}
void GameDataManager::set_Language(int value) {
  SaveSetting(SettingKeys::Language, std::to_string(value));
}
int GameDataManager::TTAdLockCount() {
  return ReadInt(SettingKeys::TTAdLockCount, 0);
}
void GameDataManager::set_TTAdLockCount(int value) {
  SaveSetting(SettingKeys::TTAdLockCount, std::to_string(value));
}

bool GameDataManager::IsNarrativeOk() {
  return GetSetttingData(SettingKeys::NarrativeOk, false);
}
void GameDataManager::set_IsNarrativeOk(bool value) {
  StoreFlag(SettingKeys::NarrativeOk, value);
}
bool GameDataManager::IsBuyAd() {
  return GetSetttingData(SettingKeys::BuyAd, false);
}
void GameDataManager::set_IsBuyAd(bool value) {
  StoreFlag(SettingKeys::BuyAd, value);
}
bool GameDataManager::IsBuyAnalyzeGrid() {
  return GetSetttingData(SettingKeys::BuyAnalyzeGrid, false);
}
void GameDataManager::set_IsBuyAnalyzeGrid(bool value) {
  StoreFlag(SettingKeys::BuyAnalyzeGrid, value);
}
bool GameDataManager::IsAppraise() {
  return GetSetttingData(SettingKeys::Appraise, false);
}
void GameDataManager::set_IsAppraise(bool value) {
  StoreFlag(SettingKeys::Appraise, value);
}
bool GameDataManager::IsOpenSound() {
  return GetSetttingData(SettingKeys::OpenSound, false);
}
void GameDataManager::set_IsOpenSound(bool value) {
  StoreFlag(SettingKeys::OpenSound, value);
}

bool GameDataManager::IsCloseCaseOK_1() {
  // During a case replay the answer comes from the operation values, so the flag of the normal
  // game stays as it was. m_Instance is tested directly because Instance() would create the store
  // as a side effect.
  if (m_Instance && m_Instance->isCaseBackGame) return GetOperationData("IsCloseCaseOK_1_Back");
  return GetSetttingData(SettingKeys::IsCloseCaseOK_1, false);
}

void GameDataManager::set_IsCloseCaseOK_1(bool value) {
  if (m_Instance && m_Instance->isCaseBackGame) {
    SaveOperationData("IsCloseCaseOK_1_Back", "1");
    return;
  }
  StoreFlag(SettingKeys::IsCloseCaseOK_1, value);
}

int GameDataManager::LastMission() {
  if (m_Instance && m_Instance->isCaseBackGame) return m_Instance->caseBackMision;
  return ReadInt(SettingKeys::LastMission, 0);
}

void GameDataManager::set_LastMission(int value) {
  if (m_Instance && m_Instance->isCaseBackGame) {
    // A replay's mission number lives only in this field. The saved LastMission keeps the normal
    // game's value for when the replay ends.
    m_Instance->caseBackMision = value;
    return;
  }
  SaveSetting(SettingKeys::LastMission, std::to_string(value));
}

int GameDataManager::SignDay() {
  return ReadInt(SettingKeys::SignDay, 0);
}

int64_t GameDataManager::LastSignTime() {
  // Read as 64-bit: a 32-bit read would fail on times after 2038.
  std::string v = GetSetttingData(SettingKeys::LastSignTime, "0");
  // An absent key reads as "0" and so parses to 0 without an error line; only a stored text that
  // is no number is logged.
  int64_t n = 0;
  if (ParseDecimal(v, n)) return n;
  engine::Debug::LogError("setting LastSignTime holds no number: \"" + v + "\"");
  return 0;
}

bool GameDataManager::IsMissionUnLock(MissionName mission) {
  // The first three missions need no saved flag; the others are locked until their unlock key
  // holds "1".
  if (mission == MissionName::Mission1 || mission == MissionName::Mission2 ||
      mission == MissionName::Mission3)
    return true;
  return GetSetttingData(SettingKeys::MissionUnlock(mission), false);
}

bool GameDataManager::IsNowMission(MissionName mission) {
  // LastMission follows the replay, so during one this compares with the replayed mission.
  return static_cast<int>(mission) == LastMission();
}

bool GameDataManager::IsNowMission5() {
  return IsNowMission(MissionName::Mission5);
}

void GameDataManager::SaveInstallDefaults(const DefaultValue& row, int64_t nowTime) {
  // Once the flag is "1" a later call changes nothing, so counters the player has spent are not
  // refilled. The \"Setting\" record must be loaded first, because SaveSetting does not store a
  // change made before that.
  if (GetSetttingData(SettingKeys::SaveInstallTime, false)) return;
  set_MaxAnalyzeQueue(row.m_MaxAnalyzeQueue);
  SaveSetting(SettingKeys::InstallTime, std::to_string(nowTime));
  SaveSetting(SettingKeys::SaveInstallTime, "1");
  set_HP(row.m_HP);
  set_Gold(row.m_Gold);
  set_TipNum(row.m_TipNum);
  set_IsOpenSound(row.m_IsOpenSound);
  IsShowAd = true;
}

int64_t GameDataManager::GetPrefTime(const std::string& key) {
  // These times live in the preference store, outside the "Setting" record, so ClearSetting does
  // not touch them.
  std::string v = engine::PlayerPrefs::GetString(key, "0");
  int64_t n = 0;
  if (ParseDecimal(v, n)) return n;
  engine::Debug::LogError("preference " + key + " holds no number: \"" + v + "\"");
  return 0;
}

void GameDataManager::SetPrefTime(const std::string& key, int64_t value) {
  engine::PlayerPrefs::SetString(key, std::to_string(value));
}
