#pragma once
// A mission's reasoning maps (its save only, never an asset).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct GRMapInfo {
  int index = 0;
  std::string ReasonID;
  std::string RightReasonID;
  bool IsShowErrTip = false;
};

struct GuessReasonMapItem {
  std::string GusesID;
  bool IsVerify = false;
  bool IsAlreadyVerify = false;
  std::vector<std::shared_ptr<GRMapInfo>> GRMapInfoList;

  std::shared_ptr<GRMapInfo> GetGRMapInfoByRightID(const std::string& rightID) const;
};

class GuessReasonMapData {
 public:
  std::vector<std::shared_ptr<GuessReasonMapItem>> GRMapInfoList;

  void Init();
  std::shared_ptr<GuessReasonMapItem> GetItemById(const std::string& id) const;
  void NewGuessReasonMapItem(const std::string& guessID);
  // A known id takes the item's IsVerify and its slots (shared, not
  // copied); IsAlreadyVerify stays. Else a copy is appended.
  void AddGuessReasonMapItem(const std::shared_ptr<GuessReasonMapItem>& item);
  void RemoveMapData(const std::string& GusesID);

 private:
  std::map<std::string, std::shared_ptr<GuessReasonMapItem>> m_DataDic;
};

void to_json(record_json::Json& j, const GRMapInfo& g);
void from_json(const record_json::Json& j, GRMapInfo& g);
void to_json(record_json::Json& j, const GuessReasonMapItem& g);
void from_json(const record_json::Json& j, GuessReasonMapItem& g);
void to_json(record_json::Json& j, const GuessReasonMapData& d);
void from_json(const record_json::Json& j, GuessReasonMapData& d);
