#pragma once
// Clue tables for tests: rows of the shape of the shipped "Clues" asset.
#include <string>
#include <vector>

namespace state_testing {

struct ClueRow {
  std::string id;
  int analyzeOrAsk = 1;
};

inline std::string CluesTable(const std::vector<ClueRow>& rows) {
  std::string out = R"({"Clues":[)";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i) out += ",";
    out += R"({"ID":")" + rows[i].id + R"(","NameID":"N","AnalyzeOrAsk":)" +
           std::to_string(rows[i].analyzeOrAsk) +
           R"(,"AnalyzeTime":60,"ReasonID":"","DescribeID":"a;b","GuessID":""})";
  }
  return out + R"(],"AnalyzeingClues":[]})";
}

}  // namespace state_testing
