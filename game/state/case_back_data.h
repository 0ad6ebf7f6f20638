#pragma once
// The finished cases as the case-review window shows them ("CaseBack").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct CaseBackItem {
  std::string ID;  // mission number
  std::string CaseName;
  std::vector<std::string> Roles;
  std::string Des;
};

class CaseBackData {
 public:
  std::vector<std::shared_ptr<CaseBackItem>> CaseBack;

  // The first entry whose ID is `mid` in decimal ("4", never "04").
  std::shared_ptr<CaseBackItem> GetItemByMissionID(int mid) const;
};

void to_json(record_json::Json& j, const CaseBackItem& c);
void from_json(const record_json::Json& j, CaseBackItem& c);
void to_json(record_json::Json& j, const CaseBackData& d);
void from_json(const record_json::Json& j, CaseBackData& d);
