/*
 * Checks the game's tables against small hand-written rows: how they are parsed from JSON, looked
 * up by id, granted and removed. A mission's own table is default-constructed and gets its Init
 * call before the first grant. The grant is often repeated to show that one entry results, and
 * pointers are compared to show whether the table holds the caller's object or a copy. Logged
 * messages and posted events count as results too, through CountLogs and Posted.
 */
#include <gtest/gtest.h>

#include "game/state/case_back_data.h"
#include "game/state/clues_data.h"
#include "game/state/config_interstitial_ad.h"
#include "game/state/guess_data.h"
#include "game/state/guess_reason_map_data.h"
#include "game/state/reasons_data.h"
#include "game/state/role_datas.h"
#include "game/state/ticket_data_config.h"
#include "game/state/tip_data.h"
#include "state_fixture.h"

namespace {

using state_testing::StateTest;

class ConfigTablesTest : public StateTest {};

std::shared_ptr<Clue> MakeClue(const std::string& id) {
  auto c = std::make_shared<Clue>();
  c->ID = id;
  return c;
}

TEST_F(ConfigTablesTest, AddingAClueTwiceAddsOneCopyAndOneRedDot) {
  CluesData mission;
  mission.Init();
  auto row = MakeClue("C1");
  mission.AddClue(row);
  mission.AddClue(row);
  ASSERT_EQ(mission.Clues.size(), 1u);
  // The count stays at one because the repeated grant must not announce a clue the mission already
  // has.
  EXPECT_EQ(Posted("RefreshRedIcon"), 1);
  // A copy: changing the mission's clue leaves the table row alone.
  mission.GetClueById("C1")->StateAnalyze = 1;
  EXPECT_EQ(row->StateAnalyze, 0);
  // A null clue is ignored, so no empty entry gets into the list.
  mission.AddClue(nullptr);
  EXPECT_EQ(mission.Clues.size(), 1u);
}

TEST_F(ConfigTablesTest, RowsKeepTheirAddressesWhileTheTableGrows) {
  CluesData mission;
  mission.Init();
  mission.AddClue(MakeClue("first"));
  // Code may hold a raw pointer to a clue, so growth may move the list's smart pointers but not
  // the clues. Clues stored by value would leave this pointer dangling once the 500 additions
  // reallocate the list.
  Clue* kept = mission.GetClueById("first").get();
  for (int i = 0; i < 500; ++i) mission.AddClue(MakeClue("c" + std::to_string(i)));
  kept->IsView = true;
  EXPECT_TRUE(mission.GetClueById("first")->IsView);
  EXPECT_EQ(mission.Clues.front().get(), kept);
}

TEST_F(ConfigTablesTest, ClueLookupsOfUnknownIdsWarn) {
  CluesData table;
  table.Init();
  // The empty id is answered with null and no warning, while an unknown id such as C9 gives null
  // and one warning. The quiet case runs first so that the zero count belongs to it.
  EXPECT_FALSE(table.GetClueById(""));
  EXPECT_EQ(CountLogs(engine::LogType::Warning), 0);
  EXPECT_FALSE(table.GetClueById("C9"));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "----线索还没有获得------线索ID:C9"), 1);
}

TEST_F(ConfigTablesTest, ClueDescriptionParts) {
  struct Case {
    const char* describe;
    std::vector<std::string> parts;
  };
  // A description splits only where a separator yields exactly two parts, and the semicolon goes
  // before the comma. So "A;B,C" gives "A" and "B,C", while "A;B;C" would give three parts and
  // stays whole.
  const Case cases[] = {
      {"A;B", {"A", "B"}},  {"A,B", {"A", "B"}},     {"A", {"A"}},
      {"A;B;C", {"A;B;C"}}, {"A;B,C", {"A", "B,C"}},
  };
  for (const auto& c : cases) {
    Clue clue;
    clue.DescribeID = c.describe;
    EXPECT_EQ(clue.DescribeParts(), c.parts) << c.describe;
  }
}

TEST_F(ConfigTablesTest, ClueSaveKeepsFieldOrderAndDefaults) {
  // An unknown key is skipped, and a null leaves the field at its default, here "0" for AskHp.
  auto clue = record_json::Parse<Clue>(R"({"ID":"C1","Unknown":5,"AskHp":null})");
  EXPECT_EQ(clue.AskHp, "0");
  EXPECT_TRUE(clue.isNew);
  EXPECT_EQ(clue.ReasoningFinishTime, -1);
  std::string json = record_json::Dump(clue);
  // The first 40 characters span three fields, which pins their order and shows that defaults are
  // written out.
  EXPECT_EQ(json.substr(0, 40), R"({"ID":"C1","NameID":"","AnalyzeOrAsk":0,)");
  EXPECT_LT(json.find("\"AskRoles\""), json.find("\"StateAsk\""));
  EXPECT_EQ(record_json::Dump(record_json::Parse<Clue>(json)), json);
  // Unlike a null or an unknown key, a value of the wrong type is an error.
  EXPECT_THROW(record_json::Parse<Clue>(R"({"AnalyzeTime":"soon"})"), std::exception);
}

TEST_F(ConfigTablesTest, CaseReviewFindsTheDecimalId) {
  auto data =
      record_json::Parse<CaseBackData>(R"({"CaseBack":[{"ID":"04"},{"ID":"4","CaseName":"x"}]})");
  // The number is matched as decimal text: 4 finds "4" and passes over "04", although that row
  // comes first.
  auto item = data.GetItemByMissionID(4);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->CaseName, "x");
  EXPECT_FALSE(data.GetItemByMissionID(5));
}

TEST_F(ConfigTablesTest, TicketPriceByMissionNumber) {
  auto cfg = record_json::Parse<TicketDataConfig>(
      R"({"TicketConfig":[{"ID":10,"TicketNum_Free":4},{"ID":10,"TicketNum_Free":9},{"ID":1}]})");
  // Two rows carry ID 10 and the first wins, hence 4 and not 9. The mission is matched with the ID
  // and not with the row's position: Mission1 is found in the last row.
  auto row = cfg.GetTicketNumByMissionName(MissionName::Mission10);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->TicketNum_Free, 4);
  EXPECT_TRUE(cfg.GetTicketNumByMissionName(MissionName::Mission1));
  EXPECT_FALSE(cfg.GetTicketNumByMissionName(MissionName::Mission2));
  EXPECT_FALSE(TicketDataConfig().GetTicketNumByMissionName(MissionName::Mission1));
}

TEST_F(ConfigTablesTest, GuessMapUpdateKeepsTheVerificationHistory) {
  GuessReasonMapData maps;
  maps.Init();
  maps.NewGuessReasonMapItem("G1");
  // Set on the stored entry only. The update below leaves this flag alone, so it has to survive
  // the merge.
  maps.GetItemById("G1")->IsAlreadyVerify = true;
  auto update = std::make_shared<GuessReasonMapItem>();
  update->GusesID = "G1";
  update->IsVerify = true;
  auto slot = std::make_shared<GRMapInfo>();
  slot->RightReasonID = "R1";
  update->GRMapInfoList.push_back(slot);
  maps.AddGuessReasonMapItem(update);
  auto stored = maps.GetItemById("G1");
  EXPECT_TRUE(stored->IsVerify);
  EXPECT_TRUE(stored->IsAlreadyVerify);
  // Updating an existing entry takes over the caller's slot pointers, which is why the pointers
  // are equal here. A new entry gets its own slots, as the next test shows.
  EXPECT_EQ(stored->GetGRMapInfoByRightID("R1"), slot);
  EXPECT_FALSE(stored->GetGRMapInfoByRightID("R2"));
  maps.AddGuessReasonMapItem(nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "--------Add is null--------"), 1);
  maps.RemoveMapData("G1");
  EXPECT_FALSE(maps.GetItemById("G1"));
  EXPECT_TRUE(maps.GRMapInfoList.empty());
}

TEST_F(ConfigTablesTest, NewMapEntryOfAGuessIsACopy) {
  GuessReasonMapData maps;
  maps.Init();
  auto item = std::make_shared<GuessReasonMapItem>();
  item->GusesID = "G2";
  item->GRMapInfoList.push_back(std::make_shared<GRMapInfo>());
  maps.AddGuessReasonMapItem(item);
  // Changing the slot after the call proves that the copy reaches down to the slots. Copying just
  // the list of pointers would let this text appear in the stored entry.
  item->GRMapInfoList[0]->ReasonID = "changed later";
  EXPECT_EQ(maps.GetItemById("G2")->GRMapInfoList[0]->ReasonID, "");
}

TEST_F(ConfigTablesTest, GuessTableOperations) {
  auto table = record_json::Parse<JsonGuessData>(R"({"GuessData":[
      {"GuessID":"G1","GuessNeedReasons":[{"ReasonID":"R1","CReasonErrChatID":"S1"},
                                          {"ReasonID":"R2","CReasonErrChatID":"S2"}]}]})");
  table.Init();
  auto g = table.GetGuessInfoById("G1");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->GetErrChatIDByID("R2"), "S2");
  EXPECT_EQ(g->GetErrChatIDByID("R3"), "");
  auto& slot = g->GuessNeedReasons[0];
  // The list of wrong choices does not exist until the first one is added, so the lookup has to
  // cope with its absence.
  EXPECT_FALSE(slot.ChoiceErrIDs.has_value());
  EXPECT_FALSE(slot.IsInErrIds("R5"));
  slot.AddErrIDs("R5");
  slot.AddErrIDs("R5");
  EXPECT_TRUE(slot.IsInErrIds("R5"));
  EXPECT_EQ(slot.ChoiceErrIDs->size(), 1u);

  JsonGuessData mission;
  mission.Init();
  mission.AddGuessInfo(g);
  mission.AddGuessInfo(g);
  EXPECT_EQ(mission.GuessData.size(), 1u);
  EXPECT_NE(mission.GetGuessInfoById("G1"), g);
  mission.RemoveGuess("G1");
  // Removing an id that is already gone does nothing.
  mission.RemoveGuess("G1");
  EXPECT_FALSE(mission.GetGuessInfoById("G1"));
}

TEST_F(ConfigTablesTest, RoleAndReasonGrants) {
  RoleDatas mission;
  mission.Init();
  auto role = std::make_shared<RoleInfo>();
  role->ID = "R1";
  auto first = mission.AddRole(role);
  EXPECT_NE(first, role);
  // AddRole returns the stored copy for a role already owned as well, so the result is usable
  // after either call.
  EXPECT_EQ(mission.AddRole(role), first);
  EXPECT_EQ(mission.RoleData.size(), 1u);

  ReasonsData reasons;
  reasons.Init();
  auto reason = std::make_shared<Reason>();
  reason->ID = "RS1";
  reasons.AddReason(reason);
  reasons.AddReason(reason);
  EXPECT_EQ(reasons.Reasons.size(), 1u);
  EXPECT_NE(reasons.GetReasonById("RS1"), reason);
}

TEST_F(ConfigTablesTest, InterstitialPlacements) {
  // Rows 1 and 2 share the condition "A": the first keeps its isPay of 2 and the second is only
  // logged. Row 4 is deprecated, so "Old" is answered with -1 like an unknown condition.
  ContentWith({{"InterstitialAdConfig", R"({"InterstitialAdConfig":[
      {"ID":"1","condition":"A","isPay":2},
      {"ID":"2","condition":"A","isPay":7},
      {"ID":"3","condition":"","isPay":1},
      {"ID":"4","condition":"Old","isPay":1,"deprecated":1}]})"}});
  auto cfg = Config_InterstitialAd::Create("InterstitialAdConfig");
  ASSERT_TRUE(cfg);
  EXPECT_EQ(cfg->GetPlayState("A"), 2);
  EXPECT_EQ(cfg->GetPlayState("Old"), -1);
  EXPECT_EQ(cfg->GetPlayState("Nope"), -1);
  EXPECT_EQ(
      CountLogs(engine::LogType::Error, "------>InterstitialAdConfig配置表有相同的condition: A"),
      1);
  EXPECT_FALSE(Config_InterstitialAd::Create("NoSuchAsset"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "==NoSuchAsset : 加载失败!=="), 1);
}

TEST_F(ConfigTablesTest, BoughtHintsAreKeptOnce) {
  GameTips tips;
  tips.Init();
  EXPECT_TRUE(tips.AddUnLock(1001));
  EXPECT_TRUE(tips.AddUnLock(1002));
  // A repeated purchase still returns true; the log entry is what tells it apart, and the list
  // keeps its order and length.
  EXPECT_TRUE(tips.AddUnLock(1001));
  EXPECT_EQ(tips.TipIDs, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(record_json::Dump(tips), R"({"TipIDs":[1001,1002]})");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "=====当前提示已经购买过了:1001======"), 1);

  TipData table = record_json::Parse<TipData>(R"({"TipConsume":[{"ID":1005},{"ID":1006}]})");
  EXPECT_EQ(table.GetTipInfoByID(1005)->GetMissionId(), 1005);
  table.RemoveTipInfoByID(1005);
  EXPECT_FALSE(table.GetTipInfoByID(1005));
  EXPECT_TRUE(table.GetTipInfoByID(1006));
}

}  // namespace
