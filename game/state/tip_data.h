#pragma once
// The hint price table ("TipConsume") and the record of bought hints
// (save "GameTips").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct TipsInfo {
  int ID = 0;  // mission number * 1000 + n
  std::string picName;
  int useGold = 0;
  bool unlock = false;
  std::string condition;
  std::string inScene;

  int GetMissionId() const;
};

class TipData {
 public:
  std::vector<std::shared_ptr<TipsInfo>> TipConsume;

  std::shared_ptr<TipsInfo> GetTipInfoByID(int id) const;
  void RemoveTipInfoByID(int id);
};

class GameTips {
 public:
  std::vector<int> TipIDs;

  void Init() { TipIDs.clear(); }
  bool IsUnLock(int ID) const;
  // Appends once; a second purchase is logged and refused. Always true.
  bool AddUnLock(int ID);
};

void to_json(record_json::Json& j, const TipsInfo& t);
void from_json(const record_json::Json& j, TipsInfo& t);
void from_json(const record_json::Json& j, TipData& d);
void to_json(record_json::Json& j, const GameTips& g);
void from_json(const record_json::Json& j, GameTips& g);
