#pragma once
// One grant of the store: an item id (in decimal) and its amount.
#include <string>

// What a counter is set to by an unlimited purchase.
inline constexpr int kUnlimitedValue = 999999;

struct StoreGrant {
  std::string ID;
  int BuyNum = 0;

  // The grant of an item id, carrying the store item table's amount.
  static StoreGrant Of(int id);
  // The id as a number; 0 when it is none.
  int IdValue() const;
};
