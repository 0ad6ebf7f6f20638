/*
 * Keeps clues in a list, which is what JSON carries, and in an id index used for lookups. Both
 * point at the same objects, so a change made through a looked-up clue is also written out with
 * the list. Reading JSON fills only the list, so Init must follow it before lookups or additions.
 */
#include "game/state/clues_data.h"

#include "engine/debug.h"
#include "game/state/state_notifications.h"
#include "game/state/text_split.h"

using record_json::Json;
using record_json::Read;

std::vector<std::string> Clue::DescribeParts() const {
  auto parts = SplitText(DescribeID, ';');
  // For "a,b" the first split does not yield two parts, so ',' is tried. The second result is
  // returned unchecked, so callers must test the size before indexing.
  if (parts.size() != 2) parts = SplitText(DescribeID, ',');
  return parts;
}

void CluesData::Init() {
  // Clearing drops entries of an earlier load. If two rows share an ID, the later one wins in the
  // index while both stay in the list.
  m_CluesDataDic.clear();
  for (const auto& c : Clues)
    if (c) m_CluesDataDic[c->ID] = c;
}

std::shared_ptr<Clue> CluesData::GetClueById(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto it = m_CluesDataDic.find(id);
  if (it == m_CluesDataDic.end()) {
    engine::Debug::LogWarning("----线索还没有获得------线索ID:" + id);
    return nullptr;
  }
  return it->second;
}

void CluesData::AddClue(const std::shared_ptr<Clue>& clue) {
  // Duplicates are detected through the index alone, so a clue present only in the list would be
  // appended again.
  if (!clue || m_CluesDataDic.count(clue->ID)) return;
  // The copy keeps later state changes on the held clue from reaching the caller's object.
  auto copy = std::make_shared<Clue>(*clue);
  Clues.push_back(copy);
  m_CluesDataDic[copy->ID] = copy;
  // Posted after list and index are both updated, so a listener that looks the clue up finds it.
  PostStateNotification(NotificationName::RefreshRedIcon);
}

void to_json(Json& j, const Clue& c) {
  j = Json{{"ID", c.ID},
           {"NameID", c.NameID},
           {"AnalyzeOrAsk", c.AnalyzeOrAsk},
           {"AnalyzeTime", c.AnalyzeTime},
           {"RoleID", c.RoleID},
           {"ReasonID", c.ReasonID},
           {"DescribeID", c.DescribeID},
           {"ChatID", c.ChatID},
           {"GuessID", c.GuessID},
           {"AskHp", c.AskHp},
           {"AnalyzeHp", c.AnalyzeHp},
           {"isNewAsk", c.isNewAsk},
           {"isNew", c.isNew},
           {"AskRoles", c.AskRoles},
           {"StateAsk", c.StateAsk},
           {"StateAnalyze", c.StateAnalyze},
           {"IsAnalyze", c.IsAnalyze},
           {"IsView", c.IsView},
           {"ReasoningFinishTime", c.ReasoningFinishTime},
           {"IsLookVideo", c.IsLookVideo}};
}

void from_json(const Json& j, Clue& c) {
  Read(j, "ID", c.ID);
  Read(j, "NameID", c.NameID);
  Read(j, "AnalyzeOrAsk", c.AnalyzeOrAsk);
  Read(j, "AnalyzeTime", c.AnalyzeTime);
  Read(j, "RoleID", c.RoleID);
  Read(j, "ReasonID", c.ReasonID);
  Read(j, "DescribeID", c.DescribeID);
  Read(j, "ChatID", c.ChatID);
  Read(j, "GuessID", c.GuessID);
  Read(j, "AskHp", c.AskHp);
  Read(j, "AnalyzeHp", c.AnalyzeHp);
  Read(j, "isNewAsk", c.isNewAsk);
  Read(j, "isNew", c.isNew);
  Read(j, "AskRoles", c.AskRoles);
  Read(j, "StateAsk", c.StateAsk);
  Read(j, "StateAnalyze", c.StateAnalyze);
  Read(j, "IsAnalyze", c.IsAnalyze);
  Read(j, "IsView", c.IsView);
  Read(j, "ReasoningFinishTime", c.ReasoningFinishTime);
  Read(j, "IsLookVideo", c.IsLookVideo);
}

void to_json(Json& j, const CluesData& d) {
  j = Json{{"Clues", record_json::WriteRows(d.Clues)}, {"AnalyzeingClues", d.AnalyzeingClues}};
}

void from_json(const Json& j, CluesData& d) {
  record_json::ReadRows(j, "Clues", d.Clues);
  Read(j, "AnalyzeingClues", d.AnalyzeingClues);
}
