/*
 * Holds the game's state behind one class, most of it in static members, with a lazily made
 * instance for the mission data and the tables read through it. Init must run before the counters
 * are changed, since a setting saved earlier is not stored. The counter and flag accessors all go
 * through the text record "Setting", and several setters also post a notification. While
 * isCaseBackGame is set, some accessors read and write replay values so that the normal progress
 * is left alone.
 */
#pragma once
// The game's one state store: counters, options, unlock and once-only flags
// (the "Setting" record, saved whole after every change), the configuration
// tables it loads at start, and the current mission's slot.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state/case_back_data.h"
#include "game/state/chat_ids.h"
#include "game/state/close_case_data.h"
#include "game/state/clues_data.h"
#include "game/state/config_interstitial_ad.h"
#include "game/state/default_value.h"
#include "game/state/fix_data_config.h"
#include "game/state/guess_data.h"
#include "game/state/guess_reason_map_data.h"
#include "game/state/mission_name.h"
#include "game/state/normal_show_role.h"
#include "game/state/reason_map_datas.h"
#include "game/state/reasons_data.h"
#include "game/state/role_datas.h"
#include "game/state/text_dictionary.h"
#include "game/state/ticket_data_config.h"
#include "game/state/tip_data.h"

// Static members survive the instance, which is why ResetForTests has to clear them one by one.
// There is no locking in the accessors, so calls have to come from one thread or be ordered by the
// caller.
class GameDataManager {
 public:
  // Makes the store on the first call, which reads the repair and ticket tables. The reference
  // stays valid until ResetForTests drops the instance.
  static GameDataManager& Instance();
  // The instance when it has been made, else nullptr (never makes one).
  static GameDataManager* InstanceIfMade() { return m_Instance.get(); }
  // The start-up load, once per run after the bundles are loaded.
  static void Init();
  // Step 2 of Init: reads the "Setting" record.
  static void InitSettingData();

  std::shared_ptr<TicketDataConfig> TicketConfig() const { return m_TicketDataConfig; }
  // Shares its name with the type it returns, so code inside the class has to write
  // ::FixGameDataConfig for the type.
  std::shared_ptr<::FixGameDataConfig> FixGameDataConfig() const { return m_FixGameData; }
  std::shared_ptr<FixRoleConfig> FixRoleConf() const { return m_FixRoleData; }

  // The "Setting" record.
  static bool GetSetttingData(const std::string& Key, bool DefaultValue);
  // Returns the stored text unchanged, an empty one included; the default is used only when the
  // key or the whole record is absent.
  static std::string GetSetttingData(const std::string& Key, const std::string& DefaultValue);
  // Without this overload a string literal as default would pick the bool version, because a
  // pointer converts to bool by a built-in conversion that is preferred over building a
  // std::string.
  static std::string GetSetttingData(const std::string& Key, const char* DefaultValue) {
    return GetSetttingData(Key, std::string(DefaultValue));
  }
  // Sets one key and rewrites the whole file, so a series of calls costs one write each.
  static void SaveSetting(const std::string& Key, const std::string& Value);
  // Does nothing before the record is loaded, so an early call leaves the file alone.
  static void ClearSetting();
  // True also for an empty record, for example after a first start without a file.
  static bool IsSettingLoaded() { return m_SettingDic != nullptr; }
  // Null before the load. ClearSetting and InitSettingData replace the dictionary object, so a
  // pointer kept across either call dangles.
  static const TextDictionary* SettingRecord() { return m_SettingDic.get(); }

  // Counters and options.
  static int HP();
  // Negative values are stored as 0 and there is no upper limit here, so maxHp is not applied by
  // this setter.
  static void set_HP(int value);
  static int Gold();
  static void set_Gold(int value);
  // Reads 9999999 while the buy-all flag for hints is set. Code that subtracts from it and sets
  // the result is harmless to the stored count, because the setter ignores the value then.
  static int TipNum();
  static void set_TipNum(int value);
  static int Tickets();
  static void set_Tickets(int value);
  static int MaxAnalyzeQueue();
  // Stores the number as given, without the clamp at zero that the gold, hint and ticket setters
  // apply.
  static void set_MaxAnalyzeQueue(int value);
  static int Language();
  static void set_Language(int value);
  static int TTAdLockCount();
  static void set_TTAdLockCount(int value);
  static bool IsNarrativeOk();
  static void set_IsNarrativeOk(bool value);
  static bool IsBuyAd();
  static void set_IsBuyAd(bool value);
  static bool IsBuyAnalyzeGrid();
  static void set_IsBuyAnalyzeGrid(bool value);
  static bool IsAppraise();
  static void set_IsAppraise(bool value);
  static bool IsOpenSound();
  static void set_IsOpenSound(bool value);
  // Has separate values for the normal game and for a replay, chosen by isCaseBackGame at the
  // moment of the call.
  static bool IsCloseCaseOK_1();
  static void set_IsCloseCaseOK_1(bool value);
  static int LastMission();
  // Saved to the "Setting" record in the normal game, kept only in caseBackMision during a replay.
  static void set_LastMission(int value);
  static int SignDay();
  // 64 bits wide, because seconds since 1970 outgrow a signed 32-bit integer in 2038.
  static int64_t LastSignTime();

  static bool IsMissionUnLock(MissionName mission);
  static bool IsNowMission(MissionName mission);
  static bool IsNowMission5();

  // Bought hints (the record saved in "GameTips").
  static bool IsTipUnLock(int ID);
  // Writes the file after each added hint and creates the record first if there is none.
  static void AddUnLockTip(int ID);
  // Empties the record in memory only. The "GameTips" file stays until the next AddUnLockTip
  // overwrites it, and LoadHints would bring its content back.
  static void ClearGameTipData();

  // First-install defaults with the channel's row, when not yet applied.
  static void SaveInstallDefaults(const DefaultValue& row, int64_t nowTime);

  // Preference-store keys (signed 64-bit decimal texts, default 0).
  static int64_t GetPrefTime(const std::string& key);
  // Writes through PlayerPrefs as decimal text, which keeps the full 64 bits; GetPrefTime parses
  // the same form.
  static void SetPrefTime(const std::string& key, int64_t value);
  static constexpr const char* kHPOverTime = "HPOverTime";
  static constexpr const char* kOutGameTime = "OutGameTime";
  static constexpr const char* kFOverTime = "FOverTime";

  // The current mission's operation values.
  static bool GetOperationData(const std::string& Key);
  static std::string GetData(const std::string& Key, const std::string& DefaultValue);
  static void SaveOperationData(const std::string& Key, const std::string& value);

  // ---- Per-mission progress, the tutorial and chat flags, case replay ----
  // Loads the slot of a mission (any value; 11 is the hub's slot).
  static void InitMissinData(int MissionIndex);
  static void SaveData(const std::string& Key, const std::string& Value);
  static void SaveOperationData();
  static void SaveOperationDataOfMemory(const std::string& Key);
  static void SaveArrayData(const std::string& Key, const std::vector<std::string>& Values);
  static void DeleteArrayData(const std::string& Key, const std::vector<std::string>& Values);
  static bool ContainsArrayData(const std::string& Key, const std::vector<std::string>& Values);
  static void ClearMissionDatas(int MissionIndex);

  std::shared_ptr<Clue> GetMissionClue(const std::string& clueID) const;
  std::vector<std::shared_ptr<Clue>> GetMissionClues() const;
  std::shared_ptr<Clue> AddClue(const std::string& clueID, bool save);
  void AddClues(const std::vector<std::string>& Values);
  bool IsCluesAnalyzeOk(const std::string& clueID) const;
  bool IsMissionClueAnalyzeAll() const;
  void ClearMissionClues();
  void SaveMissionClues();

  void AddReason(const std::string& reasonID, bool save);
  std::shared_ptr<Reason> GetMissionReasonByID(const std::string& clueID) const;
  std::shared_ptr<Reason> GetReasonById(const std::string& ID) const;
  std::vector<std::shared_ptr<Reason>> GetMissionReason() const;
  void SaveMissionReason();
  bool HaveReasonMapData() const;
  void AddReasonMapData(const ReasonMapData& data);

  std::shared_ptr<RoleInfo> GetMissionRoleByID(const std::string& roleID) const;
  std::shared_ptr<RoleInfo> AddRole(const std::string& RoleID, bool save);
  std::string GetRoleNameByID(const std::string& RoleID) const;
  std::vector<std::shared_ptr<RoleInfo>> GetMissionRole() const;
  void SaveMissionCharacter();

  std::shared_ptr<GuessDataInfo> GetGuessDataInfo(const std::string& guessId) const;
  std::shared_ptr<GuessDataInfo> GetMissionGuessInfoByID(const std::string& guessId) const;
  std::vector<std::shared_ptr<GuessDataInfo>> GetMissionGuess() const;
  std::shared_ptr<GuessDataInfo> AddGuess(const std::string& guessId, bool save);
  void RemoveMissionGuess(const std::string& guessId);
  void SaveMissionGuessData();

  std::shared_ptr<GuessReasonMapItem> GetMissionGuessMapDataByID(const std::string& guessId) const;
  void NewGuessMap(const std::string& guessId);
  std::shared_ptr<GuessReasonMapItem> AddGuessMap(const std::shared_ptr<GuessReasonMapItem>& item);
  void RemoveMissionGuessMapData(const std::string& guessId);
  void SaveMissionGuessMapData();
  std::vector<std::shared_ptr<GuessReasonMapItem>> GetMissionVerifyMapData() const;
  bool IsMissionGuessVerify(const std::string& ID) const;
  bool IsMissionGuessAllVerify() const;
  bool IsAllGuessOk() const;
  std::shared_ptr<CloseCaseInfo> GetCloseCaseData() const;

  static bool GetGuideData(const std::string& key, bool isCaseBack);
  static bool IsGuideOk();
  static void SaveGuideData(const std::string& key);
  void ClearGuide();
  static bool GetWatchChatData(const std::string& Key);
  static void SaveWatchChatData(const std::string& Key);
  static void ClearSayChatData();

  // ---- Game clocks: stamina, analyses, video windows, sign-in ----
  // The per-frame step while a case is open.
  void Update();
  // Offline stamina catch-up.
  static void InitTimeData();
  static int64_t HPOverTime();
  static void set_HPOverTime(int64_t value);
  static int64_t OutGameTime();
  static void set_OutGameTime(int64_t value);
  static int64_t FOverTime();
  static void set_FOverTime(int64_t value);
  void AddAnalyzeingClue(const std::string& clueID);
  void RemoveAnalyzeingClue(const std::string& clueID);
  int GetAnalyzeingCount() const;
  std::string GetAnalyzeingClueByIndex(int index) const;
  std::shared_ptr<Clue> GetAnalyzeingLeastFinishTime() const;
  static int AdCount();
  static void set_AdCount(int value);
  static int AdCount2();
  static void set_AdCount2(int value);
  static int64_t AdRefenshTime();
  static void set_AdRefenshTime(int64_t value);
  static int64_t AdRefenshTime2();
  static void set_AdRefenshTime2(int64_t value);
  static void set_SignDay(int value);
  static void UpdateLastSignTime();
  static int64_t RemainSignTime();
  static bool IsSignToday();
  static int64_t mfOverTime;

  // Tables and indexes (static members of the store).
  static std::map<std::string, std::shared_ptr<ChatIdData>> m_ChatParagraphDic;
  static std::map<std::string, std::string> m_ChatManDic;
  // Watched chats from "SayChatData". Loaded at start only if the tutorial is done or its flag
  // file is damaged; otherwise it starts empty.
  static TextDictionary m_ChatDataDic;
  // The same for "SayChatData1", which depends on the flags in m_GuideDic2.
  static TextDictionary m_ChatDataDic1;
  static TextDictionary m_MissionDataDic;
  // Flags from "Guide". If "GuideOK" is not "1" at start, the dictionary is cleared and the
  // tutorial begins again.
  static TextDictionary m_GuideDic;
  // Flags from "Guide2", judged separately: an unfinished one removes the progress files of
  // "Mission1_Back" and not those of the normal missions.
  static TextDictionary m_GuideDic2;
  // Keyed by GuessID. The rows are shared pointers, so a change made through one holder is seen by
  // the others.
  static std::map<std::string, std::shared_ptr<GuessDataInfo>> mGuessDataDic;
  static std::map<std::string, std::shared_ptr<CloseCaseInfo>> mCloseCaseDataDic;
  // Hint prices from "TipConsume". Starts as an empty table and falls back to one when the asset
  // is missing or does not parse, so it is not null after the load.
  static std::shared_ptr<TipData> tipData;
  // Bought hints. LoadHints replaces the object, so a copy of the pointer taken before the load
  // would miss the saved hints.
  static std::shared_ptr<GameTips> gameTips;
  static std::shared_ptr<Config_InterstitialAd> InterstitialAdCfg;
  static std::shared_ptr<GuessReasonMapData> missonGRMapData;
  // The player's saved map from "ReasonsMapData", not a configuration table; Init is called on it
  // after each load, also when it is empty.
  static std::shared_ptr<ReasonMapDatas> reasonMapDatas;
  static std::shared_ptr<CaseBackData> caseBackData;
  static bool ServerBackInfo;
  static bool IsShowAd;
  static int64_t ServerTime;
  static std::string m_MissionDataFileName;
  // Set as the last step of Init, so it stays false when a repeated id ended the load early.
  static bool IsGameDataInit;
  static bool IsDebugTest;
  // Copied into mOverTime when the instance is made; changing it later does not alter that first
  // countdown.
  static int resumeHpTime;
  static int maxHp;
  static int AdMaxCount;
  static int AdMaxCount1;

  // Read and written by nothing; kept with the record's other fields.
  static TextDictionary m_SettingDic2;
  static std::string oldSetingJson;
  static bool TalkingData;

  // Members of the single instance.
  std::shared_ptr<::FixGameDataConfig> m_FixGameData;
  std::shared_ptr<::FixRoleConfig> m_FixRoleData;
  // Like the two repair tables, read once by SelfInit when the instance is made, not by Init. A
  // table that throws on reading is replaced with an empty one.
  std::shared_ptr<TicketDataConfig> m_TicketDataConfig;
  // Starts as an empty table so that it can be read before the load; LoadCluesAndReasons then
  // swaps in the mapped one after its Init has run.
  std::shared_ptr<CluesData> clues = std::make_shared<CluesData>();
  // Starts null, unlike the full table above, so code has to check it until a mission has been
  // loaded.
  std::shared_ptr<CluesData> nowMissinClues;
  std::shared_ptr<ReasonsData> reasons = std::make_shared<ReasonsData>();
  std::shared_ptr<ReasonsData> nowMissinReasons;
  // Replaced by LoadConfiguration. The mapped table has had Init called, while the empty
  // substitute for an unreadable RoleData has not.
  std::shared_ptr<RoleDatas> roleData = std::make_shared<RoleDatas>();
  std::shared_ptr<RoleDatas> missionRole;
  std::shared_ptr<JsonGuessData> missionGuessData;
  std::shared_ptr<NormalShowRole> normalShowRole = std::make_shared<NormalShowRole>();
  float attackTimer = 0;
  float attackTime = 1;
  // The 0 here does not take effect: the constructor's initializer gives the field resumeHpTime.
  int64_t mOverTime = 0;
  bool IsRole2Main = false;
  bool guideing = false;
  // Switches LastMission and IsCloseCaseOK_1 to replay values and makes SaveSetting copy "Finish"
  // keys into the operation values. Set it together with caseBackMision, or LastMission answers
  // with the old replay number.
  bool isCaseBackGame = false;
  // Not saved; it starts at 0 again with a new instance.
  int caseBackMision = 0;

  // For tests: forgets the instance and every static member.
  static void ResetForTests();

 private:
  // Private, so that Instance() is the one place that creates the store.
  GameDataManager();
  void SelfInit();

  // May throw on a repeated id, like LoadChatParagraphs; the caller has to catch it, as Init does.
  static void LoadConfiguration();
  static void LoadChatParagraphs();
  static void LoadCluesAndReasons();
  // Can delete files: with an unfinished tutorial it removes the role, clue, guess and reason
  // files of missions 0 to 9.
  static void LoadGlobalFlags();
  static void LoadHints();
  // Dereferences m_SettingDic, so callers must have checked that the record is loaded.
  static void WriteSetting();
  // Parses a setting as a whole decimal int and gives `fallback` for an absent, malformed or too
  // large value.
  static int ReadInt(const std::string& key, int fallback);
  // The stamina clock's part of the HP setter, after "HP" is stored.
  static void UpdateHpClock(int value);
  void FunUpdate();
  static void ResetProgressForTests();

  // Static functions test this pointer instead of calling Instance(), so that reading a counter
  // does not create the store and load its tables.
  static std::unique_ptr<GameDataManager> m_Instance;
  // Null until the record has been read. SaveSetting relies on this difference from an empty
  // record to avoid overwriting a file it has not seen.
  static std::unique_ptr<TextDictionary> m_SettingDic;
  // "Guide" / "Guide2" could not be read at start; cleared once the
  // tutorial is finished again and the file rewritten.
  static bool m_GuideDamaged;
  static bool m_Guide2Damaged;
};
