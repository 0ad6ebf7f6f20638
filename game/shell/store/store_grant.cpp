/*
 * Builds a grant from an item id and reads the id back as a number.
 */
#include "game/shell/store/store_grant.h"

#include <charconv>

#include "game/shell/store/store_item_table.h"

StoreGrant StoreGrant::Of(int id) {
  return StoreGrant{std::to_string(id), StoreItemTable::BuyNum(id)};
}

// The whole text must be a number: "-2" gives -2, but "12a", empty text or an overflow gives 0.
int StoreGrant::IdValue() const {
  int id = 0;
  const char* end = ID.data() + ID.size();
  auto [p, ec] = std::from_chars(ID.data(), end, id);
  return ec == std::errc() && p == end ? id : 0;
}
