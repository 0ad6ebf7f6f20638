// The real-name verification client against the loopback proxy, which
// checks the credentials, the signature and the enciphered body of every
// request the way the real one does.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "compliance_fixture.h"
#include "core/http_client.h"
#include "engine/resources.h"
#include "services/authentication_client.h"
#include "services/authentication_settings.h"
#include "services/zv_loading.h"
#include "support/temp_dir.h"

namespace {

using Zelkor::Authentication::Authentication;
using Zelkor::Authentication::ResponseData;
using Json = nlohmann::ordered_json;

using compliance_testing::kAdultId;

// Drives the static Authentication client through HTTP exchanges with the loopback service and
// looks at both ends: the ResponseData given to the callback, and the request as the service
// deciphered it. The credentials are static members shared by all calls, so a test that alters
// appID, bizId or secretKey changes how the next request is signed and enciphered. Answer() waits
// for a callback; cases that expect none, or expect it at once, call the client directly and step
// frames. The RealNameResult suite feeds raw texts to GetResult and needs no service.
class RealNameClientTest : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    TrustedAt(2026, 3, 4, 10, 0);
  }
  // Sends `send` and waits for its one answer.
  std::optional<ResponseData> Answer(const std::function<void(Authentication::CallAction)>& send) {
    // Stays empty until the callback runs, which keeps "no answer" (nullopt) apart from an answer
    // that carries an error code.
    std::optional<ResponseData> got;
    send([&got](const ResponseData& data) { got = data; });
    if (!Until([&got] { return got.has_value(); })) return std::nullopt;
    return got;
  }
  // Built-in resources from a folder of the test's own.
  void UseAsset(const std::string& json) {
    // An empty text writes no file, which is how a missing settings asset is staged. The temporary
    // stream closes at the end of the statement, so the file is complete before anything reads it.
    if (!json.empty()) std::ofstream(assets_.File("AuthenticationAsset.json")) << json;
    engine::Resources::SetRoot(assets_.path());
    // Needed after the root has moved: a configuration read earlier would otherwise hide the new
    // folder's asset.
    AuthenticationAsset::ForgetForTests();
  }
  // The suffix is appended as text, not added: a server time of 1000 gives "1000123".
  static std::string ExpectedTimestamps() {
    return std::to_string(Z_SDK::GetServerTime::NTPServerTime()) + "123";
  }

 private:
  testing_support::TempDir assets_;
};

TEST_F(RealNameClientTest, ACheckIsSignedEncipheredAndReadBack) {
  services();
  auto got = Answer([](auto call) {
    Authentication::GetIdCard("张小明", kAdultId, Z_SDK::Tools::md5(kAdultId), call, "");
  });
  ASSERT_TRUE(got);
  // The two codes answer different questions: errcode 0 means the service accepted the request,
  // status 0 that the person is verified. A pending person also has errcode 0, but status 1.
  EXPECT_EQ(got->errcode, 0);
  EXPECT_EQ(got->status, 0);
  EXPECT_FALSE(got->pi.empty());
  auto seen = services().Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].signatureOk);
  EXPECT_EQ(seen[0].timestamps, ExpectedTimestamps());
  // The inner record, compact, in its order.
  EXPECT_EQ(seen[0].plain, std::string(R"({"name":"张小明","idNum":")") + kAdultId + R"(","ai":")" +
                               Z_SDK::Tools::md5(kAdultId) + "\"}");
  // The client shows the loading overlay; its caller hides it.
  EXPECT_NE(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
}

TEST_F(RealNameClientTest, EveryBodyHasAFreshNonce) {
  // Made under the key the fixture left in place; b and c use the key set on the next line.
  // BodyEncrypt reads secretKey at every call, so the change counts at once.
  const std::string a = Authentication::BodyEncrypt("{}");
  Authentication::secretKey = "9c373f0bea87be243b4429264e663979";
  const std::string b = Authentication::BodyEncrypt("{}"), c = Authentication::BodyEncrypt("{}");
  // Key and text are the same for both, so only a part chosen anew per call can make them differ.
  EXPECT_NE(b, c);
  std::string plain;
  EXPECT_TRUE(standin::ComplianceStandin::OpenBody(Json::parse(b)["data"],
                                                   Authentication::secretKey, plain));
  EXPECT_EQ(plain, "{}");
  // Opening a body with another key has to report failure, not hand back garbled text as if it
  // were the record.
  EXPECT_FALSE(standin::ComplianceStandin::OpenBody(Json::parse(a)["data"],
                                                    Authentication::secretKey, plain));
}

// One refused input. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct BadInput {
  const char* name;
  const char* person;
  const char* number;
};

class RealNameBadInput : public RealNameClientTest,
                         public ::testing::WithParamInterface<BadInput> {};

TEST_P(RealNameBadInput, IsRejectedWithoutARequest) {
  services();
  // The counter is static and may already be above zero, so the test compares it with this
  // starting value.
  const int sent = Zelkor::Core::HttpClient::SentCount();
  std::optional<ResponseData> got;
  // Called without Answer(), which would wait: no frame runs before the check below, so the
  // refusal must come from inside the call itself.
  Authentication::GetIdCard(
      GetParam().person, GetParam().number, "ai", [&got](const ResponseData& d) { got = d; }, "");
  ASSERT_TRUE(got);  // at once
  EXPECT_EQ(got->errcode, -2);
  EXPECT_EQ(got->errmsg, "姓名或身份证号不正确");
  // Gives a wrongly queued request time to go out before the counter is compared.
  Frames(5);
  EXPECT_EQ(Zelkor::Core::HttpClient::SentCount(), sent);
  EXPECT_EQ(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
}

// The two long numbers miss the 18 characters by one in each direction. The other rows leave one
// field empty and keep the other good, so only the empty field can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RealNameBadInput,
    ::testing::Values(BadInput{"SeventeenCharacters", "张三", "11010119900301773"},
                      BadInput{"NineteenCharacters", "张三", "1101011990030177390"},
                      BadInput{"NoName", "", kAdultId}, BadInput{"NoNumber", "张三", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealNameClientTest, AQuerySignsTheRequestIdFirstAndSendsNoBody) {
  // Makes the check come back pending, with status 1 and no pi, so that the query afterwards has
  // something to settle: it reads status 0.
  services().SetIdentity(kAdultId, 0, 1);
  const std::string ai = Z_SDK::Tools::md5(kAdultId);
  auto first =
      Answer([&](auto call) { Authentication::GetIdCard("张三", kAdultId, ai, call, ""); });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 1);
  EXPECT_EQ(first->pi, "");
  auto got = Answer([&](auto call) { Authentication::QueryIdCard(ai, call, ""); });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->errcode, 0);
  EXPECT_EQ(got->status, 0);
  auto seen = services().Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].path, standin::kRealNameQueryPath);
  EXPECT_TRUE(seen[1].signatureOk);
  EXPECT_EQ(seen[1].plain, "");
  // The signed text ends with the time stamp's value.
  const std::string ts = Authentication::HeaderTimeStamp();
  // The key comes first, then each name directly followed by its value, with ai ahead of the
  // header fields. For key K, ai x, appID A, bizId B and stamp T the hashed text is
  // "KaixappIdAbizIdBtimestampsT".
  EXPECT_EQ(Authentication::sign(Authentication::GetArgs2(ai, ts), ""),
            Authentication::SHA256(Authentication::secretKey + "ai" + ai + "appId" +
                                   Authentication::appID + "bizId" + Authentication::bizId +
                                   "timestamps" + ts));
}

TEST_F(RealNameClientTest, HeadersGoInTheirOrderAndTheSignatureSkipsTypeAndSign) {
  Authentication::appID = "A";
  Authentication::bizId = "B";
  Authentication::secretKey = "K";
  auto headers = Authentication::makeHeader("T", "S");
  // An ASSERT, because the loop below indexes five entries.
  ASSERT_EQ(headers.size(), 5u);
  const char* names[] = {"Content-Type", "appId", "bizId", "timestamps", "sign"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(headers[i].first, names[i]);
  EXPECT_EQ(headers[0].second, "application/json;charset=utf-8");
  // Traced: "K", then "appIdA", "bizIdB", "timestampsT", then the body "{}". The Content-Type
  // entry and the "S" of the sign entry leave no trace in the text.
  EXPECT_EQ(Authentication::sign(headers, "{}"),
            Authentication::SHA256("KappIdAbizIdBtimestampsT{}"));
  // The standard digest of empty input, which also pins the output to lower-case hexadecimal.
  EXPECT_EQ(Authentication::SHA256(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(RealNameClientTest, AFailingProxyGivesTheNetworkError) {
  http().SetMode(standin::kRealNameCheckPath, standin::Mode::Fail);
  services();
  auto got = Answer([](auto call) { Authentication::GetIdCard("张三", kAdultId, "ai", call, ""); });
  ASSERT_TRUE(got);
  // GetResult uses -1 for unreadable answers too, with the raw text as errmsg, so the message must
  // be checked to know that the request itself failed.
  EXPECT_EQ(got->errcode, -1);
  EXPECT_EQ(got->errmsg, Authentication::kRequestError);
}

TEST_F(RealNameClientTest, AWrongSecretIsTheServicesOwnError) {
  services();
  // All three are filled in so that InitConfig() keeps them; with one left empty, the asset's
  // credentials would replace the wrong key.
  Authentication::appID = "4a6f8d2c1b3e5f7091a2b3c4d5e6f708";
  Authentication::bizId = "1101999999";
  Authentication::secretKey = "00000000000000000000000000000000";
  auto got = Answer([](auto call) { Authentication::GetIdCard("张三", kAdultId, "ai", call, ""); });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->errcode, 1004);
  // A search, not a comparison, because errmsg holds the service's whole answer.
  EXPECT_NE(got->errmsg.find("sign error"), std::string::npos);
}

struct ResultCase {
  const char* name;
  const char* text;
  int errcode;
  int status;
  const char* pi;
};

// GetResult works on its text alone, so no fixture is needed.
class RealNameResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(RealNameResult, ReadsTheAnswer) {
  ResponseData d = Authentication::GetResult(GetParam().text);
  EXPECT_EQ(d.errcode, GetParam().errcode);
  EXPECT_EQ(d.status, GetParam().status);
  EXPECT_EQ(d.pi, GetParam().pi);
  // errmsg is the complete raw text, on success as well: the ServiceError row yields the whole
  // JSON, not just "sign error".
  EXPECT_EQ(d.errmsg, GetParam().text);
}

// errcode and status are read independently, and each stays -1 when absent or of the wrong type;
// pi stays empty. So {"errcode":0,"data":{}} gives 0 and -1, while the text "0" is not accepted as
// a number.
INSTANTIATE_TEST_SUITE_P(
    Answers, RealNameResult,
    ::testing::Values(
        ResultCase{"PendingWithoutPi", R"({"errcode":0,"data":{"result":{"status":1}}})", 0, 1, ""},
        ResultCase{"Verified", R"({"errcode":0,"data":{"result":{"status":0,"pi":"abc"}}})", 0, 0,
                   "abc"},
        ResultCase{"ServiceError", R"({"errcode":1004,"errmsg":"sign error"})", 1004, -1, ""},
        ResultCase{"NoErrcode", R"({"data":{}})", -1, -1, ""},
        ResultCase{"NotJson", "<html>busy</html>", -1, -1, ""}, ResultCase{"Empty", "", -1, -1, ""},
        ResultCase{"AnArray", "[1]", -1, -1, ""},
        ResultCase{"ErrcodeAsText", R"({"errcode":"0"})", -1, -1, ""},
        ResultCase{"NoResult", R"({"errcode":0,"data":{}})", 0, -1, ""},
        ResultCase{"DataNotAnObject", R"({"errcode":0,"data":"x"})", 0, -1, ""},
        ResultCase{"StatusAsText", R"({"errcode":0,"data":{"result":{"status":"0"}}})", 0, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealNameClientTest, CredentialsFromTheSettingServiceWinOverTheAsset) {
  Authentication::appID = "app";
  Authentication::secretKey = "key";
  Authentication::bizId = "biz";
  ASSERT_TRUE(Authentication::InitConfig());
  EXPECT_EQ(Authentication::appID, "app");
  // One missing value brings the asset's three.
  Authentication::bizId.clear();
  ASSERT_TRUE(Authentication::InitConfig());
  EXPECT_EQ(Authentication::appID, AuthenticationAsset::GetConfig()->appID);
  EXPECT_EQ(Authentication::secretKey, AuthenticationAsset::GetConfig()->secretKey);
}

TEST_F(RealNameClientTest, TestModeAlwaysTakesTheTestCredentialsAndTheTestPath) {
  services();
  UseAsset(R"({"isTest": true, "appID_test": "4a6f8d2c1b3e5f7091a2b3c4d5e6f708",
               "secretKey_test": "9c373f0bea87be243b4429264e663979", "bizId_test": "1101999999"})");
  // A full set, which would be kept outside test mode; here the asset's test values must overwrite
  // it.
  Authentication::appID = "app";
  Authentication::secretKey = "key";
  Authentication::bizId = "biz";
  ASSERT_TRUE(Authentication::InitConfig());
  EXPECT_TRUE(Authentication::isTest);
  EXPECT_EQ(Authentication::appID, "4a6f8d2c1b3e5f7091a2b3c4d5e6f708");
  EXPECT_EQ(CountLogs("当前为测试模式"), 1);
  // The last argument of GetIdCard, "T01", ends the test path. Status 2 is given by this route
  // alone, so reading it back shows where the answer came from.
  http().AddRoute("/test/authentication/check/T01", [](auto&, auto&) {
    return standin::Answer{200, R"({"errcode":0,"data":{"result":{"status":2}}})",
                           "application/json"};
  });
  auto got =
      Answer([](auto call) { Authentication::GetIdCard("张三", kAdultId, "ai", call, "T01"); });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 2);
  EXPECT_EQ(http().Hits("/test/authentication/check/T01"), 1);
  EXPECT_TRUE(services().Requests().empty());
}

TEST_F(RealNameClientTest, WithoutTheSettingsAssetNothingIsSentAndNobodyCalledBack) {
  services();
  UseAsset("");
  bool called = false;
  const int sent = Zelkor::Core::HttpClient::SentCount();
  Authentication::GetIdCard(
      "张三", kAdultId, "ai", [&](const ResponseData&) { called = true; }, "");
  Authentication::QueryIdCard(
      "ai", [&](const ResponseData&) { called = true; }, "");
  // Takes no callback, so only the send counter and the log can show what it did.
  Authentication::Loginout("ai", "pi", 1, "");
  Frames(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(Zelkor::Core::HttpClient::SentCount(), sent);
  EXPECT_EQ(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
  // One message for each of the three calls: check, query and report.
  EXPECT_EQ(CountLogs("未发现实名认证配置文件"), 3);
}

TEST_F(RealNameClientTest, TheSessionReportCarriesOneSignedEncipheredEntry) {
  services();
  Authentication::Loginout("ai1", "pi1", 1, "");
  // There is no callback to wait for, so the request's arrival at the service is the signal.
  ASSERT_TRUE(Until([this] { return !services().Requests().empty(); }));
  auto seen = services().Requests();
  EXPECT_EQ(seen[0].path, standin::kRealNameReportPath);
  EXPECT_TRUE(seen[0].signatureOk);
  Json body = Json::parse(seen[0].plain);
  ASSERT_TRUE(body["collections"].is_array());
  Json entry = body["collections"][0];
  // The first seven characters are {"no":1, which works as an order check because ordered_json
  // keeps the sender's key order.
  EXPECT_EQ(entry.dump().substr(0, 7), R"({"no":1)");
  // Derived from the ai with a fixed prefix: "ai1" becomes the md5 of "zelkorai1".
  EXPECT_EQ(entry["si"], Z_SDK::Tools::md5("zelkorai1"));
  EXPECT_EQ(entry["bt"], 1);
  EXPECT_EQ(entry["ct"], 0);
  EXPECT_EQ(entry["pi"], "pi1");
  // With a pi given, the di key is left out altogether, not sent empty.
  EXPECT_FALSE(entry.contains("di"));
  EXPECT_TRUE(entry["ot"].is_number_integer());
}

TEST_F(RealNameClientTest, ASecretIsNeverLogged) {
  services();
  auto got = Answer([](auto call) { Authentication::GetIdCard("张三", kAdultId, "ai", call, ""); });
  ASSERT_TRUE(got);
  // Looked up after the answer, when signing, enciphering and reading back have all had their
  // chance to log.
  EXPECT_EQ(CountLogs(Authentication::secretKey), 0);
  EXPECT_EQ(CountLogs(kAdultId), 0);
}

}  // namespace
