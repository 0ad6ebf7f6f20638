/*
 * Tests how the language is chosen and how interface texts and chat lines are loaded and looked
 * up. GameDataManager is initialised first because it holds the language setting, then
 * LanguageManager, which settles the language and fills its texts. Chat lines also fill the
 * speaker map m_ChatManDic, a static of GameDataManager that both classes share. Texts stay in the
 * language they were loaded in until GetLanguageInfo runs again.
 */
#include "game/state/language_manager.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "state_fixture.h"

namespace {

// Start covers the plain case. Tests that need a certain language run the two initialisations
// themselves and set the language between them.
class LanguageManagerTest : public state_testing::StateTest {
 protected:
  // The order matters: LanguageManager reads the stored language that GameDataManager::Init has
  // loaded.
  void Start() {
    GameDataManager::Init();
    LanguageManager::Instance().Init();
  }
};

TEST_F(LanguageManagerTest, FirstRunChoosesTheLanguageFromTheSystem) {
  // A system language, the language number it should lead to, and the text of id 126 in that
  // language.
  struct Case {
    engine::SystemLanguage system;
    int language;
    const char* text126;
  };
  // The three Chinese variants share 1 and Japanese gives 6; French and Korean stand for languages
  // without a choice of their own and get English, 2.
  const Case cases[] = {
      {engine::SystemLanguage::Chinese, 1, "提示"},
      {engine::SystemLanguage::ChineseSimplified, 1, "提示"},
      {engine::SystemLanguage::ChineseTraditional, 1, "提示"},
      {engine::SystemLanguage::Japanese, 6, "ヒント"},
      {engine::SystemLanguage::English, 2, "Hint"},
      {engine::SystemLanguage::French, 2, "Hint"},
      {engine::SystemLanguage::Korean, 2, "Hint"},
  };
  for (const auto& c : cases) {
    // Both singletons and the "Setting" file are reset so that every round is a first run.
    // Otherwise the language stored by the round before would be kept and the new system language
    // ignored.
    GameDataManager::ResetForTests();
    LanguageManager::ResetForTests();
    FileManager::DeleteFile("Setting");
    // Has to be set before Start, which is where the system language is consulted.
    engine::Application::Facts().systemLanguage = c.system;
    Start();
    EXPECT_EQ(GameDataManager::Language(), c.language);
    // The choice is also stored as text, so the next run finds it and does not choose again.
    EXPECT_EQ(GameDataManager::GetSetttingData("Language", ""), std::to_string(c.language));
    EXPECT_EQ(LanguageManager::GetText(TextID::TipTitle), c.text126);
  }
}

TEST_F(LanguageManagerTest, StoredLanguageIsKept) {
  // The system says Japanese while the stored setting says Chinese, so the two sources can be told
  // apart.
  engine::Application::Facts().systemLanguage = engine::SystemLanguage::Japanese;
  GameDataManager::Init();
  GameDataManager::set_Language(1);
  LanguageManager::Instance().Init();
  EXPECT_EQ(LanguageManager::Instance().GetNowLanguage(), 1);
  // The system's own language is still reported as 6 even though 1 is in use.
  EXPECT_EQ(LanguageManager::Instance().GetSystemLanguage(), 6);
  EXPECT_EQ(LanguageManager::GetText("SYS1032"), "分析完成");
}

TEST_F(LanguageManagerTest, UnreadColumnsFallBackToEnglish) {
  GameDataManager::Init();
  GameDataManager::set_Language(3);
  LanguageManager::Instance().Init();
  // The number stays 3; only the text shown falls back to English.
  EXPECT_EQ(LanguageManager::Instance().GetNowLanguage(), 3);
  EXPECT_EQ(LanguageManager::GetText("SYS1110"), "The video is not ready, please try later");
}

TEST_F(LanguageManagerTest, NumericAndTextIdsAgree) {
  Start();
  EXPECT_EQ(LanguageManager::GetText(126), LanguageManager::GetText("126"));
  // GetText1 takes the same numeric ids, and 202 is the number behind BtnYes.
  EXPECT_EQ(LanguageManager::Instance().GetText1(202), LanguageManager::GetText(TextID::BtnYes));
}

// A missing text does not give an empty label: the id itself comes back, and a numeric id is
// turned into text first.
TEST_F(LanguageManagerTest, MissingIdShowsTheIdWithAnError) {
  Start();
  EXPECT_EQ(LanguageManager::GetText("NO_SUCH_ID"), "NO_SUCH_ID");
  EXPECT_EQ(LanguageManager::GetText(99999), "99999");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ID = NO_SUCH_ID Language Not Found"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ID = 99999 Language Not Found"), 1);
}

TEST_F(LanguageManagerTest, SwitchingLanguageTakesEffectAtTheNextLoad) {
  GameDataManager::Init();
  GameDataManager::set_Language(1);
  LanguageManager::Instance().Init();
  EXPECT_EQ(LanguageManager::GetText(TextID::BtnCancel), "取消");
  GameDataManager::set_Language(2);
  // The setting is already 2, but the texts in memory are still those loaded for 1.
  EXPECT_EQ(LanguageManager::GetText(TextID::BtnCancel), "取消");
  // This reload is what applies the new setting, to chat lines as well as interface texts.
  LanguageManager::Instance().GetLanguageInfo();
  EXPECT_EQ(LanguageManager::GetText(TextID::BtnCancel), "Cancel");
  EXPECT_EQ(LanguageManager::GetText("C5001_1"), "You are running low on stamina. Take a rest.");
}

TEST_F(LanguageManagerTest, ChatLinesCarryFaceShakeAndSpeaker) {
  Start();
  auto& lm = LanguageManager::Instance();
  EXPECT_EQ(lm.GetChatRoleFaceType("C6003_1"), "3");
  EXPECT_EQ(lm.GetChatShakeType("C6003_1"), "1");
  // The speaker is read from the shared map, not through a method of LanguageManager.
  EXPECT_EQ(GameDataManager::m_ChatManDic["C6003_1"], "R1002");
  EXPECT_EQ(GameDataManager::m_ChatManDic["C6018_1"], "R1002");
  // Interface texts have the neutral face and no shake; unknown ids get "1".
  EXPECT_EQ(lm.GetChatRoleFaceType("126"), "1");
  EXPECT_EQ(lm.GetChatShakeType("126"), "");
  EXPECT_EQ(lm.GetChatRoleFaceType("nothing"), "1");
  EXPECT_EQ(lm.GetChatShakeType("nothing"), "1");
  // Six lookups in this test leave two errors in all, matching the two made with "nothing"; an
  // interface id is no error here.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "====Not ChatID===="), 2);
}

TEST_F(LanguageManagerTest, InterfaceTextWinsOverAChatLineOfTheSameId) {
  // X1 stands in both tables and L2 twice in the same one. Each repeat has a different text, so
  // the checks show which row was kept.
  ContentWith(
      {{"LanguageText", R"({"LanguageText":[{"ID":"X1","Ch":"界面","En":"UI"}]})"},
       {"ChatsText", R"({"ChatsText":[{"ID":"X1","En":"line","RoleID":"R1001","FaceType":"2"},
                                             {"ID":"","En":"skipped","RoleID":"R9"},
                                             {"ID":"L2","En":"two","RoleID":"R1002","FaceType":"4"},
                                             {"ID":"L2","En":"again","RoleID":"R9","FaceType":"5"}]})"}});
  GameDataManager::Init();
  GameDataManager::set_Language(2);
  LanguageManager::Instance().Init();
  EXPECT_EQ(LanguageManager::GetText("X1"), "UI");
  // Uses count because operator[] would insert the missing key.
  EXPECT_EQ(GameDataManager::m_ChatManDic.count("X1"), 0u);
  // The first L2 row supplies text, speaker and face alike; nothing of the second row is mixed in.
  EXPECT_EQ(LanguageManager::GetText("L2"), "two");
  EXPECT_EQ(GameDataManager::m_ChatManDic["L2"], "R1002");
  EXPECT_EQ(LanguageManager::Instance().GetChatRoleFaceType("L2"), "4");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "------------>有相同的ID:  X1"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "------------>有相同的ID:  L2"), 1);
}

TEST_F(LanguageManagerTest, ReloadEmptiesTheSpeakerMap) {
  Start();
  // A planted entry that no table contains, so it can vanish only if the map is emptied before it
  // is refilled.
  GameDataManager::m_ChatManDic["stale"] = "R0";
  LanguageManager::Instance().GetLanguageInfo();
  EXPECT_EQ(GameDataManager::m_ChatManDic.count("stale"), 0u);
  // The map is filled again after being emptied, so real speakers survive a reload.
  EXPECT_EQ(GameDataManager::m_ChatManDic["C5001_1"], "R1001");
}

TEST_F(LanguageManagerTest, MissingTextTableKeepsTheOthers) {
  // One table is absent and one is not JSON. Both cases log the table's name once and do not stop
  // the loading of the rest.
  ContentWith({{"ChatsText2", "<missing>"}, {"ChatsText3", "{not json"}});
  Start();
  EXPECT_EQ(LanguageManager::GetText(TextID::BtnYes), "OK");
  EXPECT_EQ(GameDataManager::m_ChatManDic["C5001_1"], "R1001");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ChatsText2"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ChatsText3"), 1);
}

}  // namespace
