// A data table split over a folder and its case folders reads as one table,
// both from the folder and from the bundle the builder makes of it.
#include "engine/table_fragments.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bundle_test_util.h"
#include "engine/asset_bundle.h"
#include "engine/text_asset.h"
#include "support/runtime_fixture.h"

namespace {

using bundle_test::Put;
using nlohmann::json;

// Each test gets its own temporary tree: gamedatas plays the bundle folder, and the missionN
// folders below it are the case folders.
class TableFragmentsTest : public testing_support::RuntimeTest {
 protected:
  testing_support::TempDir tmp;
  std::string src() const { return tmp.File("src"); }
  std::string tables() const { return tmp.File("src/gamedatas"); }

  // Clues is spread over three files and RoleData lies in one case folder only, so both a joined
  // and a lone table can be read from the same tree.
  void WriteTables() {
    Put(tables() + "/Clues.json", R"({"Clues": [{"ID": "1101"}], "AnalyzeingClues": []})");
    Put(tables() + "/mission2/Clues.json", R"({"Clues": [{"ID": "1201"}, {"ID": "1202"}]})");
    // This part opens with a UTF-8 byte order mark, so the join has to cope with one in a file
    // that isn't the first.
    Put(tables() + "/mission10/Clues.json", "\xEF\xBB\xBF" R"({"Clues": [{"ID": "11001"}]})");
    Put(tables() + "/mission2/RoleData.json", R"({"RoleData": [{"ID": "R2001"}]})");
  }
};

// A row without an ID gives an empty string instead of throwing, so it shows up as a mismatch in
// the compared list. A missing table reads as null, which has no rows and gives an empty list.
std::vector<std::string> Ids(const json& rows) {
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r.value("ID", ""));
  return ids;
}

TEST_F(TableFragmentsTest, TheFolderFileComesFirstThenTheCaseFoldersInNameOrder) {
  WriteTables();
  std::string why;
  auto text = engine::table_fragments::Read(tables(), "Clues", &why);
  ASSERT_TRUE(text) << why;
  auto doc = json::parse(*text);
  // Folder names sort as text, not as numbers: '1' comes before '2', so mission10 and its 11001
  // precede mission2 with 1201 and 1202.
  EXPECT_EQ(Ids(doc["Clues"]), (std::vector<std::string>{"1101", "11001", "1201", "1202"}));
  // Only the folder file has this key, and its list is empty; the join must keep it although no
  // row goes into it.
  EXPECT_TRUE(doc["AnalyzeingClues"].is_array());
  // A table only a case folder holds is still found.
  auto roles = engine::table_fragments::Read(tables(), "RoleData", &why);
  ASSERT_TRUE(roles);
  EXPECT_EQ(Ids(json::parse(*roles)["RoleData"]), std::vector<std::string>{"R2001"});
  // A table that no file holds gives no text and also no reason, which lets a caller tell an
  // absent table from a broken one.
  EXPECT_FALSE(engine::table_fragments::Read(tables(), "Reasons", &why));
  EXPECT_TRUE(why.empty());
}

TEST_F(TableFragmentsTest, ATableInOneFileKeepsItsBytes) {
  // The space inside the brackets and the final newline would be lost if the text were parsed and
  // written again, so they show that a single file passes through as it is.
  Put(tables() + "/Reasons.json", "{\"Reasons\": [ ]}\n");
  auto text = engine::table_fragments::Read(tables(), "Reasons", nullptr);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "{\"Reasons\": [ ]}\n");
}

TEST_F(TableFragmentsTest, PartsThatDoNotJoinAreRefusedNamingTheFile) {
  struct Case {
    const char* part;
    const char* expected;
  };
  // The parts fail at different depths: a known key with the wrong type, valid JSON that isn't an
  // object, and text that doesn't parse.
  const Case cases[] = {
      {R"({"Clues": {"ID": "1201"}})", "\"Clues\" is not a row list"},
      {R"({"AnalyzeingClues": 3})", "\"AnalyzeingClues\" is not a row list"},
      {"[1, 2]", "not a JSON object"},
      {"{oops", "not valid JSON"},
  };
  for (const auto& c : cases) {
    // Starting from an empty tree each round leaves the mission3 part as the only thing that can
    // make the read fail.
    std::filesystem::remove_all(src());
    WriteTables();
    Put(tables() + "/mission3/Clues.json", c.part);
    std::string why;
    EXPECT_FALSE(engine::table_fragments::Read(tables(), "Clues", &why)) << c.part;
    EXPECT_NE(why.find("mission3/Clues.json"), std::string::npos) << why;
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
  }
}

TEST_F(TableFragmentsTest, TheBuilderJoinsTheTablesOfABundleThatAsksForIt) {
  WriteTables();
  Put(tables() + "/bundle.json", R"({"joinTables": true})");
  auto run = bundle_test::RunBuilder({src(), tmp.File("out"), "--manifest", "Android"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // The bundle is named after its source folder, so src/gamedatas ends up as out/gamedatas.
  auto bundle = engine::AssetBundle::LoadFromFile(tmp.File("out/gamedatas"));
  ASSERT_TRUE(bundle);
  auto clues = bundle->LoadAsset<engine::TextAsset>("Clues");
  ASSERT_TRUE(clues);
  EXPECT_EQ(Ids(json::parse(clues->text())["Clues"]),
            (std::vector<std::string>{"1101", "11001", "1201", "1202"}));
  // RoleData exists only under mission2, yet it loads by its plain name without the case folder.
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("RoleData"));

  // Without the setting two files of one name are still a mistake.
  Put(tables() + "/bundle.json", "{}");
  // Now the Clues.json files compete for one asset name, so the build has to stop and name the
  // clash.
  run = bundle_test::RunBuilder({src(), tmp.File("out"), "--manifest", "Android"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("a second TextAsset named \"Clues\""), std::string::npos) << run.output;

  Put(tables() + "/bundle.json", R"({"joinTables": true})");
  // A string in place of the row list must fail the build with the same reason that Read gives,
  // and with the path of the part at fault.
  Put(tables() + "/mission3/Clues.json", R"({"Clues": "none"})");
  run = bundle_test::RunBuilder({src(), tmp.File("out"), "--manifest", "Android"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("mission3/Clues.json: \"Clues\" is not a row list"), std::string::npos)
      << run.output;
}

}  // namespace
