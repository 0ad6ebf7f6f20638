#pragma once
// The hint texts ("Tipsword") and the skip rules ("NeedSkipTip").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct Tipword {
  std::string ID;  // the hint id in decimal
  std::string TextCN;
  std::string TextEN;
  std::string TextJP;
};

class TipswordConfig {
 public:
  std::vector<std::shared_ptr<Tipword>> Tipsword;

  // The first row's text in the current language; "" when no row matches.
  std::string GetTipWord(const std::string& ID) const;
};

struct SkipTip {
  std::string ID;
  std::string Condition;
  std::string CloseTips;  // hint ids joined by ','
};

struct NeedSkipTip {
  std::vector<std::shared_ptr<SkipTip>> needSkipTip;
};

// One entry of the hint manager's own bought list.
struct AlreadyBuyTip {
  std::string ID;  // mission number and hint number joined by '_'
  bool IsComplete = false;
};

void from_json(const record_json::Json& j, Tipword& t);
void to_json(record_json::Json& j, const Tipword& t);
void from_json(const record_json::Json& j, TipswordConfig& d);
void from_json(const record_json::Json& j, SkipTip& t);
void to_json(record_json::Json& j, const SkipTip& t);
void from_json(const record_json::Json& j, NeedSkipTip& d);
void from_json(const record_json::Json& j, AlreadyBuyTip& t);
void to_json(record_json::Json& j, const AlreadyBuyTip& t);
