// Which network shows an ad: the weighted configuration and its draw, the
// repeat limit, the preference lists, the interstitial spacing and the
// banner shows, over networks faked behind their entries.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ad_fixture.h"
#include "sdk/ad_banner.h"
#include "sdk/ad_ctr.h"
#include "sdk/ad_interstitial.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/ad_reward.h"

namespace sdk_test {
namespace {

using Z_SDK::AdRandomCtr;
using Z_SDK::ADTYPE;
using Z_SDK::ItemRandomObject;

// A network whose readiness the test sets; shows are written to a shared log.
class FakeNetwork : public IAdInterface {
 public:
  // The log is borrowed from the fixture and shared by its networks, so one list holds their shows
  // in the order they happened.
  FakeNetwork(std::string name, std::vector<std::string>* shows)
      : name_(std::move(name)), shows_(shows) {}
  // A network starts with nothing ready. A test turns on just the kinds it needs, and can turn
  // them off again between shows.
  bool reward = false, inter = false, full = false, banner = false;

  void Init() override {}
  void RetryInitSdk() override {}
  bool IsBannerReady(ADTYPE) override { return banner; }
  void ShowBannerAd(ADTYPE) override { shows_->push_back(name_ + " banner"); }
  void HideBannerAd() override {}
  bool IsCubeReady(ADTYPE) override { return false; }
  void ShowClueAd(ADTYPE) override {}
  void HideClueAd() override {}
  bool IsInterAdReady(ADTYPE) override { return inter; }
  bool IsInterAd_WaitTimeReady(ADTYPE) override { return false; }
  void ShowInterstitialAd_WaitTime(ADTYPE) override {}
  void ShowInterstitialAd(ADTYPE) override { shows_->push_back(name_ + " interstitial"); }
  bool IsRewardAdReady(ADTYPE) override { return reward; }
  void ShowRewardAd(ADTYPE) override { shows_->push_back(name_ + " reward"); }
  void ShowRewardAdConfig() override {}
  void ShowRewardAd2() override {}
  bool IsFullScreenVideoAdReady() override { return full; }
  void ShowFullScreenVideoAd() override { shows_->push_back(name_ + " full screen"); }
  void ShowExpressFeedAd(ADTYPE) override {}
  void HideExpressFeedAd() override {}
  bool IsExpressFeedReady(ADTYPE) override { return false; }
  void OnExitGame() override {}

 private:
  std::string name_;
  std::vector<std::string>* shows_;
};

// Puts the fake into the adapter slot of the base class, so the choosing code goes through an
// ordinary table entry and still ends at the fake.
class FakeEntry : public AdBase {
 public:
  explicit FakeEntry(std::shared_ptr<IAdInterface> adapter) { m_IAd = std::move(adapter); }
};

class AdChoiceTest : public AdTest {
 protected:
  // A network registered under the key.
  FakeNetwork& Network(ADTYPE key) {
    auto network = std::make_shared<FakeNetwork>(Z_SDK::ToString(key), &shows);
    auto entry = std::make_shared<FakeEntry>(network);
    entry->adType = key;
    table.Add(key, entry);
    // Kept in order of the calls, so that networks[0] is the first one made and a test can change
    // its readiness later. This list grows even when the table already holds the key.
    networks.push_back(network);
    return *network;
  }
  // The weighted draw's r values, in order.
  void Draws(std::deque<int> values) {
    draws = std::move(values);
    // Replaces the random source and notes each bound it is asked for, which tells a test how many
    // draws were made and over what total. Once the prepared values run out it returns 0. It
    // captures the fixture, so it may be called only while the fixture lives.
    AdRandomCtr::SetRandomSource([this](int bound) {
      bounds.push_back(bound);
      if (draws.empty()) return 0;
      int r = draws.front();
      draws.pop_front();
      return r;
    });
  }
  static ItemRandomObject Item(ADTYPE key, int weight) {
    ItemRandomObject item;
    item.adtype = key;
    item.name = Z_SDK::ToString(key);
    item.Weight = weight;
    return item;
  }

  Z_SDK::AdTable table;
  std::vector<std::shared_ptr<FakeNetwork>> networks;
  std::vector<std::string> shows;
  std::deque<int> draws;
  std::vector<int> bounds;
};

// The parts of a loaded item that the tests compare. The item number is the position in the
// configured list, not in the loaded one, so it shows which entries were skipped.
struct LoadedItem {
  std::string name;
  int weight;
  int item;
  bool operator==(const LoadedItem&) const = default;
};
std::vector<LoadedItem> Loaded(const std::vector<ItemRandomObject>& list) {
  std::vector<LoadedItem> out;
  for (const auto& i : list) out.push_back({i.name, i.Weight, i.item});
  return out;
}

TEST_F(AdChoiceTest, TheConfigurationLoadsWeightsTimesAHundredAndSkipsMalformedEntries) {
  // The same valid part goes into each case, to show that a fault in one list leaves the other
  // list intact.
  const std::string other = R"("other": {"key": ["A_Admob"], "value": [2]})";
  struct Case {
    const char* name;
    std::string text;
    std::vector<LoadedItem> cn;
    int errors;
  };
  // A weight is the configured value times 100, so 2 becomes 200. Behind an unknown key A_GDT
  // still has item 1, its place in the text. A key without a weight, a negative weight and a
  // weight given as a string are each dropped with one error, and a missing list costs one error
  // too.
  const std::vector<Case> cases = {
      {"two keys",
       R"({"cn": {"key": ["A_TTAd", "A_GDT"], "value": [1, 1]}, )" + other + "}",
       {{"A_TTAd", 100, 0}, {"A_GDT", 100, 1}},
       0},
      {"unknown key",
       R"({"cn": {"key": ["A_Nope", "A_GDT"], "value": [1, 2]}, )" + other + "}",
       {{"A_GDT", 200, 1}},
       1},
      {"fewer weights",
       R"({"cn": {"key": ["A_TTAd", "A_GDT"], "value": [3]}, )" + other + "}",
       {{"A_TTAd", 300, 0}},
       1},
      {"bad weights",
       R"({"cn": {"key": ["A_TTAd", "A_GDT"], "value": [-1, "2"]}, )" + other + "}",
       {},
       2},
      {"no cn", "{" + other + "}", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log keeps growing over the loop, so only the difference counts for a case.
    const int before = CountLogs(engine::LogType::Error, "adsdkconfig");
    AdRandomCtr::InitRandomConfig(c.text);
    EXPECT_EQ(Loaded(AdRandomCtr::cn), c.cn);
    EXPECT_EQ(Loaded(AdRandomCtr::other), (std::vector<LoadedItem>{{"A_Admob", 200, 0}}));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "adsdkconfig") - before, c.errors);
  }

  // A text that is no JSON object leaves every list empty.
  for (const char* text : {"not json", "[1, 2]"}) {
    // The loop above left A_Admob in the second list, so finding it empty shows that a failed load
    // also clears what was loaded before.
    AdRandomCtr::InitRandomConfig(std::string(text));
    EXPECT_TRUE(AdRandomCtr::cn.empty() && AdRandomCtr::other.empty()) << text;
  }
}

TEST_F(AdChoiceTest, TheInterstitialPartIsOptionalAndKeepsItsLimitWhenAbsent) {
  AdRandomCtr::InitRandomConfig(std::string(R"({
    "cn": {"key": [], "value": []}, "other": {"key": [], "value": []}, "oneAdPlayMaxCount": 3,
    "InterstitialAd": {"cn": {"key": ["A_GDT"], "value": [4]}, "other": {"key": [], "value": []},
                       "oneAdPlayMaxCount": 5, "InterstitialAdTime": 90}})"));
  // The two limits have the same name in the text and differ only by nesting: 3 stands at the top,
  // 5 inside the interstitial part.
  EXPECT_EQ(AdRandomCtr::oneAdPlayMaxCount, 3);
  EXPECT_EQ(AdRandomCtr::oneAdPlayMaxCountInterstitialAd, 5);
  EXPECT_EQ(AdRandomCtr::InterstitialAdWaitTime, 90);
  EXPECT_EQ(Loaded(AdRandomCtr::cnInterstitialAd), (std::vector<LoadedItem>{{"A_GDT", 400, 0}}));

  AdRandomCtr::InitRandomConfig(
      std::string(R"({"cn": {"key": [], "value": []}, "other": {"key": [], "value": []}})"));
  // On the second load the general limit is absent and goes back to 2, and the interstitial list
  // is emptied. The interstitial limit alone keeps the 5 of the load before, so it depends on
  // earlier loads.
  EXPECT_EQ(AdRandomCtr::oneAdPlayMaxCount, 2);
  EXPECT_TRUE(AdRandomCtr::cnInterstitialAd.empty());
  EXPECT_EQ(AdRandomCtr::oneAdPlayMaxCountInterstitialAd, 5);
}

TEST_F(AdChoiceTest, TheShippedConfigurationWeighsAnyReadyNetworkOnly) {
  // Without a text the shipped configuration is loaded, and it fills the interstitial lists as
  // well.
  AdRandomCtr::InitRandomConfig();
  const std::vector<LoadedItem> autoOnly{{"A_Auto", 100, 0}};
  EXPECT_EQ(Loaded(AdRandomCtr::cn), autoOnly);
  EXPECT_EQ(Loaded(AdRandomCtr::other), autoOnly);
  EXPECT_EQ(Loaded(AdRandomCtr::cnInterstitialAd), autoOnly);
  EXPECT_EQ(Loaded(AdRandomCtr::otherInterstitialAd), autoOnly);
  EXPECT_EQ(AdRandomCtr::oneAdPlayMaxCount, 2);
}

TEST_F(AdChoiceTest, TheDrawIsStrictOnBothSidesAndFallsBackToARandomItem) {
  // The weights add up to 200 and split it at 100. A draw of 50 lies inside the first span and 150
  // inside the second. 0 and 100 lie on an edge and belong to no span, so a second draw picks the
  // item by its index: 1 gives A_GDT, 0 gives A_TTAd.
  const std::vector<ItemRandomObject> two{Item(ADTYPE::A_TTAd, 100), Item(ADTYPE::A_GDT, 100)};
  struct Case {
    std::deque<int> draws;
    ADTYPE expected;
    size_t drawsUsed;
  };
  const std::vector<Case> cases = {
      {{50}, ADTYPE::A_TTAd, 1},     {{150}, ADTYPE::A_GDT, 1},  {{100, 1}, ADTYPE::A_GDT, 2},
      {{100, 0}, ADTYPE::A_TTAd, 2}, {{0, 1}, ADTYPE::A_GDT, 2},
  };
  for (const auto& c : cases) {
    bounds.clear();
    Draws(c.draws);
    EXPECT_EQ(AdRandomCtr::GetItemRandom3(two).adtype, c.expected) << c.draws.front();
    // The number of bounds asked for tells whether the fallback ran, which the chosen item alone
    // would not show.
    ASSERT_EQ(bounds.size(), c.drawsUsed);
    EXPECT_EQ(bounds[0], 200);
    if (c.drawsUsed == 2) {
      EXPECT_EQ(bounds[1], 2);  // one of the two items
    }
  }
  // One item of weight 100 is always drawn, directly or through the fallback.
  const std::vector<ItemRandomObject> one{Item(ADTYPE::A_Auto, 100)};
  // 0 is an edge and uses the second prepared value as the index. 1 and 99 lie inside the span and
  // leave that value unused.
  for (int r : {0, 1, 99}) {
    Draws({r, 0});
    EXPECT_EQ(AdRandomCtr::GetItemRandom3(one).adtype, ADTYPE::A_Auto) << r;
  }
}

TEST_F(AdChoiceTest, TheSeededDrawsKeepToTheirList) {
  const std::vector<ItemRandomObject> three{Item(ADTYPE::A_TTAd, 30), Item(ADTYPE::A_GDT, 30),
                                            Item(ADTYPE::A_Admob, 50)};
  // Zero, a negative count and a count of at least the list's size all give the whole list.
  for (int count : {0, -1, 3, 4})
    EXPECT_EQ(AdRandomCtr::GetRandomList(three, count).size(), 3u) << count;
  // No draws are prepared here, so the loop checks only what must hold whatever is drawn: two
  // different items, and a pick that comes from the list.
  for (int i = 0; i < 20; ++i) {
    auto two = AdRandomCtr::GetRandomList(three, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0].adtype, two[1].adtype);
    ADTYPE picked = AdRandomCtr::GetRandomItem2(three).adtype;
    EXPECT_TRUE(picked == ADTYPE::A_TTAd || picked == ADTYPE::A_GDT || picked == ADTYPE::A_Admob);
  }
}

TEST_F(AdChoiceTest, TheThirdDrawInARowOfOneNetworkGoesToAnother) {
  Network(ADTYPE::A_TTAd).reward = true;
  Network(ADTYPE::A_GDT).reward = true;
  AdRandomCtr::InitRandomConfig(std::string(
      R"({"cn": {"key": ["A_TTAd"], "value": [1]}, "other": {"key": ["A_TTAd"], "value": [1]}})"));
  // Carries the last network and its run of shows from one call to the next. The same object must
  // be passed each time, or the limit never takes effect.
  Z_SDK::LookCount look;
  // 50 of 100 draws A_TTAd; then among A_Auto (10), A_GDT (30) and A_Config
  // (10), 20 draws A_GDT.
  Draws({50, 50, 50, 20});
  // The configuration sets no limit, so it is 2. The third 50 would make a third A_TTAd in a row,
  // and the fourth value then decides among the others.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Z_SDK::AdReward::ShowRewardAdConfig(look, table));
  EXPECT_EQ(shows, (std::vector<std::string>{"A_TTAd reward", "A_TTAd reward", "A_GDT reward"}));
  // The second choice has weights 10, 30 and 10, hence a bound of 50. A_GDT spans 10 to 40, and 20
  // falls inside it.
  EXPECT_EQ(bounds.back(), 50);
  // A redirected show clears the run instead of starting one for A_GDT.
  EXPECT_EQ(look.type, ADTYPE::A_Auto);
  EXPECT_EQ(look.count, 0);
}

TEST_F(AdChoiceTest, WeightedShowsFallBackToAnyReadyNetwork) {
  Network(ADTYPE::A_TTAd).reward = true;
  // This second fake is not ready. Had it taken the first one's place in the table, the rewarded
  // show below would fail.
  Network(ADTYPE::A_TTAd);  // the key once only
  EXPECT_EQ(table.size(), 1u);
  // The configuration names only networks that are not registered.
  AdRandomCtr::InitRandomConfig(std::string(
      R"({"cn": {"key": ["A_Admob"], "value": [1]}, "other": {"key": ["A_Admob"], "value": [1]}})"));
  Z_SDK::LookCount look;
  EXPECT_TRUE(Z_SDK::AdReward::ShowRewardAdConfig(look, table));
  EXPECT_EQ(shows, (std::vector<std::string>{"A_TTAd reward"}));
  // A show found by the fallback is not counted towards the repeat limit.
  EXPECT_EQ(look.count, 0);

  // Without an interstitial part the weighted interstitial asks A_Auto.
  networks[0]->inter = true;
  EXPECT_TRUE(Z_SDK::AdInterstitial::ShowInterstitialAdConfig(look, table));
  EXPECT_EQ(shows.back(), "A_TTAd interstitial");

  // The interstitial stays ready, so the refusal shows that readiness is judged for each kind of
  // ad separately.
  networks[0]->reward = false;
  EXPECT_FALSE(Z_SDK::AdReward::ShowRewardAdConfig(look, table));
}

TEST_F(AdChoiceTest, ThePlainRewardedShowSkipsANetworkPickedTwiceInTheFirstPass) {
  Network(ADTYPE::A_TTAd).reward = true;
  Network(ADTYPE::A_GDT).reward = true;
  struct Case {
    Z_SDK::LookCount look;
    const char* shown;
  };
  // English: the list's networks are not registered, then A_TTAd, A_GDT.
  for (const Case& c :
       {Case{{ADTYPE::A_TTAd, 1}, "A_TTAd reward"}, Case{{ADTYPE::A_TTAd, 2}, "A_GDT reward"},
        Case{{ADTYPE::A_GDT, 5}, "A_TTAd reward"}}) {
    // With a run of 1 A_TTAd may be shown again, while at 2 it is passed over for A_GDT. A long
    // run of A_GDT does not matter, because A_TTAd comes first and has no run of its own.
    shows.clear();
    Z_SDK::LookCount look = c.look;
    EXPECT_TRUE(Z_SDK::AdReward::ShowRewardAd(look, ADTYPE::A_Auto, table));
    EXPECT_EQ(shows, (std::vector<std::string>{c.shown}));
  }
  // The only ready network is shown in the second pass.
  networks[1]->reward = false;
  shows.clear();
  Z_SDK::LookCount look{ADTYPE::A_TTAd, 2};
  EXPECT_TRUE(Z_SDK::AdReward::ShowRewardAd(look, ADTYPE::A_Auto, table));
  EXPECT_EQ(shows, (std::vector<std::string>{"A_TTAd reward"}));
  // A named ready network is asked directly.
  networks[1]->reward = true;
  shows.clear();
  EXPECT_TRUE(Z_SDK::AdReward::ShowRewardAd(look, ADTYPE::A_GDT, table));
  EXPECT_EQ(shows, (std::vector<std::string>{"A_GDT reward"}));
}

TEST_F(AdChoiceTest, AFullScreenVideoIsPreferredAndInterstitialsAreSpaced) {
  FakeNetwork& gdt = Network(ADTYPE::A_GDT);
  gdt.inter = true;
  gdt.full = true;
  Seconds(0.5);  // off the whole second of the trusted clock
  EXPECT_TRUE(Z_SDK::AdInterstitial::ShowInterstitialAd(ADTYPE::A_GDT, table));
  EXPECT_EQ(shows, (std::vector<std::string>{"A_GDT full screen"}));
  gdt.full = false;
  Seconds(5);
  // The network itself stays ready, so the spacing alone causes the refusal. It is counted from
  // the full screen video, which means that such a show starts the wait too: 5 seconds are too
  // few, 6 are enough.
  EXPECT_FALSE(Z_SDK::AdInterstitial::IsInterAdReady(ADTYPE::A_Auto, table).first);
  EXPECT_FALSE(Z_SDK::AdInterstitial::ShowInterstitialAd(ADTYPE::A_Auto, table));
  Seconds(1);
  EXPECT_TRUE(Z_SDK::AdInterstitial::ShowInterstitialAd(ADTYPE::A_Auto, table));
  EXPECT_EQ(shows.back(), "A_GDT interstitial");
}

TEST_F(AdChoiceTest, BannersShowOnOneReadyNetworkAndNeverForTheWeightedKey) {
  Network(ADTYPE::A_TTAd).banner = true;
  Network(ADTYPE::A_GDT).banner = true;
  // A_Config names no entry: the scan says ready, nothing is shown.
  EXPECT_TRUE(Z_SDK::AdBanner::IsBannerReady(table, ADTYPE::A_Config).first);
  EXPECT_FALSE(Z_SDK::AdBanner::ShowBannerAd(table, ADTYPE::A_Config));
  EXPECT_TRUE(shows.empty());

  // The choice between the two ready networks is random, so the loop accepts either. The size
  // check makes sure that one request never shows two banners.
  for (int i = 0; i < 20; ++i) {
    shows.clear();
    EXPECT_TRUE(Z_SDK::AdBanner::ShowBannerAd(table, ADTYPE::A_Auto));
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_TRUE(shows[0] == "A_TTAd banner" || shows[0] == "A_GDT banner") << shows[0];
  }
  // The second value names the ready networks, each followed by a comma, the last one included.
  EXPECT_EQ(Z_SDK::AdBanner::IsBannerReady(table, ADTYPE::A_Auto).second, "A_TTAd,A_GDT,");
}

TEST_F(AdChoiceTest, ReadinessOfANamedKeyAsksThatNetworkOnly) {
  Network(ADTYPE::A_TTAd).reward = true;
  // Registered but not ready. Together with A_Admob, which is not registered at all, it covers
  // both ways in which a named key gives false even though A_TTAd is ready.
  Network(ADTYPE::A_GDT);
  using Z_SDK::AdReward;
  EXPECT_TRUE(AdReward::IsRewardAdReady(ADTYPE::A_Auto, table).first);
  EXPECT_TRUE(AdReward::IsRewardAdReady(ADTYPE::A_Config, table).first);
  EXPECT_TRUE(AdReward::IsRewardAdReady(ADTYPE::A_TTAd, table).first);
  EXPECT_FALSE(AdReward::IsRewardAdReady(ADTYPE::A_GDT, table).first);
  EXPECT_FALSE(AdReward::IsRewardAdReady(ADTYPE::A_Admob, table).first);
  EXPECT_FALSE(AdReward::IsRewardAdReady(ADTYPE::A_Auto, Z_SDK::AdTable{}).first);
}

}  // namespace
}  // namespace sdk_test
