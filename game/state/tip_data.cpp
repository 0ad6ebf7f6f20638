/*
 * Looks up rows of the hint price table, keeps the record of bought hints and converts both from
 * and to JSON. Rows are shared pointers, so one handed out by a lookup outlives its removal from
 * the table.
 */
#include "game/state/tip_data.h"

#include <algorithm>

#include "engine/debug.h"

using record_json::Json;
using record_json::Read;

int TipsInfo::GetMissionId() const {
  std::string text = std::to_string(ID);
  text = text.substr(0, text.find('_'));
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

std::shared_ptr<TipsInfo> TipData::GetTipInfoByID(int id) const {
  for (const auto& t : TipConsume)
    if (t && t->ID == id) return t;
  return nullptr;
}

// Removes the first match only: later rows with the same id stay, and an unknown id changes
// nothing.
void TipData::RemoveTipInfoByID(int id) {
  auto it = std::find_if(TipConsume.begin(), TipConsume.end(),
                         [&](const auto& t) { return t && t->ID == id; });
  if (it != TipConsume.end()) TipConsume.erase(it);
}

bool GameTips::IsUnLock(int ID) const {
  return std::find(TipIDs.begin(), TipIDs.end(), ID) != TipIDs.end();
}

bool GameTips::AddUnLock(int ID) {
  // Both paths return true, so a caller that must tell a new purchase from a repeated one has to
  // ask IsUnLock first.
  if (IsUnLock(ID)) {
    engine::Debug::LogError("=====当前提示已经购买过了:" + std::to_string(ID) + "======");
    return true;
  }
  TipIDs.push_back(ID);
  return true;
}

// Writes the same six keys that from_json reads; rename a key in both or the field is lost on a
// round trip.
void to_json(Json& j, const TipsInfo& t) {
  j = Json{{"ID", t.ID},         {"picName", t.picName},     {"useGold", t.useGold},
           {"unlock", t.unlock}, {"condition", t.condition}, {"inScene", t.inScene}};
}

void from_json(const Json& j, TipsInfo& t) {
  Read(j, "ID", t.ID);
  Read(j, "picName", t.picName);
  Read(j, "useGold", t.useGold);
  Read(j, "unlock", t.unlock);
  Read(j, "condition", t.condition);
  Read(j, "inScene", t.inScene);
}

void from_json(const Json& j, TipData& d) {
  record_json::ReadRows(j, "TipConsume", d.TipConsume);
}

void to_json(Json& j, const GameTips& g) {
  j = Json{{"TipIDs", g.TipIDs}};
}

void from_json(const Json& j, GameTips& g) {
  Read(j, "TipIDs", g.TipIDs);
}
