// Install-referrer attribution: the choice of the campaign item, the
// AES-GCM record under the configured key, what is published where, and
// the failures that publish nothing.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/base64.h"
#include "core/crypto/hex.h"
#include "core/events/event_center.h"
#include "engine/player_prefs.h"
#include "platform/firebase.h"
#include "sdk/google_play_install_referrer.h"
#include "sdk/native_call_back.h"
#include "sdk/remote_config.h"
#include "sdk_fixture.h"

namespace {

constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f";
// Twenty-four hex digits make 12 bytes, the length that Sealed cuts off the front of the encrypted
// text.
constexpr const char* kNonce = "a1a2a3a4a5a6a7a8a9aaabac";

struct Event {
  std::string id;
  AnalyticsParams params;
};

// Points the resources at a temporary folder that already holds the usual key, so a test has to
// write a key only when it wants a different one.
class InstallReferrer : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    engine::Resources::SetRoot(res_.path());
    WriteKey(kKey);
  }
  void TearDown() override {
    // The temporary folder is a member and goes away after this call, so the root must not be left
    // pointing into it.
    engine::Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/content/resources");
    SdkTest::TearDown();
  }
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(res_.File(name + ".json")) << json;
  }
  void WriteKey(const std::string& key) {
    // The key is pasted in without escaping, so it must not contain quotes or backslashes.
    Write("FBInstallReferrerAsset", R"({"FB_Install_Referrer_Decryption_Key": ")" + key + R"("})");
  }
  // The campaign item's JSON: the record sealed under the key, as hex.
  static std::string Sealed(const std::string& record, const std::string& key = kKey) {
    std::string nonce = *core::HexDecode(kNonce);
    // The result is base64 over the nonce, the ciphertext and the tag, in that order. Dropping the
    // first 12 bytes leaves ciphertext plus tag as the data field, and the nonce travels in a
    // field of its own.
    std::string b64 = Zelkor::Core::AesGcm::EncryptWithNonce(record, key, nonce);
    std::string raw = *core::Base64Decode(b64);
    return Campaign(core::HexEncode(raw.substr(12)), kNonce);
  }
  // Takes both texts as they are, so that tests can also build items with malformed hex.
  static std::string Campaign(const std::string& dataHex, const std::string& nonceHex) {
    return R"({"source":{"data":")" + dataHex + R"(","nonce":")" + nonceHex + R"("}})";
  }
  std::vector<Event> Analytics() const {
    std::vector<Event> out;
    for (auto& e : TalkingDataGA::eventCache) out.push_back({e.eventID, e.parameters});
    return out;
  }
  // True only for an event with a single parameter of that name whose value is the text "1". The
  // name is compared first, so std::get runs only on the parameter looked for.
  bool HasAnalytics(const std::string& id, const std::string& key) const {
    for (auto& e : Analytics())
      if (e.id == id && e.params.size() == 1 && e.params[0].first == key &&
          std::get<std::string>(e.params[0].second) == "1")
        return true;
    return false;
  }
  std::string SavedCampaign() const {
    // A missing file yields an empty string here, so a test that needs to know the file is absent
    // has to ask the file system.
    std::ifstream in(std::filesystem::path(data_dir()) / "InstallReferrer.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  platform::FirebaseAnalytics& firebase() { return platform::FirebaseAnalytics::Get(); }

  testing_support::TempDir res_;
};

// The referrer is split at "&" and the last item containing the mark wins, with the mark removed
// wherever it stands: "b=xutm_content=Yutm_content=Z" leaves "b=xYZ". The file keeps this text
// even though none of these campaigns is a readable record.
TEST_F(InstallReferrer, TheLastItemHoldingTheCampaignIsChosen) {
  struct Case {
    const char* name;
    std::string referrer;
    std::string campaign;  // what the file keeps
  };
  const std::vector<Case> cases = {
      {"middle item", "utm_source=fb&utm_content=MIDDLE&utm_medium=cpc", "MIDDLE"},
      {"two items, the later", "utm_content=FIRST&x=1&utm_content=SECOND", "SECOND"},
      {"mark inside an item", "a=1&b=xutm_content=Yutm_content=Z", "b=xYZ"},
  };
  for (const Case& c : cases) {
    GooglePlayInstallReferrer::Parse(c.referrer);
    EXPECT_EQ(SavedCampaign(), c.campaign) << c.name;
  }
  EXPECT_FALSE(HasAnalytics("GooglePlayReferrer", "not_utm_content"));
}

TEST_F(InstallReferrer, AReferrerWithoutCampaignIsReportedAndNothingElse) {
  GooglePlayInstallReferrer::Parse("utm_source=google-play&utm_medium=organic");
  EXPECT_TRUE(HasAnalytics("GooglePlayReferrer", "not_utm_content"));
  EXPECT_EQ(CountLogs("Parse Last String:utm_medium=organic"), 1);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_dir()) / "InstallReferrer.txt"));

  GooglePlayInstallReferrer::Parse("");
  // Still the one event from the first call: an empty referrer is not reported at all.
  EXPECT_EQ(Analytics().size(), 1u);
}

TEST_F(InstallReferrer, ARoundTripPublishesTheFieldsEverywhere) {
  std::any busArg;
  int busCalls = 0;
  int owner = 0;
  Z_SDK::EventCenter::AddEvent(&owner, "InstallReferrer", [&](const std::any& a) {
    busArg = a;
    ++busCalls;
  });
  const std::string record =
      R"({"campaign_group_id": "6001", "ad_id": 42, "": "no name", "gone": null, "adgroup": "g"})";
  const std::string referrer = "utm_source=apps.facebook.com&utm_content=" + Sealed(record);
  GooglePlayInstallReferrer::Parse(referrer);

  // The entry with an empty name and the null one are dropped, the number 42 becomes the text
  // "42", and the order of the record is kept.
  const ReferrerFields want = {{"campaign_group_id", "6001"}, {"ad_id", "42"}, {"adgroup", "g"}};
  EXPECT_EQ(GooglePlayInstallReferrer::dicProperty, want);
  EXPECT_EQ(CountLogs("=== Parse campaign_group_id:6001"), 1);
  ASSERT_EQ(busCalls, 1);
  EXPECT_EQ(std::any_cast<ReferrerFields>(busArg), want);
  EXPECT_EQ(engine::PlayerPrefs::GetString("InstallReferrer", ""), referrer);

  // The event 3 s later; the user properties only once Firebase has started.
  Frames(170);
  // With 60 frames to the second, 170 frames are about 2.8 s and 190 about 3.2 s, so the two
  // checks lie on either side of the delay.
  EXPECT_TRUE(firebase().Events().empty());
  Frames(20);
  ASSERT_EQ(firebase().Events().size(), 1u);
  EXPECT_EQ(firebase().Events()[0].name, "install_referrer");
  EXPECT_EQ(firebase().Events()[0].parameters, want);
  Frames(120);
  // The wait is long over, but the Firebase flag is still false, so the properties are held back.
  EXPECT_TRUE(firebase().UserProperties().empty());

  Zelkor::RemoteConfig::isFirebaseInitSuc = true;
  // The first property goes out right after the flag is set. Each later run of 31 frames crosses
  // one step of 30, adding exactly one more.
  Frames(2);
  EXPECT_EQ(firebase().UserProperties().size(), 1u);
  Frames(31);  // one every 0.5 s
  EXPECT_EQ(firebase().UserProperties().size(), 2u);
  Frames(31);
  const std::vector<std::pair<std::string, std::string>> props = {
      {"at_campaign_group_id", "6001"}, {"at_ad_id", "42"}, {"at_adgroup", "g"}};
  EXPECT_EQ(firebase().UserProperties(), props);
}

// A name is cut to 24 characters including its "at_" prefix, so 21 of the 30 remain, and a value
// is cut to 36. The two Chinese characters count as 2, leaving room for 34 x; counted as their 6
// UTF-8 bytes they would leave only 30.
TEST_F(InstallReferrer, UserPropertyNamesAndValuesAreCut) {
  const std::string key30(30, 'k');
  const std::string value50(50, 'v');
  InstallReferrerSend::SetUserProperty(key30, value50);
  // Counted in characters, not bytes.
  InstallReferrerSend::SetUserProperty("城市", std::string("上海") + std::string(40, 'x'));
  ASSERT_EQ(firebase().UserProperties().size(), 2u);
  EXPECT_EQ(firebase().UserProperties()[0].first, "at_" + std::string(21, 'k'));
  EXPECT_EQ(firebase().UserProperties()[0].second, std::string(36, 'v'));
  EXPECT_EQ(firebase().UserProperties()[1].first, "at_城市");
  EXPECT_EQ(firebase().UserProperties()[1].second, std::string("上海") + std::string(34, 'x'));
}

TEST_F(InstallReferrer, ATamperedTagIsADecryptError) {
  std::string campaign = Sealed(R"({"campaign_group_id": "1"})");
  // The tag's last hex digit, flipped.
  const size_t tagEnd = campaign.find("\",\"nonce\"") - 1;
  campaign[tagEnd] = campaign[tagEnd] == '0' ? '1' : '0';
  GooglePlayInstallReferrer::Parse("utm_content=" + campaign);
  EXPECT_TRUE(HasAnalytics("GooglePlayReferrer", "DecryptError"));
  EXPECT_TRUE(GooglePlayInstallReferrer::dicProperty.empty());
  // The preference is stored only once a record has been opened, so a failed one leaves no trace
  // there.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("InstallReferrer"));
}

// Failures fall into two groups. Text that is not valid hex, or an item lacking its fields, stops
// before decryption without a DecryptError event. Input that decodes but cannot be opened reports
// one: a 10-byte key is valid hex yet has the wrong length for AES, and 5 bytes of data cannot
// hold a 16-byte tag.
TEST_F(InstallReferrer, BadInputIsAReportedFailureNeverACrash) {
  struct Case {
    const char* name;
    std::string key;
    std::string campaign;
    bool decryptError;  // else: stopped before decryption
  };
  const std::string good = Sealed(R"({"a": "1"})");
  const std::vector<Case> cases = {
      {"odd key", "abc", good, false},
      {"non-hex key", "zz0102030405060708090a0b0c0d0e0f", good, false},
      {"odd data", kKey, Campaign("abc", kNonce), false},
      {"non-hex nonce", kKey, Campaign("00", "xyz123"), false},
      {"key of 10 bytes", "00010203040506070809", good, true},
      {"text shorter than a tag", kKey, Campaign("0011223344", kNonce), true},
      {"empty nonce", kKey, Campaign(std::string(40, '0'), ""), true},
      {"wrong key", "ffeeddccbbaa99887766554433221100", good, true},
      {"no key configured", "", good, false},
      {"not JSON", kKey, "{source", false},
      {"source not an object", kKey, R"({"source": "x"})", false},
      {"no nonce", kKey, R"({"source": {"data": "00"}})", false},
  };
  for (const Case& c : cases) {
    // Only the events are cleared between rows. The published fields and the preference are left
    // alone, so if one row published anything, the checks below would catch it.
    TalkingDataGA::eventCache.clear();
    WriteKey(c.key);
    GooglePlayInstallReferrer::Parse("utm_content=" + c.campaign);
    EXPECT_EQ(HasAnalytics("GooglePlayReferrer", "DecryptError"), c.decryptError) << c.name;
    EXPECT_TRUE(GooglePlayInstallReferrer::dicProperty.empty()) << c.name;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("InstallReferrer")) << c.name;
  }
  // Both the odd key and the odd data are three digits long, so the message is expected from at
  // least two rows.
  EXPECT_GE(CountLogs("Hex string must have an even length.  string length:3"), 2);
  EXPECT_EQ(CountLogs("===未配置 FB_Install_Referrer_Decryption_Key"), 1);
  // The key never reaches the log.
  EXPECT_EQ(CountLogs(kKey), 0);
}

TEST_F(InstallReferrer, TheRequestGoesToJavaASecondAfterTheFirstScene) {
  OnAndroid();
  // Written before the request, which passes on only the first of the listed ids.
  Write("FacebookSettings", R"({"appIds": ["1234567890", "other"]})");
  GooglePlayInstallReferrer::Init();
  Frames(60);  // exactly 1 s: not yet
  EXPECT_EQ(java().CountCalls("Init"), 0);
  Frames(2);
  ASSERT_EQ(java().CountCalls("Init"), 1);
  for (auto& call : java().Calls())
    if (call.method == "Init") {
      EXPECT_EQ(call.className, GooglePlayInstallReferrer::kJavaClass);
      EXPECT_EQ(call.args, std::vector<std::string>{"1234567890"});
    }
  EXPECT_EQ(CountLogs("===Fb AppID:1234567890"), 1);
  // Two more seconds without another call show that the request is made once and not repeated.
  Frames(120);
  EXPECT_EQ(java().CountCalls("Init"), 1);

  // The Java side's answer is parsed on the main thread a frame later.
  NativeCallBack::Create();
  platform::JavaLayer::SendMessage("NativeCallBack", "InstallReferrer",
                                   "utm_content=" + Sealed(R"({"x": "y"})"));
  EXPECT_TRUE(GooglePlayInstallReferrer::dicProperty.empty());
  Frames(1);
  EXPECT_EQ(GooglePlayInstallReferrer::dicProperty, (ReferrerFields{{"x", "y"}}));
}

// The rows fail at successive steps: no settings resource, settings without the id list, and an
// empty list. Each step has its own log text, so a count of one per row holds although the log
// keeps growing.
TEST_F(InstallReferrer, MissingMetaSettingsMakeNoRequest) {
  OnAndroid();
  struct Case {
    const char* settings;  // nullptr: no resource
    const char* log;
  };
  const std::vector<Case> cases = {
      {nullptr, "===FacebookSettings 类型未找到。"},
      {R"({"clientToken": "t"})", "===Fb appIds 属性未找到。"},
      {R"({"appIds": []})", "===FacebookSettings appIds 私有属性未找到。"},
  };
  for (const Case& c : cases) {
    // Removes the previous row's file; removing one that does not exist is no error, which the
    // first row relies on.
    std::filesystem::remove(res_.File("FacebookSettings.json"));
    if (c.settings) Write("FacebookSettings", c.settings);
    GooglePlayInstallReferrer::GetInstallReferrer();
    EXPECT_EQ(CountLogs(c.log), 1) << c.log;
  }
  EXPECT_EQ(java().CountCalls("Init"), 0);
}

TEST_F(InstallReferrer, FirebaseMissingAtRunTimeLogsAndSendsNothing) {
  struct Case {
    void (*strip)(platform::FirebaseAnalytics&);
    const char* log;
    size_t params;  // of the event when one is sent
    bool sent;
  };
  const std::vector<Case> cases = {
      {[](platform::FirebaseAnalytics& f) { f.present = false; },
       "FirebaseAnalytics or Parameter type not found.", 0, false},
      {[](platform::FirebaseAnalytics& f) { f.hasLogEvent = false; }, "LogEvent method not found.",
       0, false},
      {[](platform::FirebaseAnalytics& f) { f.hasTextParameter = false; },
       "No suitable constructor found for value type String in Parameter.", 0, true},
  };
  for (const Case& c : cases) {
    // Brings back the part that the previous row took away and clears its events, so that rows do
    // not add up.
    firebase().Reset();
    c.strip(firebase());
    InstallReferrerSend::OnEvent("install_referrer", {{"a", "1"}, {"b", "2"}});
    EXPECT_GE(CountLogs(engine::LogType::Error, c.log), 1) << c.log;
    // Asserted and not merely expected, because the next check reads the first event.
    ASSERT_EQ(firebase().Events().size(), c.sent ? 1u : 0u) << c.log;
    if (c.sent) {
      EXPECT_EQ(firebase().Events()[0].parameters.size(), c.params);
    }
  }
  firebase().Reset();
  firebase().hasSetUserProperty = false;
  InstallReferrerSend::SetUserProperty("a", "1");
  EXPECT_TRUE(firebase().UserProperties().empty());
}

}  // namespace
