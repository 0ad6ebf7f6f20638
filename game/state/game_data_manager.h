#pragma once
// The game's one state store: counters, options, unlock and once-only flags
// (the "Setting" record, saved whole after every change), the configuration
// tables it loads at start, and the current mission's slot.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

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

class GameDataManager {
 public:
  static GameDataManager& Instance();
  // The start-up load, once per run after the bundles are loaded.
  static void Init();
  // Step 2 of Init: reads the "Setting" record.
  static void InitSettingData();

  std::shared_ptr<TicketDataConfig> TicketConfig() const { return m_TicketDataConfig; }
  std::shared_ptr<::FixGameDataConfig> FixGameDataConfig() const { return m_FixGameData; }
  std::shared_ptr<FixRoleConfig> FixRoleConf() const { return m_FixRoleData; }

  // The "Setting" record.
  static bool GetSetttingData(const std::string& Key, bool DefaultValue);
  static std::string GetSetttingData(const std::string& Key, const std::string& DefaultValue);
  static std::string GetSetttingData(const std::string& Key, const char* DefaultValue) {
    return GetSetttingData(Key, std::string(DefaultValue));
  }
  static void SaveSetting(const std::string& Key, const std::string& Value);
  static void ClearSetting();
  static bool IsSettingLoaded() { return m_SettingDic != nullptr; }
  static const TextDictionary* SettingRecord() { return m_SettingDic.get(); }

  // Counters and options.
  static int HP();
  static void set_HP(int value);
  static int Gold();
  static void set_Gold(int value);
  static int TipNum();
  static void set_TipNum(int value);
  static int Tickets();
  static void set_Tickets(int value);
  static int MaxAnalyzeQueue();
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
  static bool IsCloseCaseOK_1();
  static void set_IsCloseCaseOK_1(bool value);
  static int LastMission();
  static void set_LastMission(int value);
  static int SignDay();
  static int64_t LastSignTime();

  static bool IsMissionUnLock(MissionName mission);
  static bool IsNowMission(MissionName mission);
  static bool IsNowMission5();

  // Bought hints (the record saved in "GameTips").
  static bool IsTipUnLock(int ID);
  static void AddUnLockTip(int ID);
  static void ClearGameTipData();

  // First-install defaults with the channel's row, when not yet applied.
  static void SaveInstallDefaults(const DefaultValue& row, int64_t nowTime);

  // Preference-store keys (signed 64-bit decimal texts, default 0).
  static int64_t GetPrefTime(const std::string& key);
  static void SetPrefTime(const std::string& key, int64_t value);
  static constexpr const char* kHPOverTime = "HPOverTime";
  static constexpr const char* kOutGameTime = "OutGameTime";
  static constexpr const char* kFOverTime = "FOverTime";

  // The current mission's operation values.
  static bool GetOperationData(const std::string& Key);
  static std::string GetData(const std::string& Key, const std::string& DefaultValue);
  static void SaveOperationData(const std::string& Key, const std::string& value);

  // Tables and indexes (static members of the store).
  static std::map<std::string, std::shared_ptr<ChatIdData>> m_ChatParagraphDic;
  static std::map<std::string, std::string> m_ChatManDic;
  static TextDictionary m_ChatDataDic;
  static TextDictionary m_ChatDataDic1;
  static TextDictionary m_MissionDataDic;
  static TextDictionary m_GuideDic;
  static TextDictionary m_GuideDic2;
  static std::map<std::string, std::shared_ptr<GuessDataInfo>> mGuessDataDic;
  static std::map<std::string, std::shared_ptr<CloseCaseInfo>> mCloseCaseDataDic;
  static std::shared_ptr<TipData> tipData;
  static std::shared_ptr<GameTips> gameTips;
  static std::shared_ptr<Config_InterstitialAd> InterstitialAdCfg;
  static std::shared_ptr<GuessReasonMapData> missonGRMapData;
  static std::shared_ptr<ReasonMapDatas> reasonMapDatas;
  static std::shared_ptr<CaseBackData> caseBackData;
  static bool ServerBackInfo;
  static bool IsShowAd;
  static int64_t ServerTime;
  static std::string m_MissionDataFileName;
  static bool IsGameDataInit;
  static bool IsDebugTest;
  static int resumeHpTime;
  static int maxHp;
  static int AdMaxCount;
  static int AdMaxCount1;

  // Called after HP stores a value; the stamina clock sets it.
  static std::function<void()> OnHpStored;

  // Read and written by nothing; kept with the record's other fields.
  static TextDictionary m_SettingDic2;
  static std::string oldSetingJson;
  static bool TalkingData;

  // Members of the single instance.
  std::shared_ptr<::FixGameDataConfig> m_FixGameData;
  std::shared_ptr<::FixRoleConfig> m_FixRoleData;
  std::shared_ptr<TicketDataConfig> m_TicketDataConfig;
  std::shared_ptr<CluesData> clues = std::make_shared<CluesData>();
  std::shared_ptr<CluesData> nowMissinClues;
  std::shared_ptr<ReasonsData> reasons = std::make_shared<ReasonsData>();
  std::shared_ptr<ReasonsData> nowMissinReasons;
  std::shared_ptr<RoleDatas> roleData = std::make_shared<RoleDatas>();
  std::shared_ptr<RoleDatas> missionRole;
  std::shared_ptr<JsonGuessData> missionGuessData;
  std::shared_ptr<NormalShowRole> normalShowRole = std::make_shared<NormalShowRole>();
  float attackTimer = 0;
  float attackTime = 1;
  int64_t mOverTime = 0;
  bool IsRole2Main = false;
  bool guideing = false;
  bool isCaseBackGame = false;
  int caseBackMision = 0;

  // For tests: forgets the instance and every static member.
  static void ResetForTests();

 private:
  GameDataManager();
  void SelfInit();

  static void LoadConfiguration();
  static void LoadChatParagraphs();
  static void LoadCluesAndReasons();
  static void LoadGlobalFlags();
  static void LoadHints();
  static void WriteSetting();
  static int ReadInt(const std::string& key, int fallback);

  static std::unique_ptr<GameDataManager> m_Instance;
  static std::unique_ptr<TextDictionary> m_SettingDic;
};
