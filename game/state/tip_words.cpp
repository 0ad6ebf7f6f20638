/*
 * Picks a hint text by id and language, and converts the hint texts, skip rules and bought entries
 * between JSON and their structs. The hint manager loads its texts and rules through these readers
 * and stores its bought list through the last pair.
 */
#include "game/state/tip_words.h"

#include "game/state/game_data_manager.h"

using record_json::Json;
using record_json::Read;

std::string TipswordConfig::GetTipWord(const std::string& ID) const {
  for (const auto& row : Tipsword) {
    if (!row || row->ID != ID) continue;
    // The language is asked for at each lookup, so a change takes effect without reloading the
    // table. Numbers other than 1 and 6 get the English text.
    switch (GameDataManager::Language()) {
      case 1:
        return row->TextCN;
      case 6:
        return row->TextJP;
      default:
        return row->TextEN;
    }
  }
  return "";
}

void from_json(const Json& j, Tipword& t) {
  Read(j, "ID", t.ID);
  Read(j, "TextCN", t.TextCN);
  Read(j, "TextEN", t.TextEN);
  Read(j, "TextJP", t.TextJP);
}

void to_json(Json& j, const Tipword& t) {
  j = Json{{"ID", t.ID}, {"TextCN", t.TextCN}, {"TextEN", t.TextEN}, {"TextJP", t.TextJP}};
}

void from_json(const Json& j, TipswordConfig& d) {
  record_json::ReadRows(j, "Tipsword", d.Tipsword);
}

void from_json(const Json& j, SkipTip& t) {
  Read(j, "ID", t.ID);
  Read(j, "Condition", t.Condition);
  Read(j, "CloseTips", t.CloseTips);
}

void to_json(Json& j, const SkipTip& t) {
  j = Json{{"ID", t.ID}, {"Condition", t.Condition}, {"CloseTips", t.CloseTips}};
}

void from_json(const Json& j, NeedSkipTip& d) {
  record_json::ReadRows(j, "needSkipTip", d.needSkipTip);
}

void from_json(const Json& j, AlreadyBuyTip& t) {
  Read(j, "ID", t.ID);
  Read(j, "IsComplete", t.IsComplete);
}

// Saved lists are read back by from_json above, so both must use the same two keys.
void to_json(Json& j, const AlreadyBuyTip& t) {
  j = Json{{"ID", t.ID}, {"IsComplete", t.IsComplete}};
}
