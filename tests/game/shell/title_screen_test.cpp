/*
 * Boots the shell to the title screen and drives it by calling its button handlers directly, then
 * reads back windows, saved settings, files and logs. Time passes only through the frame and
 * second steps, so anything delayed needs such a step before it is checked. Conditions a window
 * reads while booting or opening, such as the channel, the language or the last case, are set
 * before that point. Starting the game is followed along its branches: no network, no server time,
 * a channel that needs neither, and the normal way into the intro.
 */
#include "game/shell/window_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/audio_source.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/rect_mask_2d.h"
#include "engine/sprite.h"
#include "engine/table_fragments.h"
#include "engine/text.h"
#include "game/shell/game_manager.h"
#include "game/shell/init_panel.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/language_sprite.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_store.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"
#include "shell_fixture.h"

namespace {

class TitleScreenTest : public shell_testing::ShellTest {
 protected:
  // Looked up at each call instead of being kept, because several tests destroy the title and open
  // a new one, which would leave a stored pointer dangling.
  Window_Start* Title() {
    return WindowManager::Instance()->GetWindow<Window_Start>(WindowName::Window_Start);
  }
  // Null when no box exists. A box that was closed may still be found, so callers also look at
  // IsOpen.
  Window_CW* Box() {
    return dynamic_cast<Window_CW*>(WindowManager::Instance()->FindWindow(WindowName::Window_CW));
  }
  // An empty result stands for no box or a closed one, which lets a test state "no message" as a
  // comparison with "".
  std::string BoxText() {
    Window_CW* box = Box();
    return box && box->IsOpen ? box->m_CWContent->text() : "";
  }
  bool IntroShown() { return InitPanel::Instance()->m_StartM1Panel->activeSelf(); }
};

TEST_F(TitleScreenTest, FiftyTapsOpenNothingInAReleaseBuild) {
  Window_Start::DeveloperBuild() = false;
  BootToTitle();
  // Ten taps past the fifty that open the panel in a developer build.
  for (int i = 0; i < 60; ++i) Title()->Btn_OpenDebug();
  EXPECT_FALSE(Title()->m_DebugBtn->activeSelf());
  // The developer handlers do nothing either.
  int last = GameDataManager::LastMission();
  // A number a developer build would accept, so an unchanged last case is due to the build check
  // and not to the input.
  Title()->m_inputField->set_text("5");
  Title()->Btn_StartLvByID();
  Title()->Btn_DebugTest();
  EXPECT_EQ(GameDataManager::LastMission(), last);
  EXPECT_FALSE(GameDataManager::IsDebugTest);
}

TEST_F(TitleScreenTest, TheInterstitialTestButtonShowsOneOnlyWhenReady) {
  Window_Start::DeveloperBuild() = true;
  BootToTitle();
  ASSERT_TRUE(AdManager::IsInit());
  auto& ad = platform::AdSdk::Get();
  // The SDK is made to report nothing ready, so the tap must end in the log line and not in a
  // shown ad.
  ad.SetReady(false);
  Title()->Btn_ShowInterAd();
  EXPECT_EQ(ad.ShownCount(platform::AdKind::Interstitial), 0);
  EXPECT_EQ(CountLogs("Btn_ShowInterAd: no interstitial is ready"), 1);
  ad.SetReady(true);
  // The manager learns of the ready ad only as frames pass, so the test steps until it does before
  // tapping again.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsInterAdOk(AdManager::kAutoAdType); }, 5));
  Title()->Btn_ShowInterAd();
  EXPECT_EQ(ad.ShownCount(platform::AdKind::Interstitial), 1);
  // The close comes from the SDK's thread and runs on the main thread.
  ad.WaitIdle();
  EXPECT_TRUE(StepUntil([&] { return CountLogs("Btn_ShowInterAd: closed") == 1; }, 2));
}

TEST_F(TitleScreenTest, TheFiftiethTapOpensTheDeveloperPanelInADeveloperBuild) {
  Window_Start::DeveloperBuild() = true;
  BootToTitle();
  // Stops one short to pin the exact threshold. The counter is back at 0 after the fiftieth tap,
  // so another panel opening would need a full new count.
  for (int i = 0; i < 49; ++i) Title()->Btn_OpenDebug();
  EXPECT_FALSE(Title()->m_DebugBtn->activeSelf());
  Title()->Btn_OpenDebug();
  EXPECT_TRUE(Title()->m_DebugBtn->activeSelf());
  EXPECT_EQ(Title()->touchCount1, 0);
  Title()->Btn_DebugTest();
  EXPECT_TRUE(GameDataManager::IsDebugTest);
  EXPECT_EQ(Title()->m_DebugText->text(), "调试模式已开启");
  // The same button toggles: the first tap turned the mode on, this one turns it off, and the
  // label follows.
  Title()->Btn_DebugTest();
  EXPECT_EQ(Title()->m_DebugText->text(), "调试模式已关闭");
}

TEST_F(TitleScreenTest, TheInterstitialTestButtonShowsOneOnlyInADeveloperBuild) {
  Window_Start::DeveloperBuild() = false;
  BootToTitle();
  // The interstitial placement loads 2 s after the ads start.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsInterAdOk(AdManager::kAutoAdType); }, 5));
  Title()->Btn_ShowInterAd();
  EXPECT_EQ(platform::AdSdk::Get().ShownCount(platform::AdKind::Interstitial), 0);
  // The flag is read at the tap, so the same open title changes its answer. An ad was already
  // ready for the refused tap, which leaves the build as the only reason for the count of 0.
  Window_Start::DeveloperBuild() = true;
  Title()->Btn_ShowInterAd();
  EXPECT_EQ(platform::AdSdk::Get().ShownCount(platform::AdKind::Interstitial), 1);
}

TEST_F(TitleScreenTest, DeveloperCaseNumbersOutsideZeroToNineAreIgnored) {
  Window_Start::DeveloperBuild() = true;
  BootToTitle();
  GameDataManager::set_LastMission(0);
  // One input for each way to fail: just above the range, below it, not a number, not a whole
  // number, and empty. None may change the stored 0.
  for (const char* text : {"10", "-1", "x", "3.5", ""}) {
    Title()->m_inputField->set_text(text);
    Title()->Btn_StartLvByID();
    EXPECT_EQ(GameDataManager::LastMission(), 0) << text;
  }
  // The top of the range is still accepted.
  Title()->m_inputField->set_text("9");
  Title()->Btn_StartLvByID();
  EXPECT_EQ(GameDataManager::LastMission(), 9);
}

TEST_F(TitleScreenTest, WithoutNetworkStartShowsTheNoNetworkBoxAndStays) {
  BootToTitle();
  // Cut after booting, so only the start button meets the missing network.
  engine::Application::Facts().internetReachability = engine::NetworkReachability::NotReachable;
  Title()->Btn_Start();
  EXPECT_EQ(BoxText(), "No network connection. Please check your network and try again.");
  EXPECT_FALSE(Box()->m_CloseBtn->activeSelf());
  // Longer than the 1.1 s after which the other tests find the intro, so a start that was merely
  // delayed would show up here.
  Seconds(2);
  EXPECT_FALSE(IntroShown());
  EXPECT_TRUE(Shown("StartBtn"));
}

TEST_F(TitleScreenTest, AStoreReviewChannelStartsWithoutNetwork) {
  // Set before the boot so that the whole start-up runs on this channel.
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::Xiaomi);
  BootToTitle();
  engine::Application::Facts().internetReachability = engine::NetworkReachability::NotReachable;
  Title()->Btn_Start();
  EXPECT_EQ(BoxText(), "");
  Seconds(1.1);
  EXPECT_TRUE(IntroShown());
  // The health notice stands in for the menu.
  EXPECT_FALSE(Title() ? Title()->m_BtnGroup->gameObject()->activeSelf() : false);
}

TEST_F(TitleScreenTest, WithoutATrustedTimeStartGoesOnToTheIntro) {
  // The false leaves the server time unobtained, which the last check confirms is still so once
  // the intro is up.
  Boot(1700000000, false);
  ASSERT_TRUE(StepUntil([this] { return Shown("StartBtn"); }));
  Seconds(3);
  Title()->Btn_Start();
  EXPECT_EQ(BoxText(), "");
  // The start does not enter the wait for the server that the next test goes through.
  EXPECT_FALSE(Title()->m_WaitHttp);
  Seconds(1.1);
  EXPECT_TRUE(IntroShown());
  EXPECT_FALSE(manager().IsGetServerTime);
}

TEST_F(TitleScreenTest, TheServerBoxWaitsUntilTheTimeArrives) {
  Boot(1700000000, false);
  ASSERT_TRUE(StepUntil([this] { return Shown("StartBtn"); }));
  Seconds(3);
  // Nothing in the game shows it; its wait still starts the game.
  Title()->ShowNotNetWorkTip();
  EXPECT_EQ(BoxText(), "Could not reach the server. Please try again later.");
  // Yes starts the wait: the loading icon shows, and the floating image takes the touches so the
  // title's buttons cannot be pressed meanwhile.
  Box()->Btn_CWYes();
  EXPECT_TRUE(Title()->m_WaitHttp);
  EXPECT_TRUE(Title()->m_Loadicon->gameObject()->activeSelf());
  EXPECT_TRUE(Title()->m_FloatingImage->raycastTarget);
  // Ten seconds on the box comes back.
  Seconds(10.1);
  EXPECT_EQ(BoxText(), "Could not reach the server. Please try again later.");
  EXPECT_FALSE(IntroShown());
  // The time arrives: the game goes on by itself.
  Z_SDK::GetServerTime::set_IsGetServerTime(true);
  Frames(2);
  EXPECT_TRUE(manager().IsGetServerTime);
  EXPECT_FALSE(Title()->m_WaitHttp);
  Seconds(1.1);
  EXPECT_TRUE(IntroShown());
  EXPECT_FALSE(Box()->IsOpen);
}

TEST_F(TitleScreenTest, TheDeleteButtonShowsOnceACaseWasPlayed) {
  BootToTitle();
  EXPECT_FALSE(Title()->m_ClearBtn->activeSelf());
  // The open title was built while no case had been played, so it is replaced by one that opens
  // with the new value. The frame in between lets the old one go first.
  WindowManager::Instance()->DestroyWindow(WindowName::Window_Start);
  Frames(1);
  GameDataManager::set_LastMission(1);
  Window_Start::OpenWindow();
  Seconds(4);
  EXPECT_TRUE(Title()->m_ClearBtn->activeSelf());
  // An active button could still be transparent, so its opacity is checked as well, after time
  // enough for it to appear.
  EXPECT_FLOAT_EQ(Title()->m_ClearBtn->GetComponent<engine::Image>()->color().a, 1);
}

TEST_F(TitleScreenTest, JapaneseUsesItsOwnTitleWithTheEnglishStartButton) {
  Boot();
  // The language is changed after the bundles have loaded but before the title shows, so the title
  // has to pick it up by itself.
  ASSERT_TRUE(StepUntil([this] { return manager().LoadAssetBundlOk; }));
  GameDataManager::set_Language(6);
  ASSERT_TRUE(StepUntil([this] { return Shown("StartBtn"); }));
  Frames(1);
  EXPECT_EQ(Title()->m_GameNameImg->sprite()->name, "start_title_jp");
  EXPECT_EQ(Title()->m_GameNameImg2->sprite()->name, "start_titlelight_jp");
  EXPECT_EQ(Title()->m_StartImg->sprite()->name, "start_btn_en");
}

// The texts table's column of one language, by key.
std::map<std::string, std::string> TextsIn(const std::string& column) {
  // Reads the table from the source folder and not through LanguageManager, which gives the labels
  // something independent to be compared with.
  std::string folder = std::string(ZK_SOURCE_DIR) + "/content/gamedatas";
  // A missing or unreadable table throws nothing: parsing gives a value that is no object, the map
  // stays empty, and the key check in the test below fails with the key's name.
  auto doc = nlohmann::json::parse(
      engine::table_fragments::Read(folder, "LanguageText", nullptr).value_or(""), nullptr, false);
  std::map<std::string, std::string> texts;
  if (doc.is_object() && doc.contains("LanguageText"))
    for (auto& row : doc["LanguageText"]) texts[row.value("ID", "")] = row.value(column, "");
  return texts;
}

TEST_F(TitleScreenTest, EveryLabelReadsTheChosenLanguageFromTheTextsTable) {
  BootToTitle();
  for (auto [language, column] : {std::pair{1, "Ch"}, {6, "Ja"}, {2, "En"}}) {
    SCOPED_TRACE(column);
    auto texts = TextsIn(column);
    WindowManager::Instance()->DestroyWindow(WindowName::Window_Start);
    Frames(1);
    GameDataManager::set_Language(language);
    // The texts are loaded again after the language number changes and before the new window
    // opens, because its labels take their words from them.
    LanguageManager::Instance().GetLanguageInfo();
    GameDataManager::set_LastMission(1);  // the delete button shows too
    Window_Start::OpenWindow();
    Seconds(4);
    ASSERT_TRUE(Title()->m_ClearBtn->activeSelf());
    // Counted so that a title with a label missing, or with none at all, cannot pass just because
    // the loop found nothing wrong.
    int labels = 0;
    for (auto* text : Title()->gameObject()->GetComponentsInChildren<engine::Text>()) {
      // The label object's parent names the button, which makes a failure readable.
      std::string name = text->gameObject()->parent()->name();
      // The footer names the rights holder, the same in every language.
      if (name == "Footer") continue;
      auto* bound = text->gameObject()->GetComponent<LanguageText>();
      ASSERT_NE(bound, nullptr) << name << "'s label does not follow the language";
      // Checked before the lookups below, since the map's operator[] would quietly add an empty
      // text for an unknown key.
      ASSERT_TRUE(texts.count(bound->m_LanguageKey)) << bound->m_LanguageKey;
      EXPECT_FALSE(texts[bound->m_LanguageKey].empty()) << bound->m_LanguageKey;
      EXPECT_EQ(text->text(), texts[bound->m_LanguageKey]) << name;
      ++labels;
    }
    // Start, sound, shop, rate, more games and delete.
    EXPECT_EQ(labels, 6);
  }
}

TEST_F(TitleScreenTest, TheSoundSwitchClicksOnlyWhenTurnedOff) {
  BootToTitle();
  ASSERT_TRUE(GameDataManager::IsOpenSound());
  auto* effects = SoundManager::Instance()->m_ASEffect.get();
  Title()->Btn_SoundClick();
  EXPECT_EQ(effects->oneShotsPlaying(), 1);
  EXPECT_FALSE(GameDataManager::IsOpenSound());
  EXPECT_EQ(Title()->m_SoundImage->sprite()->name, "sound_off");
  // The music is paused, not stopped, so that turning the sound back on can resume it.
  EXPECT_TRUE(SoundManager::Instance()->m_ASBGM->isPaused());
  // Lets the first click finish; a count of 0 after the second tap then shows that turning the
  // sound on plays none.
  Seconds(1);
  Title()->Btn_SoundClick();
  EXPECT_EQ(effects->oneShotsPlaying(), 0);
  EXPECT_TRUE(GameDataManager::IsOpenSound());
  EXPECT_EQ(Title()->m_SoundImage->sprite()->name, "sound_on");
  EXPECT_TRUE(SoundManager::Instance()->m_ASBGM->isPlaying());
}

TEST_F(TitleScreenTest, StartingLeavesForTheIntroAndDestroysTheTitle) {
  BootToTitle();
  EXPECT_EQ(SoundManager::Instance()->m_NowPlayBgName, "Home_s");
  Title()->Btn_Start();
  Seconds(1.1);
  EXPECT_TRUE(IntroShown());
  // The title is removed only after the intro is up, so it gets one more frame before the manager
  // is asked for it.
  Frames(1);
  EXPECT_EQ(WindowManager::Instance()->FindWindow(WindowName::Window_Start), nullptr);
  // The intro plays with the game area clipped.
  EXPECT_TRUE(root().m_GameClipMask->enabled());
}

TEST_F(TitleScreenTest, TheCurrentCaseIsDeletedOnlyAfterYesInBothBoxes) {
  struct Case {
    // "n" ends at the first box, "yn" gets as far as the second and refuses there, and only "yy"
    // deletes.
    const char* answers;  // y yes, n no, in box order
    bool deleted;
  };
  for (const Case& c : {Case{"yy", true}, Case{"n", false}, Case{"yn", false}}) {
    BootToTitle();
    GameDataManager::set_LastMission(1);
    // The files count cases from one and the last case from zero: with the last case at 1, the
    // current files are Mission2 and Mission2Clues while its setting is OK_1. Mission1Clues stands
    // for another case.
    for (const char* file : {"Mission2", "Mission2Clues", "Mission1Clues", "GameTips"})
      ASSERT_TRUE(FileManager::WriteFile(file, "{}"));
    GameDataManager::SaveSetting("OK_1", "1");
    GameDataManager::SaveSetting("Mission2Unlock", "1");
    Title()->Btn_MissionDataDelete();
    for (const char* a = c.answers; *a; ++a) {
      // Each yes must bring up the next box by itself, so an open box is required before every
      // answer.
      ASSERT_TRUE(Box() && Box()->IsOpen) << c.answers;
      if (*a == 'y')
        Box()->Btn_CWYes();
      else
        Box()->Btn_CWCancel();
    }
    EXPECT_FALSE(Box()->IsOpen) << c.answers;
    auto exists = [](const char* f) { return std::filesystem::exists(FileManager::PathOf(f)); };
    // Negated so that one line serves both outcomes: the file is gone exactly when the case
    // expects deletion.
    EXPECT_EQ(!exists("Mission2"), c.deleted) << c.answers;
    EXPECT_EQ(!exists("Mission2Clues"), c.deleted) << c.answers;
    EXPECT_EQ(GameDataManager::GetSetttingData("OK_1", false), !c.deleted) << c.answers;
    // Other cases, the unlock and the bought hints stay.
    EXPECT_TRUE(exists("Mission1Clues")) << c.answers;
    EXPECT_TRUE(exists("GameTips")) << c.answers;
    EXPECT_TRUE(GameDataManager::GetSetttingData("Mission2Unlock", false)) << c.answers;
    EXPECT_EQ(GameDataManager::LastMission(), 1) << c.answers;
    // Run by hand to give the next answers a fresh shell. The last SetUp() is matched by the
    // TearDown() that gtest calls after the test, so the calls stay paired.
    TearDown();
    SetUp();
  }
}

TEST_F(TitleScreenTest, TheShopButtonOpensTheStoreOnTheHintsTab) {
  BootToTitle();
  Title()->Btn_Shop();
  auto* store = WindowManager::Instance()->GetWindow<Window_Store>(WindowName::Window_Store);
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->IsOpen);
  // Tab 2 is the hints page, so the shop button has to choose it instead of leaving the store on
  // another tab.
  EXPECT_EQ(store->toggleIndex, 2);
}

}  // namespace
