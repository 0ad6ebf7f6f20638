// The ad networks' records and entries: keys as settings and never logged,
// the platform's unit ids, an entry's creation and its configuration lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ad_fixture.h"
#include "core/json/json_util.h"
#include "sdk/ad_android.h"
#include "sdk/ad_config_assets.h"
#include "sdk/ad_network_shells.h"
#include "support/temp_dir.h"

namespace sdk_test {
namespace {

// The TopOn key is shared by the whole process. It is read when the fixture is built, before a
// test can change it, and put back afterwards so that later tests see the old one.
class AdConfigTest : public AdTest {
 protected:
  void TearDown() override {
    AdConfigAssets::SetTopOnAppKey(topOnKey_);
    AdTest::TearDown();
  }
  // Writes a resource into the temporary folder and makes that folder the resource root. The name
  // may contain folders, which must exist before the file can be opened. The unnamed stream closes
  // at the end of its statement, so the text is on disk before anything reads it.
  void Resource(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
    std::ofstream(dir_.File(name)) << text;
    engine::Resources::SetRoot(dir_.path());
  }
  // Counts the alerts sent to Java whose third argument is the message. The size is checked first
  // because calls with fewer arguments are recorded too.
  int Alerts(const std::string& message) {
    int n = 0;
    for (const auto& call : java().Calls())
      if (call.method == "ShowAlert" && call.args.size() > 2 && call.args[2] == message) ++n;
    return n;
  }
  testing_support::TempDir dir_;
  std::string topOnKey_ = AdConfigAssets::TopOnAppKey();
};

TEST_F(AdConfigTest, KeysAreMaskedAtAnyDepthInLoggedRecords) {
  EXPECT_EQ(AdConfigAssets::Redacted(
                R"({"AppKey":"k1","AdAppId":"a","android":{"appKey":"k2","appId":"b"},)"
                R"("list":[{"sdkKey":"k3"}]})"),
            R"({"AppKey":"***","AdAppId":"a","android":{"appKey":"***","appId":"b"},)"
            R"("list":[{"sdkKey":"***"}]})");
  // In text that is not JSON the key cannot be told from the rest, so the whole text is masked.
  EXPECT_EQ(AdConfigAssets::Redacted("AppKey=k1, not json"), "***");

  OnAndroid();
  Resource("MolbADAsset.json", R"({"UserId": "u1", "AppKey": "secret-molb-key"})");
  MolbADManager().GetMolbADConfig();
  EXPECT_EQ(CountLogs("secret-molb-key"), 0);
  // Shows that the record was logged at all. Without this, the zero above would also hold if
  // nothing had been written.
  EXPECT_EQ(CountLogs("\"UserId\":\"u1\""), 1);
}

TEST_F(AdConfigTest, TheTopOnKeyIsASettingThatARecordMayOverride) {
  AdConfigAssets::SetTopOnAppKey("00112233445566778899aabbccddeeff");
  auto without = Zelkor::Core::JsonUtil::FromJson<TopOnAsset>(R"({"android": {"appId": "a"}})");
  ASSERT_TRUE(without && without->android);
  // A record without its own key takes the setting, which therefore has to be set before the
  // record is parsed.
  EXPECT_EQ(without->android->appKey, "00112233445566778899aabbccddeeff");
  auto with = Zelkor::Core::JsonUtil::FromJson<TopOnAsset>(
      R"({"android": {"appId": "a", "appKey": "ffeeddccbbaa99887766554433221100"}})");
  EXPECT_EQ(with->android->appKey, "ffeeddccbbaa99887766554433221100");
  EXPECT_FALSE(with->ios.has_value());
}

TEST_F(AdConfigTest, MaxUnitIdsAreTheAndroidOnesEvenWhenEmpty) {
  MaxSdkAsset max;
  max.RewardVideoCodeID_IOS = "ios-reward";
  max.BannerCodeID_Android = "android-banner";
  // An empty Android id stays empty even though an iOS id is set, so there is no fallback between
  // platforms.
  EXPECT_EQ(max.Rewarded_UnitID(), "");
  EXPECT_EQ(max.Banner_UnitID(), "android-banner");
  EXPECT_EQ(max.sdkKey.size(), 86u);
}

TEST_F(AdConfigTest, AnEntryIsMadeOncePerKey) {
  Z_SDK::AdTable table;
  auto first = AdBase::CreateObj<TTAdsMgr>(Z_SDK::ADTYPE::A_TTAd, table);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->adType, Z_SDK::ADTYPE::A_TTAd);
  // The key counts, not the class: a second entry under a taken key is refused with a null pointer
  // and the first one stays in the table. Callers have to expect that null.
  EXPECT_EQ(AdBase::CreateObj<M4399Ads>(Z_SDK::ADTYPE::A_TTAd, table), nullptr);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.Find(Z_SDK::ADTYPE::A_TTAd), first.get());
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "== 已经创建过了:A_TTAd"), 1);
  // Without an adapter an entry is never ready.
  EXPECT_FALSE(first->IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  EXPECT_FALSE(first->IsInterAdReady(Z_SDK::ADTYPE::A_Auto));
}

TEST_F(AdConfigTest, MissingIdsShowOneAlert) {
  OnAndroid();
  const std::string message = "未配置 A_GDT 相关ID";
  AdBase::CheckID(Z_SDK::ADTYPE::A_GDT, {"a", "b"});
  EXPECT_EQ(Alerts(message), 0);
  // Two ids are empty, yet the player gets one alert for the network and not one for each id.
  AdBase::CheckID(Z_SDK::ADTYPE::A_GDT, {"a", "", ""});
  EXPECT_EQ(Alerts(message), 1);
}

TEST_F(AdConfigTest, ARecordIsLookedUpUnderTheChannelThenAtTheTop) {
  OnAndroid();
  std::string json;
  Resource("VungleAdAsset.json", R"({"AdId": "top"})");
  auto top = AdBase::GetConfig<VungleAdAsset>("VungleAdAsset", "VungleAdAsset", json);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->AdId, "top");
  // The text handed back is the parsed record written out again, so fields absent from the file
  // appear as empty strings.
  EXPECT_EQ(json, R"({"AdId":"top","DefaultID":"","RewardedID":""})");

  // Both files exist from here on, and the one in the channel's folder wins.
  Resource("ZSDK/Android/Other/VungleAdAsset.json", R"({"AdId": "channel"})");
  EXPECT_EQ(AdBase::GetConfig<VungleAdAsset>("VungleAdAsset", "VungleAdAsset", json)->AdId,
            "channel");

  EXPECT_FALSE(AdBase::GetConfig<EngineAdAsset>("EngineAdAsset", "EngineAdAsset", json));
  // The text becomes an empty object instead of keeping the record of the lookup before.
  EXPECT_EQ(json, "{}");
  EXPECT_EQ(Alerts("没找到广告配置文件: Resources/ZSDK/Android/Other/EngineAdAsset"), 1);
}

TEST_F(AdConfigTest, AJavaNetworkIsAskedThroughItsClassOnAndroidOnly) {
  // Off Android no adapter is made and Java is not called at all.
  EXPECT_EQ(AdAndroid::Init("{}", "com.example.Ads"), nullptr);
  EXPECT_TRUE(java().Calls().empty());

  OnAndroid();
  java().SetThrows("init", "no such class");
  auto adapter = AdAndroid::Init(R"({"id":1})", "com.example.Ads");
  // A failing init is logged but still gives an adapter, so the calls below can be made on it.
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "no such class"), 1);

  java().SetAnswer("isRewardVideoReady", true);
  EXPECT_TRUE(adapter->IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  // This query has no scripted answer, and an empty answer reads as not ready.
  EXPECT_FALSE(adapter->IsInterAdReady(Z_SDK::ADTYPE::A_Auto));
  adapter->ShowRewardAdConfig();
  EXPECT_EQ(java().CountCalls("showRewardVideo"), 1);
  // A failing Java call reads as not ready instead of reaching the game.
  java().SetThrows("isBannerReady", "dead object");
  EXPECT_FALSE(adapter->IsBannerReady(Z_SDK::ADTYPE::A_Auto));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "dead object"), 1);
  EXPECT_EQ(java().Calls().front().className, "com.example.Ads");
}

}  // namespace
}  // namespace sdk_test
