/*
 * Checks the hint tables through a full store start: Init loads them, and the tests then read them
 * through TipManager and GameDataManager. Content has to be replaced before Init, as the
 * broken-table test does.
 */
#include "game/state/tip_manager.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "state_fixture.h"

namespace {

class TipManagerTest : public state_testing::StateTest {};

TEST_F(TipManagerTest, StartUpLoadsTheHintTables) {
  GameDataManager::Init();
  TipManager* tm = TipManager::Instance();
  ASSERT_TRUE(tm);
  EXPECT_TRUE(engine::GameObject::Find("TipManager"));
  ASSERT_TRUE(tm->GetTipInfoByID("1005"));
  EXPECT_EQ(tm->GetTipInfoByID("1005")->ID, 1005);
  // Text that is not a number gives a null result instead of an exception.
  EXPECT_FALSE(tm->GetTipInfoByID("not a number"));
  ASSERT_TRUE(tm->m_NeedSkipTip);
  EXPECT_EQ(tm->m_NeedSkipTip->needSkipTip.size(), 1u);
  // The bought-hint file holds the state store's layout: the list starts empty.
  EXPECT_TRUE(tm->boughtList().empty());
}

TEST_F(TipManagerTest, HintTextFollowsTheLanguageSetting) {
  struct Case {
    int language;
    const char* text;
  };
  // 1 selects Chinese and 6 Japanese, while 2 and 3 both give the English text.
  const Case cases[] = {{1, "证据已经齐全，去结案吧。"},
                        {6, "証拠はそろった。事件を解決しよう。"},
                        {2, "You have all the evidence. Close the case."},
                        {3, "You have all the evidence. Close the case."}};
  GameDataManager::Init();
  for (const auto& c : cases) {
    GameDataManager::set_Language(c.language);
    EXPECT_EQ(TipManager::Instance()->GetTipWord("1005"), c.text) << c.language;
  }
  // An id without a text gives an empty string.
  EXPECT_EQ(TipManager::Instance()->GetTipWord("9999"), "");
}

TEST_F(TipManagerTest, BrokenHintTablesLogAndKeepTheirState) {
  // Three different breaks: text that does not parse, valid JSON whose root is an array, and a
  // root key holding a number.
  ContentWith(
      {{"TipConsume", "{bad"}, {"Tipsword", "[1]"}, {"NeedSkipTip", "{\"needSkipTip\":3}"}});
  GameDataManager::Init();
  EXPECT_EQ(CountLogs(engine::LogType::Error, "提示配置文件错误!"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "提示多语言配置文件错误!"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "配置文件错误!"), 3);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "缺少 TipConsume 文件"), 1);
  // Start-up still completes, with tipData present but empty, so code can walk the list without a
  // null check.
  ASSERT_TRUE(GameDataManager::tipData);
  EXPECT_TRUE(GameDataManager::tipData->TipConsume.empty());
  EXPECT_TRUE(GameDataManager::IsGameDataInit);
}

}  // namespace
