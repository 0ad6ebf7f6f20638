// Cross-promotion: which promotion targets this application, the pop-up's
// wait for the compliance check, its picture cache and its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "compliance_fixture.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "platform/firebase.h"
#include "sdk/remote_config.h"
#include "sdk/talking_data_ga.h"
#include "services/auth_data.h"
#include "services/pop_self_ad.h"
#include "services/self_ad_request.h"
#include "tools/standin-services/standin_player_extras.h"

namespace {

using Z_SDK::ChannelID;

// Follows a promotion from its source to the screen. SelfADRequest gets it from the loopback
// service, or on Google Play from the remote configuration; GetInfo picks the entry aimed at this
// application; Pop_SelfAD shows it once the compliance check has passed. The first test runs
// GetInfo on a table alone, the others share the SelfAD fixture. Delays are counted in frames, 60
// to a second. This id must equal the application's own package name, or no entry would match.
constexpr const char* kSelf = "com.zelkor.detective";

// The ID is always "1", since no case here depends on it; ids is a comma-separated list of package
// names.
SelfADCfg Cfg(const std::string& ids, const std::string& link, std::vector<SelfADInfo> i18n) {
  return SelfADCfg{"1", ids, link, std::move(i18n)};
}

TEST(SelfADCfgs, TheLastConfigTargetingThisAppWins) {
  // The facts are global and this plain TEST has no fixture to restore them, so they are reset at
  // both ends.
  engine::Application::ResetFacts();
  engine::Application::Facts().systemLanguage = engine::SystemLanguage::ChineseSimplified;
  struct Case {
    const char* name;
    std::vector<SelfADCfg> cfgs;
    SelfADShow want;
  };
  const SelfADInfo en{"English", "Game EN", "https://i/en.png"};
  const SelfADInfo cn{"ChineseSimplified", "游戏", "https://i/cn.png"};
  const std::vector<Case> cases = {
      {"listed second",
       {Cfg(std::string("com.other,") + kSelf, "https://a", {en})},
       {"Game EN", "https://i/en.png", "https://a"}},
      {"two matches: the second",
       {Cfg(kSelf, "https://a", {en}), Cfg(kSelf, "https://b", {cn})},
       {"游戏", "https://i/cn.png", "https://b"}},
      {"the device's language",
       {Cfg(kSelf, "https://a", {en, cn})},
       {"游戏", "https://i/cn.png", "https://a"}},
      {"no such language: the first",
       {Cfg(kSelf, "https://a", {en, SelfADInfo{"Japanese", "J", "j"}})},
       {"Game EN", "https://i/en.png", "https://a"}},
      {"empty list keeps an earlier name",
       {Cfg(kSelf, "https://a", {en}), Cfg(kSelf, "https://b", {})},
       {"Game EN", "https://i/en.png", "https://b"}},
      {"empty list alone", {Cfg(kSelf, "https://a", {})}, {"", "", "https://a"}},
      {"no target",
       {Cfg("com.other", "https://a", {en}), Cfg(std::string(kSelf) + "x", "https://b", {cn})},
       {"", "", ""}},
  };
  for (const Case& c : cases) {
    SelfADShow got = SelfADCfgs{c.cfgs}.GetInfo();
    EXPECT_EQ(got.AppName, c.want.AppName) << c.name;
    EXPECT_EQ(got.ImageUrl, c.want.ImageUrl) << c.name;
    EXPECT_EQ(got.DownUrl, c.want.DownUrl) << c.name;
  }
  engine::Application::ResetFacts();
}

class SelfAD : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    // A channel that does request promotions; tests of other channels override it.
    Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
    standin::AddPlayerExtrasRoutes(http());
  }
  void TearDown() override {
    Zelkor::RemoteConfig::ResetForTests();
    ComplianceTest::TearDown();
  }
  // Looks the pop-up up anew at each call and gives nullptr when none is open, so no test keeps a
  // pointer past a close.
  static Pop_SelfAD* Pop() {
    engine::GameObject* shown = Authentication_Flow::GetChildByName("Pop_SelfAD");
    return shown ? shown->GetComponent<Pop_SelfAD>() : nullptr;
  }
  std::string ImageUrl() const { return http_url(standin::kSelfAdImagePath); }
  std::string http_url(const std::string& path) const {
    // The cast is there because the base fixture's http() is not const.
    return const_cast<SelfAD*>(this)->http().Url(path);
  }
  bool Shown() {
    return Until([] { return Pop() != nullptr; }, 12);
  }
};

TEST_F(SelfAD, AnAnswerBeforeTheComplianceCheckShowsThePopUpFourSecondsAfterItPasses) {
  SelfADRequest::Init();
  // The request goes out although the compliance check is still open; only the showing waits.
  ASSERT_TRUE(Until([this] { return http().Hits(standin::kSelfAdPath) == 1; }));
  Frames(30);
  Frames(10 * 60);  // answered long ago, the check still open
  EXPECT_EQ(Pop(), nullptr);

  AuthData::SaveAuthentication();  // the check passes
  Frames(2);
  // With the two frames before, 182 have passed since the check, about three seconds. The 60 that
  // follow make 242, just beyond the 240 of four seconds. A delay counted from the answer would
  // have run out long ago and shown the pop-up already.
  Frames(3 * 60);
  EXPECT_EQ(Pop(), nullptr);
  Frames(60);
  ASSERT_NE(Pop(), nullptr);
  EXPECT_EQ(Pop()->m_AppName->text(), "Detective II");
  EXPECT_TRUE(Authentication_Flow::AnyMaskedChild());
  int shows = 0;
  for (auto& e : TalkingDataGA::eventCache) shows += e.eventID == "onSelfAdShow";
  EXPECT_EQ(shows, 1);
}

TEST_F(SelfAD, ThePictureIsCachedInsideTheDataFolderAndShown) {
  AuthData::SaveAuthentication();
  SelfADRequest::Init();
  ASSERT_TRUE(Shown());
  const std::string cached = Pop_SelfAD::CachePath(Pop()->m_AdImageUrl);
  // The name is made from the picture's address, so its slashes must not turn into subfolders or
  // lead out of the data folder.
  EXPECT_EQ(std::filesystem::path(cached).parent_path(), std::filesystem::path(data_dir()));
  EXPECT_EQ(Pop_SelfAD::CachePath(Pop()->m_AdImageUrl), cached);  // the same name every time
  ASSERT_TRUE(Until([] { return Pop()->m_AdImage->sprite() != nullptr; }));
  // Fully opaque once the picture is in place.
  EXPECT_EQ(Pop()->m_AdImage->color().a, 1.f);
  EXPECT_TRUE(std::filesystem::exists(cached));
  // Equal sizes show that the downloaded bytes are stored whole.
  EXPECT_EQ(std::filesystem::file_size(cached), standin::SelfAdPng().size());

  // A second showing reads the cache.
  const int downloads = http().Hits(standin::kSelfAdImagePath);
  Pop()->Btn_Close();
  Frames(2);
  EXPECT_EQ(Pop(), nullptr);
  SelfADRequest::Init();
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(Until([] { return Pop()->m_AdImage->sprite() != nullptr; }));
  // An unchanged count means the sprite came from the file and not from a second download.
  EXPECT_EQ(http().Hits(standin::kSelfAdImagePath), downloads);
}

TEST_F(SelfAD, APictureThatFailsStillShowsThePopUpWithoutIt) {
  AuthData::SaveAuthentication();
  http().SetMode(standin::kSelfAdImagePath, standin::Mode::NotFound);
  SelfADRequest::Init();
  ASSERT_TRUE(Shown());
  Frames(60);
  EXPECT_EQ(Pop()->m_AdImage->sprite(), nullptr);
  EXPECT_GE(CountLogs(engine::LogType::Error, ""), 1);
  // A failed download must leave no file, or the next showing would take it for the cached
  // picture.
  EXPECT_FALSE(std::filesystem::exists(Pop_SelfAD::CachePath(Pop()->m_AdImageUrl)));
}

TEST_F(SelfAD, OnlyWebLinksAreOpened) {
  AuthData::SaveAuthentication();
  struct Case {
    std::string link;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://www.taptap.cn/app/1", true}, {"HTTP://example.com/x", true},
      {"javascript:alert(1)", false},        {"file:///etc/passwd", false},
      {"intent://scan#Intent;end", false},   {"https://", false}};
  for (const Case& c : cases) {
    // Cleared in each round, so that the count below covers this link alone.
    engine::Application::ClearRecords();
    // Opened directly, which skips the request and the choice of a target.
    Pop_SelfAD::OpenSelfAD("Game", ImageUrl(), c.link);
    ASSERT_TRUE(Shown()) << c.link;
    Pop_SelfAD* pop = Pop();
    pop->Btn_DownApp();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), c.opened ? 1u : 0u) << c.link;
    EXPECT_NE(Pop(), nullptr);  // stays open
    pop->Btn_Close();
    Frames(2);
  }
  int clicks = 0;
  for (auto& e : TalkingDataGA::eventCache)
    if (e.eventID == "onSelfAdClick" && e.parameters.at(0).first == "detective2") ++clicks;
  // A click is recorded for refused links as well, so all six cases count.
  EXPECT_EQ(clicks, static_cast<int>(cases.size()));
}

TEST_F(SelfAD, AnswersThatDoNotTargetThisAppShowNothing) {
  AuthData::SaveAuthentication();
  struct Case {
    const char* name;
    std::string body;
    standin::Mode mode;
  };
  // The first two rows are readable answers that fail on content: one names other packages, one
  // has no link. In the others the mode spoils the answer.
  const std::vector<Case> cases = {
      {"other apps",
       R"({"AppName": "A", "ImageUrl": "https://i/a.png", "packageName": "com.a,com.b", "DownUrl": "https://d"})",
       standin::Mode::Ok},
      {"no link",
       R"({"AppName": "A", "ImageUrl": "https://i/a.png", "packageName": "com.zelkor.detective"})",
       standin::Mode::Ok},
      {"server error", "{}", standin::Mode::Fail},
      {"array", "{}", standin::Mode::Array},
      {"empty", "{}", standin::Mode::Empty},
      {"not JSON", "{}", standin::Mode::Bad},
  };
  for (const Case& c : cases) {
    standin::AddSelfAdRoute(http(), c.body);
    http().SetMode(standin::kSelfAdPath, c.mode);
    // Without the reset, the wait below would be satisfied by an earlier round's request.
    http().ResetHits();
    SelfADRequest::UrlRequest();
    ASSERT_TRUE(Until([this] { return http().Hits(standin::kSelfAdPath) >= 1; })) << c.name;
    // Six seconds, longer than the four-second delay, so a pop-up that was going to appear would
    // be there by now.
    Frames(6 * 60);
    EXPECT_EQ(Pop(), nullptr) << c.name;
  }
}

TEST_F(SelfAD, ChannelsWithoutRealNameRulesAskNothing) {
  Z_SDK::Tools::SetChannelID(ChannelID::Vivo);
  SelfADRequest::Init();
  Frames(60);
  EXPECT_EQ(http().Hits(standin::kSelfAdPath), 0);
}

TEST_F(SelfAD, GooglePlayTakesThePromotionFromTheRemoteConfiguration) {
  Z_SDK::Tools::SetChannelID(ChannelID::GooglePlay);  // passes the check by its channel
  auto& remote = platform::FirebaseRemoteConfig::Get();
  // A successful status alone is not enough: the pop-up waits for isFetchComplete, which the test
  // sets later.
  remote.lastFetchStatus = platform::FirebaseFetchStatus::Success;
  remote.SetValue(
      "Self_AD",
      R"({"data": [{"ID": "1", "packageName": "com.zelkor.detective", "DownUrl": "https://d",)"
      R"( "I18N": [{"systemLanguage": "English", "AppName": "Remote Game", "ImageUrl": ")" +
          ImageUrl() + R"("}]}]})");
  SelfADRequest::Init();
  // Far beyond the usual delay, so the absence can only come from waiting for the fetch.
  Frames(10 * 60);
  EXPECT_EQ(Pop(), nullptr);  // waits for the fetch
  Zelkor::RemoteConfig::isFetchComplete = true;
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Pop()->m_AppName->text(), "Remote Game");
  // On this channel the promotion service is never asked.
  EXPECT_EQ(http().Hits(standin::kSelfAdPath), 0);
}

}  // namespace
