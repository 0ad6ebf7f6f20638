// The tutorial and watched-chat flags at start: an unfinished tutorial
// starts over, but a flag file that cannot be read never costs the player
// the progress of the cases.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/aes.h"
#include "game/state/save_dictionary.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

const std::vector<std::string> kCompanions{"Clues", "Reasons", "Role", "GuessData", "GuessMapData"};

class TutorialFlagsTest : public ProgressTest {
 protected:
  // What the next start of the game would see: the files stay, memory goes.
  void Restart() {
    GameDataManager::ResetForTests();
    FileManager::ResetForTests();
    GameDataManager::Init();
    ASSERT_TRUE(GameDataManager::IsGameDataInit);
  }
  // A played game: progress in two cases and in a replay, watched chats.
  void PutPlayedGame() {
    for (const char* m : {"Mission1", "Mission7", "Mission1_Back"})
      for (const auto& s : kCompanions)
        PutSave(m + s, R"({"played":")" + std::string(m) + s + "\"}");
    PutSave("SayChatData", R"({"keys":["WatchChat_S6003"],"values":["1"]})");
    PutSave("SayChatData1", R"({"keys":["WatchChat_S6004"],"values":["1"]})");
  }
  void ClearDataDir() const {
    for (const auto& entry : std::filesystem::directory_iterator(data_dir()))
      std::filesystem::remove_all(entry.path());
  }
  int CompanionsLeft(const std::string& mission) const {
    int n = 0;
    for (const auto& s : kCompanions) n += ReadSave(mission + s).empty() ? 0 : 1;
    return n;
  }
};

struct DamageCase {
  const char* what;
  const char* file;     // "Guide" or "Guide2"
  std::string bytes;    // "" = the file is missing
  const char* mission;  // whose progress files the flag file guards
  const char* chats;    // the watched-chat file it guards
  bool damaged;
};

const DamageCase kDamageCases[] = {
    {"missing Guide", "Guide", "", "Mission7", "SayChatData", false},
    {"undecipherable Guide", "Guide", "\xEF\xBB\xBFnot Base64 at all %%", "Mission7", "SayChatData",
     true},
    {"unmappable Guide", "Guide", R"({"keys":5,"values":[]})", "Mission7", "SayChatData", true},
    {"repeated key in Guide", "Guide", R"({"keys":["GuideOK","GuideOK"],"values":["1","1"]})",
     "Mission7", "SayChatData", true},
    {"missing Guide2", "Guide2", "", "Mission1_Back", "SayChatData1", false},
    {"undecipherable Guide2", "Guide2",
     "\xEF\xBB\xBF" + AES::AES_Encrypt(R"({"keys":[],"values":[]})", "nottheone"), "Mission1_Back",
     "SayChatData1", true},
};

TEST_F(TutorialFlagsTest, AFlagFileThatCannotBeReadKeepsTheCasesAndTheChats) {
  for (const auto& c : kDamageCases) {
    SCOPED_TRACE(c.what);
    ClearDataDir();
    PutPlayedGame();
    // The other flag file says the tutorial is finished.
    PutSave(std::string(c.file) == "Guide" ? "Guide2" : "Guide",
            R"({"keys":["GuideOK"],"values":["1"]})");
    if (!std::string(c.bytes).empty()) PutFile(c.file, c.bytes);
    auto before = Folder();
    int errors = CountLogs(engine::LogType::Error, "引导存档损坏！");

    Restart();

    EXPECT_EQ(CountLogs(engine::LogType::Error, "引导存档损坏！") - errors, c.damaged ? 1 : 0);
    EXPECT_EQ(CompanionsLeft(c.mission), c.damaged ? 5 : 0);
    EXPECT_EQ(Folder().count(std::string(c.file) + ".bad"), c.damaged ? 1u : 0u);
    if (c.damaged) {
      EXPECT_EQ(SaveBytes(std::string(c.file) + ".bad"), c.bytes);
      for (const auto& s : kCompanions)
        EXPECT_EQ(SaveBytes(c.mission + s), before.at(c.mission + s)) << s;
    }
    EXPECT_EQ(SaveBytes(c.chats), before.at(c.chats));
    // The tutorial starts over either way.
    EXPECT_FALSE(GameDataManager::GetGuideData("GuideOK", std::string(c.file) == "Guide2"));

    // Playing on: a watched paragraph and a tutorial step are saved, and the
    // game is closed before the tutorial is finished.
    if (std::string(c.file) == "Guide") {
      GameDataManager::SaveWatchChatData("S6018");
      auto chats = SaveDictionaryFromJson(ReadSave("SayChatData"));
      EXPECT_EQ(chats.Find("WatchChat_S6003") != nullptr, c.damaged);
      EXPECT_NE(chats.Find("WatchChat_S6018"), nullptr);
    }
    GameDataManager::Instance().isCaseBackGame = std::string(c.file) == "Guide2";
    GameDataManager::SaveGuideData("Guide_1st");
    EXPECT_TRUE(GameDataManager::GetGuideData("Guide_1st", false));
    Restart();
    EXPECT_EQ(CompanionsLeft(c.mission), c.damaged ? 5 : 0);
  }
}

TEST_F(TutorialFlagsTest, FinishingTheTutorialAgainAfterADamagedGuideSavesItWhole) {
  PutPlayedGame();
  PutFile("Guide", "\xEF\xBB\xBF%%%%");
  Restart();
  GameDataManager::SaveGuideData("Guide_1st");
  GameDataManager::SaveGuideData("GuideOK");
  auto flags = SaveDictionaryFromJson(ReadSave("Guide"));
  EXPECT_NE(flags.Find("Guide_1st"), nullptr);
  EXPECT_NE(flags.Find("GuideOK"), nullptr);
  Restart();
  EXPECT_TRUE(GameDataManager::IsGuideOk());
  EXPECT_EQ(CompanionsLeft("Mission7"), 5);
}

TEST_F(TutorialFlagsTest, FlagWritesBeforeTheLoadLeaveTheSavedFlags) {
  PutPlayedGame();
  PutSave("Guide", R"({"keys":["GuideOK","M2Start"],"values":["1","1"]})");
  PutSave("Guide2", R"({"keys":["GuideOK"],"values":["1"]})");
  auto before = Folder();

  GameDataManager::SaveGuideData("Guide_1st");
  GameDataManager::SaveGuideData("GuideOK");
  GameDataManager::SaveWatchChatData("S6018");
  GameDataManager::Instance().isCaseBackGame = true;
  GameDataManager::SaveGuideData("M4Start");
  GameDataManager::Instance().isCaseBackGame = false;

  EXPECT_EQ(Folder(), before);
  EXPECT_GE(CountLogs(engine::LogType::Warning, "before the saves are loaded"), 1);
  GameDataManager::Init();
  EXPECT_TRUE(GameDataManager::IsGuideOk());
  EXPECT_TRUE(GameDataManager::GetGuideData("M2Start", false));
  EXPECT_FALSE(GameDataManager::GetGuideData("Guide_1st", false));
  EXPECT_EQ(CompanionsLeft("Mission7"), 5);
}

}  // namespace
}  // namespace state_testing
