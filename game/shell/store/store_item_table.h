#pragma once
// The store item table "StoreItems" of the bundle "gamedatas": the amount
// each store item id grants. Read on first use.
#include <map>
#include <string>

class StoreItemTable {
 public:
  StoreItemTable() = delete;

  // The amount of the id; 0 for an id the table lacks (such a grant does
  // nothing).
  static int BuyNum(int id);
  // Every row, id to amount.
  static const std::map<int, int>& Rows();
  // Reads the table from its text; false (and no rows) when it does not parse.
  static bool Parse(const std::string& text, std::map<int, int>& rows, std::string& error);
  // For tests: read again at the next use.
  static void ResetForTests();
};
