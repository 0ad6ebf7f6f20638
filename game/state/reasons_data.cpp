/*
 * Keeps reasons in a list, which is saved, and in an id index over the same objects, which is not.
 * Reading JSON fills only the list, so Init must run before any lookup or AddReason call;
 * AddReason then keeps both in step.
 */
#include "game/state/reasons_data.h"

using record_json::Json;
using record_json::Read;

// Null rows are skipped. If an id repeats, the index points to the later row while the list keeps
// both.
void ReasonsData::Init() {
  m_ReasonsDataDic.clear();
  for (const auto& r : Reasons)
    if (r) m_ReasonsDataDic[r->ID] = r;
}

// Returns the stored row itself, so a change made through it is part of the next save; an unknown
// id gives nullptr.
std::shared_ptr<Reason> ReasonsData::GetReasonById(const std::string& id) const {
  auto it = m_ReasonsDataDic.find(id);
  return it == m_ReasonsDataDic.end() ? nullptr : it->second;
}

void ReasonsData::AddReason(const std::shared_ptr<Reason>& reason) {
  if (!reason) return;
  // The copy keeps later changes to this record's row away from the caller's object.
  auto copy = std::make_shared<Reason>(*reason);
  if (m_ReasonsDataDic.count(copy->ID)) return;
  m_ReasonsDataDic[copy->ID] = copy;
  Reasons.push_back(copy);
}

void to_json(Json& j, const Reason& r) {
  j = Json{{"ID", r.ID},
           {"NameID", r.NameID},
           {"DescribeID", r.DescribeID},
           {"Lv1Reasons", r.Lv1Reasons},
           {"Lv2Reasons", r.Lv2Reasons},
           {"Lv3Reasons", r.Lv3Reasons},
           {"ChatID", r.ChatID},
           {"Archive", r.Archive}};
}

void from_json(const Json& j, Reason& r) {
  Read(j, "ID", r.ID);
  Read(j, "NameID", r.NameID);
  Read(j, "DescribeID", r.DescribeID);
  Read(j, "Lv1Reasons", r.Lv1Reasons);
  Read(j, "Lv2Reasons", r.Lv2Reasons);
  Read(j, "Lv3Reasons", r.Lv3Reasons);
  Read(j, "ChatID", r.ChatID);
  Read(j, "Archive", r.Archive);
}

void to_json(Json& j, const ReasonsData& d) {
  j = Json{{"Reasons", record_json::WriteRows(d.Reasons)}};
}

void from_json(const Json& j, ReasonsData& d) {
  record_json::ReadRows(j, "Reasons", d.Reasons);
}
