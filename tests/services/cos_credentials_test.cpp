// The credential request: its body, the object keys it names, the time
// round before it and the answers of the credential service.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "cloud_fixture.h"
#include "core/json/json_util.h"
#include "core/user_data.h"
#include "services/cos_args.h"
#include "services/cos_post_data.h"
#include "services/cos_time.h"
#include "services/cos_token.h"

namespace {

using cloud_test::CloudTest;

// The body carries the action in clear and the credential enciphered. Deciphered, the credential
// reads "zelkor", the time and the access path, joined by colons; the path comes from project,
// type and union id.
TEST(CosPostDataTest, BodyDeciphersToTheCredentialText) {
  CosArgsConfig config{"ap-chengdu", CosSettings::bucketDefault, "", "mosquen", ""};
  CosArgs args(config, CosArgs::Type::Data);
  args.unionID = "abc";
  auto body = Zelkor::Core::JsonUtil::Parse(args.PutCosBytes(1700000000));
  // The expected text below borrows the credential from the body itself, so the comparison covers
  // only the field names, their order and the absence of others. ordered_json matters there
  // because it keeps the order of insertion.
  ASSERT_TRUE(body);
  // Fields in this order, nothing else.
  EXPECT_EQ(
      body->dump(),
      nlohmann::ordered_json({{"action", "put"}, {"credential", (*body)["credential"]}}).dump());
  auto plain =
      COSPostData::AesDecrypt_ECB((*body)["credential"], Zelkor::Core::UserData::RecordKey());
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, "zelkor:1700000000:mosquen/data/abc");
  // A download differs from an upload in the action field.
  EXPECT_EQ((*Zelkor::Core::JsonUtil::Parse(args.GetCosBytes(1)))["action"], "get");
}

TEST(CosPostDataTest, TheKeyIsASetting) {
  // The key is a process-wide setting. It is cleared right after the one call that needs it, so a
  // failed check further down cannot leave it set for other tests.
  CosSettings::ecbKey = "0123456789abcdef";
  std::string body = COSPostData::GetBytes(5, "user", "get", false);
  CosSettings::ecbKey.clear();
  auto j = Zelkor::Core::JsonUtil::Parse(body);
  EXPECT_EQ(COSPostData::AesDecrypt_ECB((*j)["credential"], "0123456789abcdef"), "zelkor:5:user");
  // Enciphering an empty text yields no value instead of a block of padding.
  EXPECT_FALSE(COSPostData::AesEncrypt_ECB("", "0123456789abcdef"));
}

// One row of the path table. An empty path means that the id is refused, or missing where the type
// needs one.
struct KeyCase {
  const char* name;
  std::string bucket, region, project;
  CosArgs::Type type;
  std::string unionID;
  std::string path;
};

class CosAccessPathTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CosAccessPathTest, Prefix) {
  const KeyCase& c = GetParam();
  CosArgs args(CosArgsConfig{c.region, c.bucket, "", c.project, ""}, c.type);
  args.unionID = c.unionID;
  EXPECT_EQ(args.GetAccessPath(), c.path);
}

// The path is project, type folder and id, and an empty project drops out without leaving a slash.
// Project pelsor uses the bare id in bucket pelsor-cn but the full form in pelsor-hk. Type User
// needs no id. Ids holding "../", a slash or a blank give no path, while letters, digits, "-" and
// "_" pass. The row names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Keys, CosAccessPathTest,
    ::testing::Values(
        KeyCase{"Project", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::Data, "abc",
                "mosquen/data/abc"},
        KeyCase{"NoProject", "zelkor-save", "ap-chengdu", "", CosArgs::Type::CrashLog, "abc",
                "crashlog/abc"},
        KeyCase{"PelsorChina", "pelsor-cn", "ap-chengdu", "pelsor", CosArgs::Type::Data, "abc",
                "abc"},
        KeyCase{"PelsorHongKong", "pelsor-hk", "ap-hongkong", "pelsor", CosArgs::Type::Data, "abc",
                "pelsor/data/abc"},
        KeyCase{"User", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::User, "", "user"},
        KeyCase{"EmptyId", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::Data, "", ""},
        KeyCase{"ClimbingId", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::Data, "../x",
                ""},
        KeyCase{"SlashId", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::Data, "a/b", ""},
        KeyCase{"BlankId", "zelkor-save", "ap-chengdu", "mosquen", CosArgs::Type::Data, "a b", ""},
        KeyCase{"AllowedMarks", "zelkor-save", "ap-chengdu", "", CosArgs::Type::Data, "A-z_9",
                "data/A-z_9"}),
    [](const auto& info) { return std::string(info.param.name); });

// With false the text is JSON and its time field is read, as a number or a string; with true the
// text itself is the time. Ten digits are seconds, so a 13-digit millisecond value such as
// 1700000000123 is cut to 1700000000. Fewer than ten digits, a stray character among them or JSON
// of another shape gives 0.
TEST(CosTimeReadTest, FirstTenDigits) {
  EXPECT_EQ(CosTime::ReadTime("{\"code\":0,\"time\":1700000000}", false), 1700000000);
  EXPECT_EQ(CosTime::ReadTime("{\"time\":\"1700000000123\"}", false), 1700000000);
  EXPECT_EQ(CosTime::ReadTime("1700000000123", true), 1700000000);
  EXPECT_EQ(CosTime::ReadTime("12345", true), 0);
  EXPECT_EQ(CosTime::ReadTime("{\"time\":12345}", false), 0);
  EXPECT_EQ(CosTime::ReadTime("[1700000000]", false), 0);
  EXPECT_EQ(CosTime::ReadTime("17000x0000", true), 0);
}

class CosTimeTest : public CloudTest {
 protected:
  // Empty until the callback has run, which tells "no answer yet" from an answer of 0. calls_
  // exposes a round that reports twice.
  std::optional<int64_t> result_;
  int calls_ = 0;
  // Each test holds the returned pointer until the round has answered.
  std::shared_ptr<CosTime> Start(const std::string& region) {
    auto t = CosTime::Make();
    t->GetTime(region, [this](int64_t v) {
      result_ = v;
      ++calls_;
    });
    return t;
  }
};

TEST_F(CosTimeTest, OfAZeroAndAPositiveAnswerThePositiveWins) {
  http_.SetRouteTime("/play/log/timestamp", 0);
  http_.SetRouteTime("/time_json.php", 1700000123);
  for (bool zeroFirst : {true, false}) {
    result_.reset();
    calls_ = 0;
    // Either source may answer first.
    http_.SetStallSeconds(0.2);
    // The stalled source answers 0.2 s after the other one, so the first pass sees the zero first
    // and the second pass the real time first. Both modes are set on each pass because the
    // previous one left a route stalled.
    http_.SetMode(zeroFirst ? "/time_json.php" : "/play/log/timestamp", standin::Mode::Stall);
    http_.SetMode(zeroFirst ? "/play/log/timestamp" : "/time_json.php", standin::Mode::Ok);
    auto t = Start("ap-hongkong");
    ASSERT_TRUE(RunUntil([&] { return calls_ > 0; }));
    // Runs past the 0.2 s stall, so that a second callback from the slower source would be
    // counted.
    RunFor(0.4);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(result_, 1700000123);
  }
}

TEST_F(CosTimeTest, ALateFirstAnswerRestartsTheRoundOnce) {
  http_.SetTime(1700000000);
  // The first answer is held a moment, so the frames that wait for the
  // request cannot also read its answer before the clock has moved on.
  http_.SetStallSeconds(0.3);
  http_.SetMode("/time_json.php", standin::Mode::Stall);
  auto t = Start("ap-chengdu");
  ASSERT_TRUE(RunUntil([&] { return http_.Hits("/time_json.php") == 1; }));
  // Longer than the 0.3 s stall, so the answer has already arrived when the next frame jumps the
  // clock by 12 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The second round's answer takes a while.
  http_.SetStallSeconds(0.5);
  http_.SetMode("/time_json.php", standin::Mode::Stall);
  // The answer is read 12 s after the round began: asked again.
  Frames(1, 12.0);
  ASSERT_TRUE(RunUntil([&] { return http_.Hits("/time_json.php") == 2; }));
  EXPECT_EQ(calls_, 0);
  // The repeat's answer counts however late it is.
  Frames(1, 12.0);
  // The repeat is read after another 12 s jump. If lateness counted again there would be a third
  // request, so the hit count must stay at 2.
  ASSERT_TRUE(RunUntil([&] { return calls_ > 0; }));
  RunFor(0.2);
  EXPECT_EQ(http_.Hits("/time_json.php"), 2);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(result_, 1700000000);
}

TEST_F(CosTimeTest, ALateAnswerOfARestartedRoundIsIgnored) {
  // The maker's time: the first round's answer comes late and stale, the
  // second round's later still, with the fresh time.
  std::atomic<int> hkHits{0};
  // The handler runs on the server's side while the test reads the counter, hence the atomic. The
  // stale answer of request 1 arrives after 300 ms, when the second round is already running; the
  // fresh one of request 2 takes 900 ms.
  http_.AddRoute("/time_json.php", [&](auto&, auto&) {
    const int n = ++hkHits;
    std::this_thread::sleep_for(std::chrono::milliseconds(n == 1 ? 300 : 900));
    return standin::Answer{200, n == 1 ? "{\"time\":1600000000}" : "{\"time\":1700000000}",
                           "application/json"};
  });
  // Each possible source has a time of its own, so the result shows which answer was taken:
  // 1600000000 is the first round, 1650000000 Google, 1700000000 the second round.
  http_.SetRouteTime("/play/log/timestamp", 1650000000);
  // Google's answer is held a moment, so the frames that wait for its
  // request cannot also read it before the clock has moved on.
  http_.SetStallSeconds(0.1);
  http_.SetMode("/play/log/timestamp", standin::Mode::Stall);
  auto t = Start("ap-hongkong");
  ASSERT_TRUE(RunUntil([&] { return http_.Hits("/play/log/timestamp") == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // Set before the frame that restarts the round, so that Google cannot answer the second round
  // and only the maker's fresh time is left to win.
  http_.SetMode("/play/log/timestamp", standin::Mode::Fail);
  // Google's answer is read 12 s into the round: the round starts over.
  Frames(1, 12.0);
  ASSERT_TRUE(RunUntil([&] { return calls_ > 0; }));
  EXPECT_EQ(result_, 1700000000);
  EXPECT_EQ(hkHits.load(), 2);
}

TEST_F(CosTimeTest, EverySourceFailingEndsOnceWithNoTime) {
  http_.SetMode("/play/log/timestamp", standin::Mode::Fail);
  http_.SetMode("/time_json.php", standin::Mode::Bad);
  auto t = Start("ap-hongkong");
  ASSERT_TRUE(RunUntil([&] { return calls_ > 0; }));
  // Gives a second report time to show up; two failed sources must still end in one callback and
  // one log line.
  RunFor(0.3);
  EXPECT_EQ(calls_, 1);
  EXPECT_LE(*result_, 0);
  EXPECT_EQ(CountLogs("CosTimeError"), 1);
}

class CosTokenTest : public CloudTest {
 protected:
  // Runs GetToken and waits for its answer.
  std::shared_ptr<CosArgs> Ask(std::shared_ptr<CosArgs> args, const std::string& action) {
    // A flag of its own is needed because a null answer is a valid result and got alone could not
    // tell it from no answer.
    bool done = false;
    std::shared_ptr<CosArgs> got;
    CosToken::GetToken(args, action, [&](std::shared_ptr<CosArgs> a) {
      got = a;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return got;
  }
  std::shared_ptr<CosArgs> DataArgs(const std::string& id) {
    // InitCos comes first because the config copied into the new args is read from CosMgr.
    InitCos();
    auto a = std::make_shared<CosArgs>(CosMgr::Instance()->cosArgsConfig, CosArgs::Type::Data);
    a->unionID = id;
    return a;
  }
};

TEST_F(CosTokenTest, AGrantFillsTheCredentialAndTheKey) {
  auto got = Ask(DataArgs("abc"), "put");
  ASSERT_TRUE(got);
  auto grant = cos_.LastGrant();
  ASSERT_TRUE(grant);
  // The grant covers the folder of the player; the object key in cosPath is that folder plus the
  // file name clouddata.zip.
  EXPECT_EQ(grant->path, "mosquen/data/abc");
  EXPECT_EQ(grant->action, "put");
  EXPECT_EQ(got->secretid, grant->secretid);
  EXPECT_EQ(got->token, grant->token);
  EXPECT_EQ(got->expire_time, grant->expire);
  EXPECT_EQ(got->cosPath, "mosquen/data/abc/clouddata.zip");
  EXPECT_EQ(got->updateFilePath, PutZipPath());
  EXPECT_FALSE(got->otherStr.empty());
}

TEST_F(CosTokenTest, ARefusalEndsWithNullEvenWithASecretId) {
  // HTTP status 200 and a filled credential, but err_code 1: the code decides, not the presence of
  // a secretid.
  http_.AddRoute(standin::kCosTokenPath, [](auto&, auto&) {
    return standin::Answer{200, R"({"err_code":1,"secretid":"AKIDx","secretkey":"k","token":"t"})",
                           "application/json"};
  });
  EXPECT_FALSE(Ask(DataArgs("abc"), "get"));
  bool called = false;
  CosRet ret;
  // The same refusal seen through CosMgr, where the null token turns into code -1 with a message.
  CosMgr::Instance()->PutData("abc", [&](const CosRet& r) {
    ret = r;
    called = true;
  });
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(ret.code, -1);
  EXPECT_EQ(ret.msg, "GetToken fail");
}

TEST_F(CosTokenTest, FailuresOfEachStepEndWithNull) {
  struct Case {
    const char* route;
    standin::Mode mode;
  } cases[] = {{"/time_json.php", standin::Mode::Fail},
               {standin::kCosTokenPath, standin::Mode::Fail},
               {standin::kCosTokenPath, standin::Mode::Bad},
               {standin::kCosTokenPath, standin::Mode::Empty}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.route) + " " + standin::ModeName(c.mode));
    // Both routes are put back to normal before one is broken, so each case fails at exactly one
    // step.
    http_.SetMode("/time_json.php", standin::Mode::Ok);
    http_.SetMode(standin::kCosTokenPath, standin::Mode::Ok);
    http_.SetMode(c.route, c.mode);
    EXPECT_FALSE(Ask(DataArgs("abc"), "put"));
  }
}

TEST_F(CosTokenTest, AStaleTimeIsRefusedByTheService) {
  http_.SetTime(1700000000);
  // Set after SetTime so that it holds for the token route alone. The client sends 1700000000
  // while the service's clock is an hour ahead, and no grant is recorded.
  http_.SetRouteTime(standin::kCosTokenPath, 1700000000 + 3600);  // the service's own clock
  EXPECT_FALSE(Ask(DataArgs("abc"), "put"));
  EXPECT_EQ(cos_.Granted(), 0);
}

TEST_F(CosTokenTest, AnUnsafePlayerIdAsksForNothing) {
  EXPECT_FALSE(Ask(DataArgs("../x"), "put"));
  // No hit on the time route either: the id is checked before the first request of the chain goes
  // out.
  EXPECT_EQ(http_.Hits("/time_json.php"), 0);
  EXPECT_EQ(http_.Hits(standin::kCosTokenPath), 0);
}

}  // namespace
