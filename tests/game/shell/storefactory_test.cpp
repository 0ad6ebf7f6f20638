// The grant table without the store, and the store item table's reading.
#include <map>
#include <set>

#include "game/shell/store/store_item_table.h"
#include "game/shell/store/storefactory.h"
#include "game/state/setting_keys.h"
#include "store_fixture.h"

namespace shell_testing {
namespace {

// Every case below is checked against all eight flags, so a grant that sets a flag it should not
// fails just like one that misses its own.
const char* const kFlags[] = {SettingKeys::BuyAllTip,       SettingKeys::BuyAllGold,
                              SettingKeys::BuyAllHP,        SettingKeys::BuyAllGift,
                              SettingKeys::BuyAllTickets,   SettingKeys::FirstBuyGold,
                              SettingKeys::BuyTipPromotion, SettingKeys::BuyPromotion};

// Adds nothing to the fixture; the separate type gives these tests their own suite name.
class StorefactoryTest : public StoreTest {};

TEST_F(StorefactoryTest, EachIdGrantsItsGoodsWithoutBoxOrGold) {
  struct Case {
    int id;
    int n;
    // Final readings, not differences: id 1 with 3 hints is listed as 7 because the start is 4.
    int hints, gold, tickets, hp;  // counters after the grant
    std::set<std::string> flags;
  };
  // Start: 100 HP (above the stamina maximum), 50 gold, 4 hints, 1 ticket.
  const int U = 9999999;  // unlimited, as the counters read it
  // Id 12 with 120 turns 50 gold into 170 and marks the first purchase. Id 20 leaves 999999
  // tickets, not 1000000, so its amount is not simply added to the one already held. Ids 3 and 21
  // grant nothing even with an amount of 50.
  const std::vector<Case> cases = {
      {1, 3, 7, 50, 1, 100, {}},
      {2, 10, 14, 50, 1, 100, {}},
      {4, 1, U, 50, 1, 100, {SettingKeys::BuyAllTip}},
      {5, 20, 24, 50, 1, 100, {SettingKeys::BuyTipPromotion}},
      {11, 1, 4, 50, 1, U, {SettingKeys::BuyAllHP}},
      {12, 120, 4, 170, 1, 100, {SettingKeys::FirstBuyGold}},
      {13, 60, 4, 110, 1, 100, {}},
      {16, 700, 4, 750, 1, 100, {}},
      {17, 2, 4, 50, 3, 100, {}},
      {18, 6, 4, 50, 7, 100, {}},
      {19, 1, 4, 50, 1, 100, {SettingKeys::BuyAllGold}},
      {20,
       999999,
       U,
       50,
       999999,
       U,
       {SettingKeys::BuyAllTip, SettingKeys::BuyAllGold, SettingKeys::BuyAllHP,
        SettingKeys::BuyAllGift, SettingKeys::BuyAllTickets}},
      {3, 50, 4, 50, 1, 100, {}},
      {21, 50, 4, 50, 1, 100, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    // Flags from the case before must go first: after id 4 the hints would otherwise still read as
    // unlimited.
    GameDataManager::ClearSetting();
    GameDataManager::set_HP(100);
    GameDataManager::set_Gold(50);
    GameDataManager::set_TipNum(4);
    GameDataManager::set_Tickets(1);
    // The amount is passed in directly, so these expectations do not depend on the shipped table.
    Storefactory::UpdateData(StoreGrant{std::to_string(c.id), c.n});
    EXPECT_EQ(GameDataManager::TipNum(), c.hints);
    EXPECT_EQ(GameDataManager::Gold(), c.gold);
    EXPECT_EQ(GameDataManager::Tickets(), c.tickets);
    EXPECT_EQ(GameDataManager::HP(), c.hp);
    for (const char* flag : kFlags)
      EXPECT_EQ(GameDataManager::GetSetttingData(flag, false), c.flags.count(flag) > 0) << flag;
    EXPECT_EQ(OpenBox(), nullptr);
  }
  EXPECT_GE(CountLogs("===============UpdateData======================:20"), 1);
}

TEST_F(StorefactoryTest, ShippedTableGivesEveryIdAnAmountAndTheAccelerationOne) {
  for (int id : {1, 2, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
    EXPECT_GT(StoreItemTable::BuyNum(id), 0) << id;
  // An id without an amount reads as 0 instead of failing.
  EXPECT_EQ(StoreItemTable::BuyNum(3), 0);
  EXPECT_EQ(StoreGrant::Of(14).ID, "14");
  EXPECT_EQ(StoreGrant::Of(14).BuyNum, StoreItemTable::BuyNum(14));
}

TEST_F(StorefactoryTest, TableTextsThatDoNotReadGiveNoRows) {
  // One bad row refuses the whole text. For the repeated id, neither 3 nor 4 is kept, and rows
  // stays empty although the first row reads well.
  const std::map<std::string, std::string> bad = {
      {"not json", "{"},
      {"no list", R"({"Other": []})"},
      {"text amount", R"({"StoreItems": [{"ID": 1, "BuyNum": "3"}]})"},
      {"repeated id", R"({"StoreItems": [{"ID": 1, "BuyNum": 3}, {"ID": 1, "BuyNum": 4}]})"},
      {"negative amount", R"({"StoreItems": [{"ID": 1, "BuyNum": -3}]})"},
  };
  for (const auto& [name, text] : bad) {
    // Fresh for each text, so an error left by one cannot pass for the next one's.
    std::map<int, int> rows;
    std::string error;
    EXPECT_FALSE(StoreItemTable::Parse(text, rows, error)) << name;
    EXPECT_TRUE(rows.empty()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::map<int, int> rows;
  std::string error;
  // Zero is the lowest amount accepted, next to the -3 refused above.
  ASSERT_TRUE(StoreItemTable::Parse(R"({"StoreItems": [{"ID": 13, "BuyNum": 0}]})", rows, error));
  EXPECT_EQ(rows.at(13), 0);
}

}  // namespace
}  // namespace shell_testing
