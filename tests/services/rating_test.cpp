/*
 * Exercises the star rating pop-up and the manager that launches the store's review flow. The
 * fixture assembles the pop-up by hand, records analytics events in memory, counts closes through
 * the pop-up hook and uses a store object whose requests and launches can be counted. Pop-up tests
 * call the button handlers directly, while manager tests advance frames, because its requests are
 * spread over time. Analytics, hooks, channel, store and manager are shared state, so they are
 * reset around each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/sdk_tools_channel.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "platform/store_review.h"
#include "sdk/analytics_ga.h"
#include "services/rating/pop_rate.h"
#include "services/rating/rate_mgr.h"
#include "services/sdk_popup_hooks.h"
#include "support/runtime_fixture.h"

using Zelkor::Pop_Rate;
using Zelkor::RateMgr;

namespace {

// All three overloads write to one list, so the number of events can be checked whichever was
// used. The string argument of the second is dropped; a test that needs it has to store it first.
struct RecordingAnalytics : IAnalytics {
  std::vector<std::pair<std::string, AnalyticsParams>> events;
  void Init() override {}
  void OnEvent(const std::string& id) override { events.push_back({id, {}}); }
  void OnEvent(const std::string& id, const std::string&) override { events.push_back({id, {}}); }
  void OnEvent(const std::string& id, const AnalyticsParams& p) override {
    events.push_back({id, p});
  }
};

class RatingTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Cleared before registering, so that this test's recorder is the only one to receive events.
    AnalyticsGA::ResetForTests();
    analytics = std::make_shared<RecordingAnalytics>();
    AnalyticsGA::RegisterAnalytics(analytics);
    SdkPopupHooks::Get().RemoveChild = [this](engine::GameObject*) { ++closed; };
    platform::StoreReview::Get().Reset();
    RateMgr::ResetForTests();
  }
  void TearDown() override {
    SdkPopupHooks::Get() = {};
    AnalyticsGA::ResetForTests();
    // The Google Play tests change this global channel; left set, it would alter the manager's
    // behaviour in later tests.
    Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::None);
    RuntimeTest::TearDown();
  }
  Pop_Rate& Popup() {
    auto* go = engine::GameObject::Create("Pop_Rate");
    auto* rateBtn = engine::GameObject::Create("rate", go);
    // The button starts hidden and appears with the first tap, so a rating without a star cannot
    // be sent.
    rateBtn->SetActive(false);
    std::vector<engine::Ref<engine::Image>> stars;
    for (int i = 0; i < 5; ++i)
      stars.emplace_back(engine::GameObject::Create("star", go)->AddComponent<engine::Image>());
    auto* pop = go->AddComponent<Pop_Rate>();
    pop->m_StarImgs = stars;
    pop->m_RateBtn = rateBtn;
    pop->Awake();  // the layout binds before Awake; here the fields come after
    return *pop;
  }
  static std::vector<bool> Lit(const Pop_Rate& pop) {
    std::vector<bool> lit;
    // Lit and unlit stars differ clearly in blue: 2 of 255 is about 0.01 and 218 of 255 about
    // 0.85, so 0.5 separates them without an exact comparison of floats.
    for (auto& s : pop.m_StarImgs) lit.push_back(s->color().b < 0.5f);  // blue 2 lit, 218 not
    return lit;
  }
  std::shared_ptr<RecordingAnalytics> analytics;
  int closed = 0;
};

}  // namespace

TEST_F(RatingTest, TappedStarsLightUpToTheTapAndRatingReportsThem) {
  for (int stars = 1; stars <= 5; ++stars) {
    analytics->events.clear();
    auto& pop = Popup();
    int got = 0;
    pop.callBack = [&](int v) { got = v; };
    EXPECT_EQ(Lit(pop), std::vector<bool>(5, false));
    EXPECT_FALSE(pop.m_RateBtn->activeSelf());
    // The handler takes an index from zero, while the callback and the event use the count. Index
    // 2 lights the first three stars, hands 3 to the callback and reports "星级-3".
    pop.Btn_Star(stars - 1);
    std::vector<bool> expected(5, false);
    for (int i = 0; i < stars; ++i) expected[i] = true;
    EXPECT_EQ(Lit(pop), expected) << stars;
    EXPECT_TRUE(pop.m_RateBtn->activeSelf());
    pop.Btn_Rate();
    EXPECT_EQ(got, stars);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "评价");
    ASSERT_EQ(analytics->events[0].second.size(), 1u);
    EXPECT_EQ(analytics->events[0].second[0].first, "星级-" + std::to_string(stars));
    EXPECT_EQ(analytics->events[0].second[0].second, AnalyticsValue(int64_t{1}));
  }
  // This counter is not cleared in the loop: five ratings, one close for each.
  EXPECT_EQ(closed, 5);
}

TEST_F(RatingTest, ALaterTapChangesTheStarsAndClosingReportsNothing) {
  auto& pop = Popup();
  int calls = 0;
  pop.callBack = [&](int) { ++calls; };
  pop.Btn_Star(2);
  pop.Btn_Star(4);
  EXPECT_EQ(Lit(pop), std::vector<bool>(5, true));
  // A lower tap has to switch stars off as well: after all five were lit, index 0 leaves one, and
  // rateVal follows the last tap.
  pop.Btn_Star(0);
  EXPECT_EQ(Lit(pop), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(pop.rateVal, 1);
  pop.Btn_Close();
  EXPECT_EQ(closed, 1);
  // Closing discards the choice: although a star was selected, neither the callback nor analytics
  // hears of it.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(RatingTest, TextsFollowTheDeviceLanguage) {
  struct Case {
    engine::SystemLanguage language;
    std::string title, rate;
  } cases[] = {{engine::SystemLanguage::ChineseTraditional, "為我們評分", "提交"},
               {engine::SystemLanguage::ChineseSimplified, "", "提交"},
               {engine::SystemLanguage::French, "Rate us", "Submit"}};
  // French stands for languages without texts of their own and gets the English ones.
  for (const auto& c : cases) {
    engine::Application::Facts().systemLanguage = c.language;
    auto t = Pop_Rate::TextsForLanguage();
    EXPECT_EQ(t.title, c.title);
    EXPECT_EQ(t.rate, c.rate);
  }
}

TEST_F(RatingTest, OnGooglePlayEachLaunchUsesAFreshRequest) {
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::GooglePlay);
  auto* mgr = RateMgr::Instance();
  ASSERT_NE(mgr, nullptr);
  Frames(60);  // one second: nothing prepared yet
  EXPECT_EQ(platform::StoreReview::Get().requests(), 0);
  // 210 frames in all, three and a half seconds: the first request is made in advance, after the
  // first second but before this point.
  Frames(150);
  EXPECT_EQ(platform::StoreReview::Get().requests(), 1);
  EXPECT_TRUE(RateMgr::_playReviewInfo);

  mgr->ShowReview("unused");
  Frames(5);
  mgr->ShowReview("unused");
  Frames(5);
  auto& store = platform::StoreReview::Get();
  EXPECT_EQ(store.launches(), 2);
  EXPECT_EQ(store.requests(), 2);
  // A prepared request serves one launch. The first ShowReview uses up request 1; the second finds
  // none left, asks for request 2 and launches with that.
  EXPECT_EQ(store.launchedWith(), "1,2");
  EXPECT_EQ(CountLogs("===启用评价结果: NoError"), 2);
  // Nothing is prepared again after a launch; the next ShowReview would have to make its own
  // request.
  EXPECT_FALSE(RateMgr::_playReviewInfo);
}

TEST_F(RatingTest, StoreErrorsAreLoggedAndOffGooglePlayOnlyTheHookRuns) {
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::GooglePlay);
  platform::StoreReview::Get().SetRequestError("PlayStoreNotFound");
  auto* mgr = RateMgr::Instance();
  Frames(240);
  // Four seconds bring one request, so a failed one is not repeated by itself.
  EXPECT_EQ(platform::StoreReview::Get().requests(), 1);
  EXPECT_EQ(CountLogs("Google RequestReviewFlow : PlayStoreNotFound"), 1);
  mgr->ShowReview("");
  Frames(5);
  // Without a prepared request the launch still goes ahead, and the store's refusal ends up in the
  // log instead of stopping the call.
  EXPECT_EQ(platform::StoreReview::Get().launches(), 1);
  EXPECT_EQ(CountLogs("===启用评价结果: InvalidRequest"), 1);

  // The reset clears the counters, so the zeros below belong to the new channel. The manager is
  // the same object, so ShowReview has to look at the channel when it is called.
  platform::StoreReview::Get().Reset();
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::TapTap);
  mgr->ShowReview("");
  Frames(5);
  EXPECT_EQ(platform::StoreReview::Get().requests(), 0);
  EXPECT_EQ(platform::StoreReview::Get().launches(), 0);
}
