/*
 * Defines the store's static state, builds its single instance on demand and runs the start-up
 * load. Init calls the loaders in a fixed order and marks the store ready only after the last one.
 * The settings half keeps one text dictionary in memory: getters look values up there, while
 * SaveSetting changes it and writes the whole record back to the file. A null dictionary means
 * that the record has not been loaded, which is different from an empty one.
 */
#include "game/state/game_data_manager.h"

#include "engine/debug.h"
#include "game/state/file_manager.h"
#include "game/state/save_dictionary.h"

std::unique_ptr<GameDataManager> GameDataManager::m_Instance;
std::unique_ptr<TextDictionary> GameDataManager::m_SettingDic;
std::map<std::string, std::shared_ptr<ChatIdData>> GameDataManager::m_ChatParagraphDic;
std::map<std::string, std::string> GameDataManager::m_ChatManDic;
TextDictionary GameDataManager::m_ChatDataDic;
TextDictionary GameDataManager::m_ChatDataDic1;
TextDictionary GameDataManager::m_MissionDataDic;
TextDictionary GameDataManager::m_GuideDic;
TextDictionary GameDataManager::m_GuideDic2;
std::map<std::string, std::shared_ptr<GuessDataInfo>> GameDataManager::mGuessDataDic;
std::map<std::string, std::shared_ptr<CloseCaseInfo>> GameDataManager::mCloseCaseDataDic;
std::shared_ptr<TipData> GameDataManager::tipData = std::make_shared<TipData>();
std::shared_ptr<GameTips> GameDataManager::gameTips = std::make_shared<GameTips>();
std::shared_ptr<Config_InterstitialAd> GameDataManager::InterstitialAdCfg =
    std::make_shared<Config_InterstitialAd>();
std::shared_ptr<GuessReasonMapData> GameDataManager::missonGRMapData;
std::shared_ptr<ReasonMapDatas> GameDataManager::reasonMapDatas =
    std::make_shared<ReasonMapDatas>();
std::shared_ptr<CaseBackData> GameDataManager::caseBackData = std::make_shared<CaseBackData>();
TextDictionary GameDataManager::m_SettingDic2;
std::string GameDataManager::oldSetingJson;
bool GameDataManager::TalkingData = true;
bool GameDataManager::ServerBackInfo = false;
bool GameDataManager::IsShowAd = true;
int64_t GameDataManager::ServerTime = 0;
std::string GameDataManager::m_MissionDataFileName;
bool GameDataManager::IsGameDataInit = false;
bool GameDataManager::IsDebugTest = false;
int GameDataManager::resumeHpTime = 300;
int GameDataManager::maxHp = 80;
int GameDataManager::AdMaxCount = 200000;
int GameDataManager::AdMaxCount1 = 100000;

// The countdown starts at the value resumeHpTime has when the instance is made, 300 unless it was
// changed before.
GameDataManager::GameDataManager() : mOverTime(resumeHpTime) {}

GameDataManager& GameDataManager::Instance() {
  if (!m_Instance) {
    // The pointer is set before SelfInit runs, so a call to Instance() from inside SelfInit would
    // get this object and not start a second construction.
    m_Instance.reset(new GameDataManager());
    m_Instance->SelfInit();
  }
  return *m_Instance;
}

namespace {

// A broken table must not stop the game: it reads as an empty table (no
// repairs, prices at the unlock window's default).
template <class T>
std::shared_ptr<T> CreateOrEmpty(const char* name, std::shared_ptr<T> (*create)()) {
  // Only exceptions become an empty table here; a pointer returned by create() is passed on as it
  // is.
  try {
    return create();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(name) + "-配置损坏！" + e.what());
    return std::make_shared<T>();
  }
}

}  // namespace

void GameDataManager::SelfInit() {
  // The leading :: is needed because the class has an accessor named FixGameDataConfig, which
  // hides the type of that name inside its members.
  m_FixGameData = CreateOrEmpty<::FixGameDataConfig>("FixData", &::FixGameDataConfig::Create);
  m_FixRoleData = CreateOrEmpty<::FixRoleConfig>("FixRole", &::FixRoleConfig::Create);
  m_TicketDataConfig = CreateOrEmpty<TicketDataConfig>("TicketConfig", &TicketDataConfig::Create);
}

void GameDataManager::Init() {
  try {
    // Configuration comes first and also makes the instance, whose members it fills. If a step
    // throws, the later ones do not run and IsGameDataInit is not set; tables already loaded stay
    // in place.
    LoadConfiguration();
    InitSettingData();
    LoadChatParagraphs();
    LoadCluesAndReasons();
    LoadGlobalFlags();
    LoadHints();
    auto cfg = Config_InterstitialAd::Create("InterstitialAdConfig");
    InterstitialAdCfg = cfg ? cfg : std::make_shared<Config_InterstitialAd>();
    IsGameDataInit = true;
  } catch (const std::exception& e) {
    // A content error (a repeated id) ends the load here.
    engine::Debug::LogException(e);
  }
}

void GameDataManager::InitSettingData() {
  // The record is built in a local and moved into m_SettingDic at the end, so the store switches
  // from "not loaded" to "loaded" in one step. A damaged or missing file still ends as a loaded,
  // empty record.
  auto dic = std::make_unique<TextDictionary>();
  bool damaged = false;
  std::string text = FileManager::ReadFile("Setting", &damaged);
  if (damaged) engine::Debug::LogError("设置存档损坏！the file cannot be deciphered");
  if (!text.empty()) {
    try {
      *dic = SaveDictionaryFromJson(text);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("设置存档损坏！") + e.what());
      // The unreadable file is set aside first, because the next SaveSetting writes a new
      // "Setting".
      FileManager::KeepDamaged("Setting");
      dic->Clear();
    }
  }
  m_SettingDic = std::move(dic);
}

bool GameDataManager::GetSetttingData(const std::string& Key, bool DefaultValue) {
  if (!m_SettingDic) return DefaultValue;
  const std::string* v = m_SettingDic->Find(Key);
  // The default counts only when the key is absent. With a default of true, a stored "" or "0"
  // still reads as false.
  return v ? *v == "1" : DefaultValue;
}

std::string GameDataManager::GetSetttingData(const std::string& Key,
                                             const std::string& DefaultValue) {
  if (!m_SettingDic) return DefaultValue;
  const std::string* v = m_SettingDic->Find(Key);
  return v ? *v : DefaultValue;
}

void GameDataManager::SaveSetting(const std::string& Key, const std::string& Value) {
  // Before the start-up load the record is only loaded: a change made on a
  // record that was never read could replace the player's settings.
  if (!m_SettingDic) {
    // The value passed in is dropped, but the record is now loaded, so the next SaveSetting call
    // is stored.
    InitSettingData();
    engine::Debug::LogWarning("SaveSetting(" + Key +
                              ") before the settings are loaded: not stored");
    return;
  }
  // In a replay a key containing "Finish" is also noted as "1" in the operation values; the
  // setting itself is written as usual below.
  if (m_Instance && m_Instance->isCaseBackGame && Key.find("Finish") != std::string::npos)
    SaveOperationData(Key, "1");
  m_SettingDic->Set(Key, Value);
  WriteSetting();
}

void GameDataManager::ClearSetting() {
  if (!m_SettingDic) return;
  // Puts a fresh empty record in place and saves it, so the getters fall back to their defaults,
  // also after a restart.
  m_SettingDic = std::make_unique<TextDictionary>();
  WriteSetting();
}

void GameDataManager::WriteSetting() {
  // A record the writer refuses (logged there) must not replace the file.
  std::string text = SaveDictionaryToJson(*m_SettingDic);
  if (!text.empty()) FileManager::WriteFile("Setting", text);
}

void GameDataManager::ResetForTests() {
  m_Instance.reset();
  // Null, not an empty dictionary: the next test starts in the "not loaded" state, where
  // SaveSetting does not store.
  m_SettingDic.reset();
  m_ChatParagraphDic.clear();
  m_ChatManDic.clear();
  m_ChatDataDic.Clear();
  m_ChatDataDic1.Clear();
  m_MissionDataDic.Clear();
  m_GuideDic.Clear();
  m_GuideDic2.Clear();
  mGuessDataDic.clear();
  mCloseCaseDataDic.clear();
  tipData = std::make_shared<TipData>();
  gameTips = std::make_shared<GameTips>();
  InterstitialAdCfg = std::make_shared<Config_InterstitialAd>();
  missonGRMapData.reset();
  reasonMapDatas = std::make_shared<ReasonMapDatas>();
  caseBackData = std::make_shared<CaseBackData>();
  ServerBackInfo = false;
  IsShowAd = true;
  ServerTime = 0;
  m_MissionDataFileName.clear();
  IsGameDataInit = false;
  IsDebugTest = false;
  resumeHpTime = 300;
  maxHp = 80;
  AdMaxCount = 200000;
  AdMaxCount1 = 100000;
  m_GuideDamaged = false;
  m_Guide2Damaged = false;
  ResetProgressForTests();
}
