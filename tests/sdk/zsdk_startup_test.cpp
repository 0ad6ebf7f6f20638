/*
 * Runs the ZSDK facade frame by frame and checks the no-network alert, the online time, the pop-up
 * font, the back key, the login flag, the language code and the opening of web pages. Started
 * makes the facade and runs its first frame; from there Seconds moves time on at 60 frames a
 * second, and checks sit just before and just after the moment something is due. The device's
 * language, network and editor state are set through Application::Facts, and alerts are read from
 * the recorded Java calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/asset/asset_utility.h"
#include "core/get_server_time.h"
#include "core/sdk_platform.h"
#include "core/user_data.h"
#include "core/zip/zip_pack.h"
#include "engine/application.h"
#include "engine/font.h"
#include "engine/input.h"
#include "sdk/ad_base.h"
#include "sdk/ad_manager.h"
#include "sdk/zsdk.h"
#include "sdk_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using platform::JavaLayer;
using Zelkor::Core::UserData;

// The facade as it runs from its first frame, on Android so that the
// native alert reaches the Java stand-in.
class ZsdkStartup : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    UserData::Forget();
    // With a base time in place the start does not go looking for a time source.
    Z_SDK::GetServerTime::set_NTPServerTime(1700000000);
    OnAndroid();
  }
  void TearDown() override {
    Z_SDK::GetServerTime::Shutdown();
    UserData::Forget();
    // A static flag that the login test changes; it would otherwise carry over into later tests.
    Z_SDK::Platform::IsJwf = false;
    SdkTest::TearDown();
  }
  // Makes the facade and runs whole seconds of frames from its start.
  ZSDK& Started() {
    ZSDK* sdk = ZSDK::Instance();
    Frames(1);
    return *sdk;
  }
  // The half rounds to the nearest frame. A product such as 2.9 * 60 may land just below 174, and
  // the cast alone would then lose a frame.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  std::vector<platform::JavaCall> Alerts() const {
    std::vector<platform::JavaCall> out;
    for (auto& c : JavaLayer::Get().Calls())
      if (c.method == "ShowAlert") out.push_back(c);
    return out;
  }
  void Offline() {
    engine::Application::Facts().internetReachability = engine::NetworkReachability::NotReachable;
  }
};

TEST_F(ZsdkStartup, TheNoNetworkAlertComesOnceThreeSecondsAfterStartAndOnlyWhenSwitchedOn) {
  struct Case {
    bool checkOn;
    bool offline;
    size_t alerts;
  };
  // Both conditions are needed: the switch alone or the missing network alone gives no alert.
  for (Case c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(::testing::Message() << "check " << c.checkOn << " offline " << c.offline);
    // Each case needs a start of its own, so the shared state is reset here and the facade is
    // destroyed at the end of the loop.
    ResetStatics();
    engine::Application::Facts().internetReachability =
        c.offline ? engine::NetworkReachability::NotReachable
                  : engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    ZSDK* sdk = ZSDK::Instance();
    // Set before the first frame runs. Started runs that frame itself, which is why it is not used
    // here.
    sdk->StartNetWorkCheck = c.checkOn;
    Frames(1);
    Seconds(2.9);
    EXPECT_TRUE(Alerts().empty());
    // Brings the time to 3.1 s after 2.9 s without an alert, so the alert falls due at about three
    // seconds.
    Seconds(0.2);
    EXPECT_EQ(Alerts().size(), c.alerts);
    // Later checks while still offline show no second one.
    Seconds(10);
    EXPECT_EQ(Alerts().size(), c.alerts);
    engine::Destroy(sdk->gameObject());
    Frames(1);
  }
}

TEST_F(ZsdkStartup, TheAlertSpeaksTheSystemLanguageAndItsOneButtonQuits) {
  struct Case {
    SystemLanguage language;
    const char* title;
    const char* button;
  };
  // All three Chinese settings share one text, and a language without its own text, such as
  // French, gets English.
  const Case cases[] = {
      {SystemLanguage::ChineseSimplified, "网络错误", "退出游戏"},
      {SystemLanguage::ChineseTraditional, "网络错误", "退出游戏"},
      {SystemLanguage::Chinese, "网络错误", "退出游戏"},
      {SystemLanguage::Japanese, "ネットワークエラー", "クローズ"},
      {SystemLanguage::English, "Network error", "Exit"},
      {SystemLanguage::French, "Network error", "Exit"},
  };
  Offline();
  ZSDK& sdk = Started();
  // Needed although the check is called by hand below, because the alert depends on this switch.
  sdk.StartNetWorkCheck = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The alert is shown only once per start. This reset lets it appear again for the next
    // language.
    ZSDK::ResetForTests();
    JavaLayer::Get().ClearCalls();
    engine::Application::Facts().systemLanguage = c.language;
    ZSDK::CheckAndShowNetworkError();
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    // Activity, title, message, first and second button.
    ASSERT_EQ(alerts[0].args.size(), 5u);
    EXPECT_EQ(alerts[0].args[1], c.title);
    EXPECT_FALSE(alerts[0].args[2].empty());
    EXPECT_EQ(alerts[0].args[3], c.button);
    // The empty text for the second button is what makes this an alert with a single button.
    EXPECT_EQ(alerts[0].args[4], "");
  }
  // Only the first button's id quits.
  JavaLayer::SendMessage("Z_SDK", "AlertCallBack", "2");
  EXPECT_FALSE(engine::Application::QuitRequested());
  JavaLayer::SendMessage("Z_SDK", "AlertCallBack", "1");
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(ZsdkStartup, OnlineTimeGrowsByFiveAtStartAndEveryFiveSecondsAndIsSaved) {
  // Starts from 100 to show that time is added to the stored total. The first frame makes it 105,
  // the step at 5 s makes it 110, and those at 10 s and 15 s bring it to 120.
  UserData::GetData().gameTotalTime = 100;
  Started();
  EXPECT_EQ(UserData::GetData().gameTotalTime, 105);
  Seconds(4.9);
  EXPECT_EQ(UserData::GetData().gameTotalTime, 105);
  Seconds(0.2);
  EXPECT_EQ(UserData::GetData().gameTotalTime, 110);
  Seconds(10);
  EXPECT_EQ(UserData::GetData().gameTotalTime, 120);
  // Reads the record back from storage; the object in memory would show 120 even if nothing had
  // been saved.
  auto saved = UserData::ParseData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->gameTotalTime, 120);
}

// The pop-up font, with the SDK's bundle loader reading a bundle folder of
// the test's own.
class ZsdkFont : public ZsdkStartup {
 protected:
  void SetUp() override {
    ZsdkStartup::SetUp();
    engine::Application::Facts().streamingAssetsPath = content_.path();
  }
  // Writes the bundle "font" holding fonts of these names.
  void FontBundle(const std::vector<std::string>& fonts) {
    // Holds the loose files only until they are packed; it is removed when this helper returns,
    // and the bundle remains.
    testing_support::TempDir folder;
    std::string index = R"({"format": 1, "name": "font", "dependencies": [], "assets": [)";
    fs::create_directories(folder.path() + "/assets");
    for (size_t i = 0; i < fonts.size(); ++i) {
      // A comma goes before each entry except the first. A font "A" gives {"name": "A", "type":
      // "Font", "file": "assets/A.ttf"}.
      index += (i ? ", " : "") + std::string(R"({"name": ")") + fonts[i] +
               R"(", "type": "Font", "file": "assets/)" + fonts[i] + R"(.ttf"})";
      // The content is no real font. The tests compare names only.
      std::ofstream(folder.File("assets/" + fonts[i] + ".ttf"), std::ios::binary) << "ttf";
    }
    index += "]}";
    std::ofstream(folder.File("index.json"), std::ios::binary) << index;
    const std::string bundle = Zelkor::Asset::AssetUtility::GetAbPath("font");
    fs::create_directories(fs::path(bundle).parent_path());
    // A failed ASSERT leaves just this helper. The test goes on and then fails on the font name.
    ASSERT_TRUE(Z_SDK::ZipPack::PackFolder(folder.path(), bundle, std::nullopt).ok);
  }
  std::string FontAfterLoad() {
    ZSDK& sdk = Started();
    // The font arrives some frames after the start, so this waits up to 120 frames, or two
    // seconds, and stops as soon as it is there.
    for (int i = 0; i < 120 && !sdk.font; ++i) Frames(1);
    return sdk.font ? sdk.font->name : "(none)";
  }
  testing_support::TempDir content_;
};

TEST_F(ZsdkFont, TheFirstHanSansFontOfTheBundleIsKept) {
  // Two names match, and the earlier one in the bundle's index wins, even though it is the bold
  // one. The first font is passed over because its name does not match.
  FontBundle({"Roboto-Regular", "SourceHanSansSC-Bold", "SourceHanSansSC-Regular"});
  EXPECT_EQ(FontAfterLoad(), "SourceHanSansSC-Bold");
}

TEST_F(ZsdkFont, WithoutTheBundleOrAHanSansFontThePopUpsGetTheDefaultFont) {
  // No bundle was written. The default font's name has "CN" where the bundle fonts have "SC", so
  // the two cannot be mixed up.
  EXPECT_EQ(FontAfterLoad(), "SourceHanSansCN-Regular");
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "the default font is used"), 1);
}

TEST_F(ZsdkFont, ABundleWithoutHanSansGivesTheDefaultFontToo) {
  // This bundle loads without trouble but has no matching font. That leads to the same default as
  // a missing bundle.
  FontBundle({"Roboto-Regular"});
  EXPECT_EQ(FontAfterLoad(), "SourceHanSansCN-Regular");
}

// An ad network that counts the exit hooks it is told.
class ExitProbe : public AdBase {
 public:
  // The counter belongs to the test and is only pointed to, so it has to outlive the probe.
  explicit ExitProbe(int* exits) : exits_(exits) { adType = ADTYPE::A_OPPO; }
  void OnExitGame() override { ++*exits_; }

 private:
  int* exits_;
};

TEST_F(ZsdkStartup, ReleasingTheBackKeyTellsEveryAdNetworkTheGameExits) {
  ZSDK& sdk = Started();
  // No controller yet: nobody to tell, nothing made.
  sdk.ExitGame();
  // The same exit by way of the key: with no controller, it must pass without harm too.
  engine::Input::PressKey(engine::KeyCode::Escape);
  Frames(3);
  int exits = 0;
  AdManager::AdCtr()->RegisterAd(std::make_shared<ExitProbe>(&exits));
  // Held down: nothing until it is let go, then once.
  engine::Input::SetKey(engine::KeyCode::Escape, true);
  Frames(5);
  EXPECT_EQ(exits, 0);
  // The release is what counts, not the press. The three frames after it would also show a second
  // call.
  engine::Input::SetKey(engine::KeyCode::Escape, false);
  Frames(3);
  EXPECT_EQ(exits, 1);
  // Other keys do not count.
  engine::Input::PressKey(engine::KeyCode::Backspace);
  Frames(3);
  EXPECT_EQ(exits, 1);
  // Lets go of the probe before the local counter it points to goes out of scope.
  AdManager::ResetForTests();
}

TEST_F(ZsdkStartup, TheLoginFlagCountsOnlyOnMiniGameAndJwfBuilds) {
  struct Case {
    Z_SDK::ChannelID channel;
    bool jwf;
    bool loginWhenSetFalse;
  };
  using Z_SDK::ChannelID;
  // On an ordinary channel such as TapTap the flag is ignored and the player always counts as
  // logged in. A jwf build or the WxMini channel respects the false.
  for (Case c : {Case{ChannelID::TapTap, false, true}, Case{ChannelID::GooglePlay, true, false},
                 Case{ChannelID::WxMini, false, false}}) {
    SCOPED_TRACE(Z_SDK::ChannelIDName(c.channel));
    OnChannel(c.channel);
    Z_SDK::Platform::IsJwf = c.jwf;
    // The same facade serves all three cases, so the channel and the jwf flag are looked up when
    // IsLogin is asked, not fixed when the facade is made.
    ZSDK& sdk = *ZSDK::Instance();
    sdk.set_IsLogin(false);
    EXPECT_EQ(sdk.IsLogin(), c.loginWhenSetFalse);
    sdk.set_IsLogin(true);
    EXPECT_TRUE(sdk.IsLogin());
  }
}

TEST_F(ZsdkStartup, TheLanguageCodeIsOneForChineseSixForJapaneseAndTwoOtherwise) {
  const std::pair<SystemLanguage, int> cases[] = {
      {SystemLanguage::Chinese, 1},
      {SystemLanguage::ChineseSimplified, 1},
      {SystemLanguage::ChineseTraditional, 1},
      {SystemLanguage::Japanese, 6},
      {SystemLanguage::English, 2},
      {SystemLanguage::Korean, 2},
      {SystemLanguage::Unknown, 2},
  };
  // Languages without a code of their own, here Korean and Unknown, share 2 with English.
  for (auto [language, code] : cases) {
    engine::Application::Facts().systemLanguage = language;
    EXPECT_EQ(ZSDK::GetNowLanguage(), code) << static_cast<int>(language);
  }
}

TEST_F(ZsdkStartup, APageOpensInTheJavaWebViewOnADeviceAndInTheBrowserInTheEditor) {
  ZSDK& sdk = Started();
  sdk.ShowWeb("https://example.invalid/privacy");
  ASSERT_EQ(java().CountCalls("ShowWeb"), 1);
  EXPECT_TRUE(engine::Application::OpenedUrls().empty());
  // The platform is still Android, so the editor flag alone sends the page to the browser.
  engine::Application::Facts().isEditor = true;
  sdk.ShowWeb("https://example.invalid/terms");
  // Still one call, the one from before: the second page did not go to Java as well.
  EXPECT_EQ(java().CountCalls("ShowWeb"), 1);
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>{"https://example.invalid/terms"});
}

}  // namespace
