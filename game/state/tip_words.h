#pragma once
// The hint texts ("Tipsword") and the skip rules ("NeedSkipTip").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct Tipword {
  std::string ID;  // hint id in decimal
  std::string TextCN;
  std::string TextEN;
  std::string TextJP;
};

class TipswordConfig {
 public:
  std::vector<std::shared_ptr<Tipword>> Tipsword;

  // The text of the hint in the language of the setting (1 Chinese,
  // 6 Japanese, any other English); "" without a row.
  std::string GetTipWord(const std::string& ID) const;
};

struct SkipTip {
  std::string ID;  // hint id in decimal
  std::string Condition;
  std::string CloseTips;  // hint ids joined by ','
};

class NeedSkipTip {
 public:
  std::vector<std::shared_ptr<SkipTip>> needSkipTip;
};

void from_json(const record_json::Json& j, Tipword& t);
void from_json(const record_json::Json& j, TipswordConfig& d);
void from_json(const record_json::Json& j, SkipTip& t);
void from_json(const record_json::Json& j, NeedSkipTip& d);
