/*
 * Keeps guess records in a list, which is what gets saved, and in an index by GuessID for quick
 * lookup. Reading JSON fills only the list, so Init must run afterwards before a lookup, an add or
 * a removal can see the rows. Adding and removing change both together, and both hold the same
 * objects, so an edit made through a lookup is saved with the list.
 */
#include "game/state/guess_data.h"

#include <algorithm>

using record_json::Json;
using record_json::Read;

// The list is created on the first wrong choice, so an absent list means none was ever recorded.
// Repeats are dropped: adding "a", "b", "a" leaves "a", "b".
void GuessNeedReasons::AddErrIDs(const std::string& id) {
  if (!ChoiceErrIDs) ChoiceErrIDs.emplace();
  if (std::find(ChoiceErrIDs->begin(), ChoiceErrIDs->end(), id) == ChoiceErrIDs->end())
    ChoiceErrIDs->push_back(id);
}

bool GuessNeedReasons::IsInErrIds(const std::string& id) const {
  return ChoiceErrIDs &&
         std::find(ChoiceErrIDs->begin(), ChoiceErrIDs->end(), id) != ChoiceErrIDs->end();
}

// The first slot with the reason wins; an unknown reason gives an empty string.
std::string GuessDataInfo::GetErrChatIDByID(const std::string& reasonID) const {
  for (const auto& slot : GuessNeedReasons)
    if (slot.ReasonID == reasonID) return slot.CReasonErrChatID;
  return "";
}

// Clearing first drops index entries for rows that have left the list. Null rows are skipped, and
// if two rows share an id the later one is indexed.
void JsonGuessData::Init() {
  m_GuessDataDic.clear();
  for (const auto& g : GuessData)
    if (g) m_GuessDataDic[g->GuessID] = g;
}

std::shared_ptr<GuessDataInfo> JsonGuessData::GetGuessInfoById(const std::string& id) const {
  auto it = m_GuessDataDic.find(id);
  return it == m_GuessDataDic.end() ? nullptr : it->second;
}

void JsonGuessData::AddGuessInfo(const std::shared_ptr<GuessDataInfo>& guessInfo) {
  // A known id keeps its present row, so progress already stored on it is not overwritten.
  if (!guessInfo || m_GuessDataDic.count(guessInfo->GuessID)) return;
  // The copy keeps later edits to this row, such as isNew or wrong choices, out of the caller's
  // row.
  auto copy = std::make_shared<GuessDataInfo>(*guessInfo);
  GuessData.push_back(copy);
  m_GuessDataDic[copy->GuessID] = copy;
}

void JsonGuessData::RemoveGuess(const std::string& guessID) {
  auto it = std::find_if(GuessData.begin(), GuessData.end(),
                         [&](const auto& g) { return g && g->GuessID == guessID; });
  if (it == GuessData.end()) return;
  GuessData.erase(it);
  m_GuessDataDic.erase(guessID);
}

void to_json(Json& j, const ::GuessNeedReasons& g) {
  j = Json{{"ReasonID", g.ReasonID},
           {"ChoiceReasonIDS", g.ChoiceReasonIDS},
           {"CReasonErrChatID", g.CReasonErrChatID},
           {"isLookAd", g.isLookAd}};
  // An absent list is written as null and an empty one as [], which keeps the two apart after a
  // reload.
  j["ChoiceErrIDs"] = g.ChoiceErrIDs ? Json(*g.ChoiceErrIDs) : Json(nullptr);
}

void from_json(const Json& j, ::GuessNeedReasons& g) {
  Read(j, "ReasonID", g.ReasonID);
  Read(j, "ChoiceReasonIDS", g.ChoiceReasonIDS);
  Read(j, "CReasonErrChatID", g.CReasonErrChatID);
  Read(j, "isLookAd", g.isLookAd);
  // Null must be tested before get, which throws when asked to turn null into a vector.
  if (auto it = j.find("ChoiceErrIDs"); it != j.end() && !it->is_null())
    g.ChoiceErrIDs = it->get<std::vector<std::string>>();
}

void to_json(Json& j, const GuessDataInfo& g) {
  j = Json{{"GuessID", g.GuessID},
           {"GuessName", g.GuessName},
           {"GuessDescription", g.GuessDescription},
           {"VerificationHp", g.VerificationHp},
           {"isNew", g.isNew},
           {"GuessNeedReasons", g.GuessNeedReasons}};
}

void from_json(const Json& j, GuessDataInfo& g) {
  Read(j, "GuessID", g.GuessID);
  Read(j, "GuessName", g.GuessName);
  Read(j, "GuessDescription", g.GuessDescription);
  Read(j, "VerificationHp", g.VerificationHp);
  Read(j, "isNew", g.isNew);
  Read(j, "GuessNeedReasons", g.GuessNeedReasons);
}

void to_json(Json& j, const JsonGuessData& d) {
  j = Json{{"GuessData", record_json::WriteRows(d.GuessData)}};
}

void from_json(const Json& j, JsonGuessData& d) {
  record_json::ReadRows(j, "GuessData", d.GuessData);
}
