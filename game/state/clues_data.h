#pragma once
// The clue table and, with the same shape, a mission's clue save.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct Clue {
  std::string ID;
  std::string NameID;
  int AnalyzeOrAsk = 0;  // 1 analysed, 2 asked, other: plain
  int AnalyzeTime = 0;
  std::string RoleID;
  std::string ReasonID;
  std::string DescribeID;  // before and after, joined by ';' (or ',')
  std::string ChatID;
  std::string GuessID;
  std::string AskHp = "0";
  std::string AnalyzeHp = "0";
  bool isNewAsk = false;
  bool isNew = true;
  std::vector<std::string> AskRoles;
  int StateAsk = 0;
  int StateAnalyze = 0;
  bool IsAnalyze = false;
  bool IsView = false;
  int64_t ReasoningFinishTime = -1;
  bool IsLookVideo = false;

  // The description ids before and after: split at ';', or at ',' when that
  // does not give exactly two parts.
  std::vector<std::string> DescribeParts() const;
};

class CluesData {
 public:
  std::vector<std::shared_ptr<Clue>> Clues;
  std::vector<std::string> AnalyzeingClues;

  void Init();
  // None for an empty id; an id not granted logs a warning.
  std::shared_ptr<Clue> GetClueById(const std::string& id) const;
  // Appends a copy once per id and posts RefreshRedIcon.
  void AddClue(const std::shared_ptr<Clue>& clue);

  const std::map<std::string, std::shared_ptr<Clue>>& index() const { return m_CluesDataDic; }

 private:
  std::map<std::string, std::shared_ptr<Clue>> m_CluesDataDic;
};

void to_json(record_json::Json& j, const Clue& c);
void from_json(const record_json::Json& j, Clue& c);
void to_json(record_json::Json& j, const CluesData& d);
void from_json(const record_json::Json& j, CluesData& d);
