/*
 * Stores one reasoning map per guess, each holding a list of slots that pair a placed reason with
 * the right one. The name GRMapInfoList is used on two levels: in the container it lists the maps,
 * in a map it lists the slots. The container also indexes its maps by GusesID; that index is not
 * saved, so Init has to follow a load. Later additions and removals keep list and index in step.
 */
#include "game/state/guess_reason_map_data.h"

#include <algorithm>

#include "engine/debug.h"

using record_json::Json;
using record_json::Read;

// Searches by the reason that belongs in the slot, not the one placed there. Null slots are passed
// over, and no match gives null.
std::shared_ptr<GRMapInfo> GuessReasonMapItem::GetGRMapInfoByRightID(
    const std::string& rightID) const {
  for (const auto& slot : GRMapInfoList)
    if (slot && slot->RightReasonID == rightID) return slot;
  return nullptr;
}

// Rebuilds from nothing, so it can be called again after the list changes; null maps stay in the
// list but get no entry.
void GuessReasonMapData::Init() {
  m_DataDic.clear();
  for (const auto& item : GRMapInfoList)
    if (item) m_DataDic[item->GusesID] = item;
}

std::shared_ptr<GuessReasonMapItem> GuessReasonMapData::GetItemById(const std::string& id) const {
  auto it = m_DataDic.find(id);
  return it == m_DataDic.end() ? nullptr : it->second;
}

// The new map starts unverified and with no slots; list and index share the one object.
void GuessReasonMapData::NewGuessReasonMapItem(const std::string& guessID) {
  auto item = std::make_shared<GuessReasonMapItem>();
  item->GusesID = guessID;
  GRMapInfoList.push_back(item);
  m_DataDic[guessID] = item;
}

void GuessReasonMapData::AddGuessReasonMapItem(const std::shared_ptr<GuessReasonMapItem>& item) {
  if (!item) {
    engine::Debug::LogError("--------Add is null--------");
    return;
  }
  // An update changes the stored map in place, so pointers handed out by GetItemById go on showing
  // the current state.
  if (m_DataDic.count(item->GusesID)) {
    auto first = std::find_if(GRMapInfoList.begin(), GRMapInfoList.end(),
                              [&](const auto& e) { return e && e->GusesID == item->GusesID; });
    if (first != GRMapInfoList.end()) {
      (*first)->IsVerify = item->IsVerify;
      (*first)->GRMapInfoList = item->GRMapInfoList;
    }
    return;
  }
  auto copy = std::make_shared<GuessReasonMapItem>(*item);
  // Copying the item copies only pointers to its slots. Each slot is cloned as well, or an edit
  // through the caller's item would change the stored map.
  for (auto& slot : copy->GRMapInfoList)
    if (slot) slot = std::make_shared<GRMapInfo>(*slot);
  GRMapInfoList.push_back(copy);
  m_DataDic[copy->GusesID] = copy;
}

void GuessReasonMapData::RemoveMapData(const std::string& GusesID) {
  auto it = std::find_if(GRMapInfoList.begin(), GRMapInfoList.end(),
                         [&](const auto& e) { return e && e->GusesID == GusesID; });
  if (it != GRMapInfoList.end()) GRMapInfoList.erase(it);
  m_DataDic.erase(GusesID);
}

void to_json(Json& j, const GRMapInfo& g) {
  j = Json{{"index", g.index},
           {"ReasonID", g.ReasonID},
           {"RightReasonID", g.RightReasonID},
           {"IsShowErrTip", g.IsShowErrTip}};
}

void from_json(const Json& j, GRMapInfo& g) {
  Read(j, "index", g.index);
  Read(j, "ReasonID", g.ReasonID);
  Read(j, "RightReasonID", g.RightReasonID);
  Read(j, "IsShowErrTip", g.IsShowErrTip);
}

void to_json(Json& j, const GuessReasonMapItem& g) {
  j = Json{{"GusesID", g.GusesID},
           {"IsVerify", g.IsVerify},
           {"IsAlreadyVerify", g.IsAlreadyVerify},
           {"GRMapInfoList", record_json::WriteRows(g.GRMapInfoList)}};
}

void from_json(const Json& j, GuessReasonMapItem& g) {
  Read(j, "GusesID", g.GusesID);
  Read(j, "IsVerify", g.IsVerify);
  Read(j, "IsAlreadyVerify", g.IsAlreadyVerify);
  record_json::ReadRows(j, "GRMapInfoList", g.GRMapInfoList);
}

void to_json(Json& j, const GuessReasonMapData& d) {
  j = Json{{"GRMapInfoList", record_json::WriteRows(d.GRMapInfoList)}};
}

// Fills the list alone; GetItemById finds nothing from it until Init runs.
void from_json(const Json& j, GuessReasonMapData& d) {
  record_json::ReadRows(j, "GRMapInfoList", d.GRMapInfoList);
}
