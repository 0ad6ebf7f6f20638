#pragma once
// The store's grant table without the store: what each item id grants, with
// no message box, no hidden entry and no gold taken.
#include "game/shell/store/store_grant.h"

class Storefactory {
 public:
  Storefactory() = delete;

  static void UpdateData(const StoreGrant& grant);
};
