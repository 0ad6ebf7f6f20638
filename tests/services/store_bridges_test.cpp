// The TapTap anti-addiction bridge in the compliance flow, and the login
// registry, Play Games id and Google sign-in kept as services.
#include <gtest/gtest.h>

#include "compliance_fixture.h"
#include "core/sdk_tools_channel.h"
#include "core/user_data.h"
#include "engine/application.h"
#include "engine/player_prefs.h"
#include "platform/java_layer.h"
#include "services/auth_data.h"
#include "services/google_auth_adapter.h"
#include "services/login_mgr.h"
#include "services/pgs.h"
#include "services/tap_tap.h"

namespace {

using Z_SDK::ChannelID;

// Puts the compliance fixture on Android and reads the calls made to the Java layer, which is how
// these tests see what a store SDK was asked to do.
class StoreBridges : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    // Set after the base set-up, because a set-up that resets the application facts would undo it.
    engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  }
  platform::JavaLayer& java() { return platform::JavaLayer::Get(); }
  // The user ids handed to the anti-addiction SDK, in order.
  std::vector<std::string> AntiIds() {
    std::vector<std::string> ids;
    for (auto& call : java().Calls())
      if (call.method == "TapTapAnti") ids.push_back(call.args.at(0));
    return ids;
  }
  // Gives the shared TapTap instance with its adapter bound. EXPECT is used since ASSERT cannot
  // appear in a function that returns a value.
  TapTap* Bound() {
    Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
    TapTap* taptap = TapTap::Instance();
    EXPECT_TRUE(taptap->TapTapInit("client-1"));
    return taptap;
  }
};

// Two results are told apart: init is the return value and isInit, bound is whether an adapter
// exists. An empty client id on the TapTap channel leaves the adapter bound but makes no
// TapTapInit call; a skipped channel gets neither.
TEST_F(StoreBridges, TheBridgeBindsExceptOnChannelsThatSkipIt) {
  struct Case {
    ChannelID channel;
    std::string clientId;
    bool init, bound;
  };
  const std::vector<Case> cases = {
      {ChannelID::TapTap, "client-1", true, true},   {ChannelID::TapTap, "", false, true},
      {ChannelID::Vivo, "client-1", false, false},   {ChannelID::HYKB, "client-1", false, false},
      {ChannelID::Xiaomi, "client-1", false, false}, {ChannelID::IOS_CN, "client-1", true, true},
  };
  for (const Case& c : cases) {
    Z_SDK::Tools::SetChannelID(c.channel);
    TapTap* taptap = TapTap::Instance();
    // The instance outlives each case, so an adapter or a call left from the row before would make
    // a skipped channel look bound.
    taptap->taptaAdpter.reset();
    java().ClearCalls();
    EXPECT_EQ(taptap->TapTapInit(c.clientId), c.init) << Z_SDK::ChannelIDName(c.channel);
    EXPECT_EQ(taptap->isInit, c.init);
    EXPECT_EQ(taptap->taptaAdpter.has_value(), c.bound) << Z_SDK::ChannelIDName(c.channel);
    EXPECT_EQ(java().CountCalls("TapTapInit"), c.init ? 1 : 0);
  }
  // The log count runs over the whole table, so 1 means that the single Vivo row logged its skip
  // once.
  EXPECT_EQ(CountLogs("渠道[Vivo]跳过TapTap初始化"), 1);
  EXPECT_EQ(CountLogs("== TapTap ClientID is NULL"), 1);

  // An exception from the Java side must end as a false result and a log line with its text, not
  // leave TapTapInit.
  java().SetThrows("TapTapInit", "no such class");
  Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
  EXPECT_FALSE(TapTap::Instance()->TapTapInit("client-1"));
  EXPECT_EQ(CountLogs("初始化TapTap失败 no such class"), 1);
}

TEST_F(StoreBridges, PlayAllowedRunsTheCallbackThenStoresTheAdultIdentity) {
  TapTap* taptap = Bound();
  // Starts as true so that only a callback that really ran, and found no stored key, can turn it
  // false.
  bool storedBefore = true;
  int calls = 0;
  taptap->TapTapAnti([&] {
    ++calls;
    storedBefore = engine::PlayerPrefs::HasKey(AuthData::kSucKey);
  });
  ASSERT_EQ(AntiIds().size(), 1u);
  // "500" is the state that allows play; the SDK sends its states as text.
  taptap->AntiState("500");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(storedBefore);
  EXPECT_TRUE(Authentication_Flow::isAuth());
  EXPECT_EQ(AuthData::GetName(), AuthData::kFixedName);
  EXPECT_EQ(AuthData::GetIDNumber(), AuthData::kFixedIdNumber);
}

TEST_F(StoreBridges, PlayAllowedWithoutACallbackStillStoresTheIdentity) {
  TapTap* taptap = Bound();
  taptap->TapTapAnti(nullptr);
  taptap->AntiState("500");
  EXPECT_TRUE(Authentication_Flow::isAuth());

  // A callback that throws does not keep the identity from being stored.
  engine::PlayerPrefs::DeleteAll();
  taptap->TapTapAnti([] { throw std::runtime_error("closed window"); });
  taptap->AntiState("500");
  EXPECT_TRUE(Authentication_Flow::isAuth());
}

// Each retry shows up as another id handed to the SDK: the first request and "9002" use the same
// id, "1001" a new one, which makes three. None of these states ends the flow, so the callback
// waits for the final "500".
TEST_F(StoreBridges, ASwitchedAccountGetsANewIdAndAClosedWindowTheSame) {
  TapTap* taptap = Bound();
  int calls = 0;
  taptap->TapTapAnti([&] { ++calls; });
  const std::string first = taptap->GetUserID();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(engine::PlayerPrefs::GetString(TapTap::kUserIdKey, ""), first);

  taptap->AntiState("9002");
  taptap->AntiState("1001");
  // "500x" is the telling one: a parser that stops at the first non-digit would read 500 and let
  // the player in. The list of three ids below also proves that none of these caused a retry.
  for (const char* ignored : {"42", "", "500x", "abc"}) taptap->AntiState(ignored);
  const std::vector<std::string> ids = AntiIds();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], first);
  EXPECT_NE(ids[2], first);
  EXPECT_EQ(ids[2].size(), 32u);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Authentication_Flow::isAuth());
  // The retries keep the flow's callback.
  taptap->AntiState("500");
  EXPECT_EQ(calls, 1);
}

TEST_F(StoreBridges, TheRealNameStepUsesTheStoreSdkWhereItsBridgeIsBound) {
  Bound();
  int ended = 0;
  Authentication_Flow::ShowAuthenticationPop([&] { ++ended; }, true);
  EXPECT_EQ(AntiIds().size(), 1u);
  // The game's own pop-up must stay away, or the player would be asked twice.
  EXPECT_EQ(Authentication_Flow::GetChildByName("Pop_Authentication"), nullptr);
  // Goes by object and method name, the way the Java side reaches the game, so the routing is
  // tested along with the handler.
  platform::JavaLayer::SendMessage("TapTap", "AntiState", "500");
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Authentication_Flow::isAuth());
}

// The secrets sit at the top level, inside "token" and inside "profile", and one key is in camel
// case, so masking only top-level or snake_case names would fail. The player's name must remain
// readable.
TEST_F(StoreBridges, TheLoginAnswerIsLoggedWithoutItsTokens) {
  TapTap* taptap = Bound();
  taptap->NativeLoginCallBack(
      R"({"name": "Detective", "openid": "o-1", "access_token": "AT-SECRET", "kid": "KID-SECRET",)"
      R"( "token": {"mac_key": "MAC-SECRET"}, "profile": {"refreshToken": "RT-SECRET"}})");
  EXPECT_EQ(CountLogs("== TapTap Login Info:"), 1);
  EXPECT_EQ(CountLogs("Detective"), 1);
  for (const char* secret : {"AT-SECRET", "KID-SECRET", "MAC-SECRET", "RT-SECRET"})
    EXPECT_EQ(CountLogs(secret), 0) << secret;
  // Text that is not JSON still gets its log line, but without the content. Cancel and error add
  // none, hence two lines in the end: one for the JSON, one for this.
  taptap->NativeLoginCallBack("opaque-token-text");
  EXPECT_EQ(CountLogs("opaque-token-text"), 0);
  taptap->NativeLoginCallBack("LoginCancel");
  taptap->NativeLoginCallBack("LoginError");
  EXPECT_EQ(CountLogs("== TapTap Login Info:"), 2);
}

TEST_F(StoreBridges, PauseAndResumeReachTheBoundSdk) {
  TapTap* taptap = Bound();
  taptap->OnApplicationPause(true);
  taptap->OnApplicationPause(false);
  EXPECT_EQ(java().CountCalls("leaveGame"), 1);
  EXPECT_EQ(java().CountCalls("enterGame"), 1);
  // Without an adapter a pause must do nothing, so the count stays at the 1 from before.
  taptap->taptaAdpter.reset();
  taptap->OnApplicationPause(true);
  EXPECT_EQ(java().CountCalls("leaveGame"), 1);
}

// A bridge that never answers by itself: it keeps the callback from Init and counts requests, so
// the test decides when and with what the login ends.
class FakeLogin : public Zelkor::Login::IAppLogin {
 public:
  void Init(Zelkor::Login::LoginCallBack callback) override { answer = std::move(callback); }
  void Login() override { ++logins; }
  void Logout() override { ++logouts; }
  Zelkor::Login::LoginCallBack answer;
  int logins = 0, logouts = 0;
};

TEST_F(StoreBridges, LoginRequestsGoToTheFirstBridgeOfTheirType) {
  using Zelkor::Login::LoginInfo;
  using Zelkor::Login::LoginMgr;
  using Zelkor::Login::LoginType;
  auto first = std::make_shared<FakeLogin>();
  auto second = std::make_shared<FakeLogin>();
  LoginMgr* mgr = LoginMgr::Instance();
  mgr->Register(LoginType::Google, first);
  mgr->Register(LoginType::Google, second);
  std::vector<std::pair<bool, std::string>> got;
  auto record = [&](bool ok, const LoginInfo* info) {
    // A failed login comes without an info, so the pointer is checked before use.
    got.emplace_back(ok, info ? info->LoginID : "<none>");
  };

  mgr->Login(LoginType::Google, record);
  EXPECT_EQ(first->logins, 1);
  EXPECT_EQ(second->logins, 0);
  const LoginInfo signedIn{"g-7", 0};
  // Needs Init to have been called on this bridge by now, as calling an empty std::function
  // throws.
  first->answer(true, &signedIn);
  // No bridge is registered for this type, so the callback gets false and no info, and the log
  // names the type by its number, 2.
  mgr->Login(LoginType::Apple, record);
  mgr->Logout(LoginType::Google);
  EXPECT_EQ(first->logouts, 1);
  EXPECT_EQ(got, (std::vector<std::pair<bool, std::string>>{{true, "g-7"}, {false, "<none>"}}));
  EXPECT_EQ(CountLogs("未发现登录类型:2的桥接脚本"), 1);
}

TEST_F(StoreBridges, PlayGamesKeepsTheFirstIdItHears) {
  using Zelkor::GooglePGS::PGS;
  PGS* pgs = PGS::Instance();
  pgs->Init();
  // 120 steps of 1/60 s end right at the two-second delay, with the proxy still to come; two more
  // frames carry it past.
  Frames(120);  // 2 s
  EXPECT_FALSE(pgs->ProxyMade());
  Frames(2);
  EXPECT_TRUE(pgs->ProxyMade());
  pgs->NativeCall("player-1");
  pgs->NativeCall("player-2");
  EXPECT_EQ(pgs->playid, "player-1");
  EXPECT_EQ(Zelkor::Core::UserData::GetData(true).pgsid.value_or(""), "player-1");

  engine::Application::Facts().isEditor = true;
  // Cleared because an id already held would be kept; in the editor Init then fills in the device
  // id.
  pgs->playid.clear();
  pgs->Init();
  EXPECT_EQ(pgs->playid, Z_SDK::Tools::GetDeviceID());
}

TEST_F(StoreBridges, GoogleSignInAnswersWithTheDigestOfTheAnswer) {
  GoogleAuthAdapter* google = GoogleAuthAdapter::Instance();
  std::vector<std::string> got;
  // Before Init this only logs an error. The single OnSignIn counted below belongs to the second
  // call.
  google->SignIn();
  EXPECT_EQ(CountLogs(engine::LogType::Error, "还未初始化"), 1);
  google->Init([&](const std::string& id) { got.push_back(id); });
  google->SignIn();
  EXPECT_EQ(java().CountCalls("OnSignIn"), 1);
  google->NativeCallBack("abc");
  // An empty answer is passed on as it is, without prefix or digest, so the receiver can tell it
  // from an id.
  google->NativeCallBack("");
  EXPECT_EQ(got, (std::vector<std::string>{"gp_900150983cd24fb0d6963f7d28e17f72", ""}));
}

}  // namespace
