/*
 * Loads the store's grant amounts from a JSON asset on the first lookup and answers later lookups
 * from a cache shared by the whole process. A lookup goes through Rows, which calls Parse the
 * first time. If the asset is missing or malformed, the reason is logged and an empty table is
 * kept, so lookups then give 0.
 */
#include "game/shell/store/store_item_table.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/debug.h"
#include "game/state/game_data_assets.h"

namespace {
// An empty optional means "not read yet"; an empty map inside it means the read gave no rows.
std::optional<std::map<int, int>>& Cache() {
  static std::optional<std::map<int, int>> rows;
  return rows;
}
}  // namespace

bool StoreItemTable::Parse(const std::string& text, std::map<int, int>& rows, std::string& error) {
  rows.clear();
  // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  auto list = j.find("StoreItems");
  if (list == j.end() || !list->is_array()) {
    error = "no StoreItems list";
    return false;
  }
  // A single bad row rejects the whole table, so a caller gets the complete list or nothing.
  for (const auto& row : *list) {
    auto id = row.find("ID");
    auto num = row.find("BuyNum");
    if (!row.is_object() || id == row.end() || num == row.end() || !id->is_number_integer() ||
        !num->is_number_integer()) {
      error = "a row without a whole ID and BuyNum";
      rows.clear();
      return false;
    }
    if (num->get<int>() < 0) {
      error = "a negative BuyNum for id " + std::to_string(id->get<int>());
      rows.clear();
      return false;
    }
    // emplace does not overwrite, so a second row with the same id is caught here.
    if (!rows.emplace(id->get<int>(), num->get<int>()).second) {
      error = "repeated id " + std::to_string(id->get<int>());
      rows.clear();
      return false;
    }
  }
  return true;
}

const std::map<int, int>& StoreItemTable::Rows() {
  auto& cache = Cache();
  if (!cache) {
    // Filled before loading, so a failed read is not tried again on each lookup.
    cache.emplace();
    std::string error = "asset missing";
    auto text = GameDataAssets::Load("StoreItems");
    if (!text || !Parse(*text, *cache, error))
      engine::Debug::LogError("StoreItems: " + error + "; store grants give nothing");
  }
  return *cache;
}

int StoreItemTable::BuyNum(int id) {
  const auto& rows = Rows();
  auto it = rows.find(id);
  return it == rows.end() ? 0 : it->second;
}

void StoreItemTable::ResetForTests() {
  Cache().reset();
}
