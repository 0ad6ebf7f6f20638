#pragma once
// Owns the hint texts, its own copy of the price table, the skip rules and
// an older per-entry list of bought hints ("mission_n" ids), which lives in
// a file of its own so that it never overwrites the store's "GameTips".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "game/state/tip_data.h"
#include "game/state/tip_words.h"

struct AlreadyBuyTip {
  std::string ID;  // mission number and hint number joined by '_'
  bool IsComplete = false;  // completed by a skip rule rather than bought
};

class TipManager : public engine::Behaviour {
  ZK_COMPONENT(TipManager, engine::Behaviour)

 public:
  // The file of the bought-hint list that the state store names.
  static constexpr const char* kSaveName = "AlreadyBuyTips";

  // Made on first use in a run, on a persistent object "TipManager"; once
  // gone, none (with a warning).
  static TipManager* Instance();

  void Init(const std::string& tipConfigName, const std::string& tipwordName, const std::string& saveName);
  void Init(const std::optional<std::string>& textAsset);
  void InitTipWord(const std::optional<std::string>& textAsset);
  void InitNeedSkipTip(const std::optional<std::string>& textAsset);

  std::string GetTipWord(const std::string& id) const;
  // The text read as a whole number (0 when it is not one).
  std::shared_ptr<TipsInfo> GetTipInfoByID(const std::string& id) const;

  bool IsUnLock(const std::string& ID) const;
  AlreadyBuyTip* GetAlreadyBuyTip(const std::string& ID);
  static bool AddUnLockTip(const std::string& ID);
  void CheckNeedSkipTip(const std::string& condition);
  std::vector<std::string> GetMissionAreadyBuyTips(int mission) const;
  std::optional<std::vector<std::shared_ptr<TipsInfo>>> GetNowMissionAllTipsInfo(int mission) const;
  void ClearDataByMission(int mission);
  void ClearData();
  void Clear();
  void ShortGameTips();

  std::shared_ptr<TipData> m_TipData;
  std::shared_ptr<NeedSkipTip> m_NeedSkipTip;
  std::shared_ptr<TipswordConfig> m_Tipsword;
  std::optional<std::vector<AlreadyBuyTip>> m_GameTips;
  std::string m_SaveName;

 private:
  bool AddUnLock(const std::string& ID);
  void SaveList();
};

void to_json(record_json::Json& j, const AlreadyBuyTip& t);
void from_json(const record_json::Json& j, AlreadyBuyTip& t);
