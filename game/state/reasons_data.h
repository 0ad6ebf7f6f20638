#pragma once
// The reason table and, with the same shape, a mission's reason save.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct Reason {
  std::string ID;
  std::string NameID;
  std::string DescribeID;
  std::vector<int> Lv1Reasons;
  std::vector<int> Lv2Reasons;
  std::vector<int> Lv3Reasons;
  std::string ChatID;
  int Archive = 0;
};

class ReasonsData {
 public:
  std::vector<std::shared_ptr<Reason>> Reasons;

  void Init();
  std::shared_ptr<Reason> GetReasonById(const std::string& id) const;
  // Adds a field copy once per id.
  void AddReason(const std::shared_ptr<Reason>& reason);

 private:
  std::map<std::string, std::shared_ptr<Reason>> m_ReasonsDataDic;
};

void to_json(record_json::Json& j, const Reason& r);
void from_json(const record_json::Json& j, Reason& r);
void to_json(record_json::Json& j, const ReasonsData& d);
void from_json(const record_json::Json& j, ReasonsData& d);
