#pragma once
// Owner of the hint texts, a copy of the price table, the skip rules and an
// older per-entry list of bought hints ("mission_n" ids). It lives on a
// scene object of its own that survives scene changes. Its list has a file
// of its own, so its layout never replaces the store's "GameTips".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "game/state/tip_data.h"
#include "game/state/tip_words.h"

class TipManager : public engine::Behaviour {
  ZK_COMPONENT(TipManager, engine::Behaviour)

 public:
  // The file of the bought list that the state store names.
  static constexpr const char* kSaveName = "AlreadyBuyTips";

  // Made on first use; once its object is gone, a warning and none.
  static TipManager* Instance();

  // Loads the price table, the texts and the skip rules from "gamedatas";
  // saveName names the file of the bought list.
  void Init(const std::string& tipConfigName, const std::string& tipwordName,
            const std::string& saveName);
  void Init(const std::optional<std::string>& textAsset);
  void InitTipWord(const std::optional<std::string>& textAsset);
  void InitNeedSkipTip(const std::optional<std::string>& textAsset);

  std::string GetTipWord(const std::string& id) const;
  // The text read as a number (0 when it is none) looked up in the table.
  std::shared_ptr<TipsInfo> GetTipInfoByID(const std::string& id) const;

  // The bought list.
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

  std::shared_ptr<NeedSkipTip> m_NeedSkipTip;
  const std::vector<AlreadyBuyTip>& boughtList() const { return m_GameTips; }
  std::shared_ptr<TipData> tipTable() const { return m_TipData; }

  static void ResetForTests();

 private:
  bool AddUnLock(const std::string& ID);
  void SaveList();
  static engine::Ref<TipManager>& Slot();
  static bool& Made();

  std::shared_ptr<TipData> m_TipData;
  std::shared_ptr<TipswordConfig> m_Tipsword;
  std::vector<AlreadyBuyTip> m_GameTips;
  std::string m_SaveName;
};
