// The real-name entry pop-up and the offer of an earlier installation's
// identity, against the loopback proxy.
#include <gtest/gtest.h>

#include <vector>

#include "compliance_fixture.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "services/auth_data.h"
#include "services/pop_already_register.h"
#include "services/pop_authentication.h"
#include "services/zv_floating_toast.h"

namespace {

using compliance_testing::kAdultId;

// Drives the identity entry pop-up and the offer pop-up the way a player would, with button
// presses and typed text, and checks what is stored, shown and sent. Engine frames move everything
// forward, and closed_ counts how often the caller's completion callback has run. Log lines are
// kept with their engine time so that the spacing of queries can be measured. The offer tests
// build on the same fixture and only add an identity to the user record beforehand.
class EntryPopTest : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    TrustedAt(2026, 3, 4, 10, 0);
    services();
    // The handler captures this, so TearDown has to remove it before the fixture is destroyed.
    logHandler_ = engine::Debug::AddHandler([this](engine::LogType, const std::string& text) {
      timedLogs_.push_back({engine::Time::time(), text});
    });
  }
  void TearDown() override {
    engine::Debug::RemoveHandler(logHandler_);
    ComplianceTest::TearDown();
  }
  Pop_Authentication* Open() {
    // Passing false leads straight to the entry pop-up. The offer tests pass true, which shows a
    // recorded identity first.
    Pop_Authentication::IfNeedOpen([this] { ++closed_; }, false);
    Frames(1);
    return Pop_Authentication::instance();
  }
  // Types the identity as a player does and submits it.
  static void Submit(Pop_Authentication* pop, const std::string& name, const std::string& id) {
    // AppendText adds to what a field already holds, so Submit suits a freshly opened pop-up. To
    // send the same identity again, a test presses the button alone.
    for (auto [field, text] :
         {std::pair{pop->Inpt_Name.get(), name}, std::pair{pop->Inpt_IDnumber.get(), id}}) {
      field->ActivateInputField();
      field->AppendText(text);
      field->DeactivateInputField();
    }
    pop->Btn_IDcheck->Press();
  }
  // Lists only the toasts that are children of the flow at this moment; one that has already gone
  // is not found.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (engine::Transform* t : Authentication_Flow::ChildList())
      if (auto* toast = t->gameObject()->GetComponent<ZvFloatingToast>())
        out.push_back(toast->m_msg);
    return out;
  }
  std::vector<double> TimesOf(const std::string& needle) const {
    std::vector<double> out;
    for (auto& [t, text] : timedLogs_)
      if (text.find(needle) != std::string::npos) out.push_back(t);
    return out;
  }
  int Queries() const {
    int n = 0;
    // The const_cast is needed because services() cannot be called on a const fixture; the
    // requests are only read.
    for (auto& r : const_cast<EntryPopTest*>(this)->services().Requests())
      n += r.path == standin::kRealNameQueryPath;
    return n;
  }

  int closed_ = 0;

 private:
  int logHandler_ = 0;
  std::vector<std::pair<double, std::string>> timedLogs_;
};

TEST_F(EntryPopTest, AVerifiedIdentityIsStoredAndThePopUpCloses) {
  Pop_Authentication* pop = Open();
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(MaskShown());
  Submit(pop, "张小明", kAdultId);
  ASSERT_TRUE(Until([this] { return closed_ == 1; }));
  EXPECT_EQ(AuthData::GetName(), "张小明");
  EXPECT_EQ(AuthData::GetIDNumber(), kAdultId);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  EXPECT_FALSE(AuthData::GetPi().empty());
  EXPECT_EQ(Zelkor::Core::UserData::GetData().idNumber.value_or(""), kAdultId);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  Frames(1);
  EXPECT_TRUE(Authentication_Flow::ChildList().empty());  // loading gone too
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AuthenticationNonage"));
}

// Ten pending answers after one submission: ten queries half a second after
// each answer, then the short failure toast, and the pop-up stays.
TEST_F(EntryPopTest, TenPendingAnswersGiveExactlyTenQueriesHalfASecondApart) {
  // With -1 the identity stays pending for good; the later call with 2 lets it settle after two
  // queries.
  services().SetIdentity(kAdultId, 0, -1);
  Pop_Authentication* pop = Open();
  Submit(pop, "张小明", kAdultId);
  ASSERT_TRUE(Until([this] { return !Toasts().empty(); }, 30));
  // Sixty frames are about one second, twice the query interval, so an eleventh query would have
  // time to show up.
  Frames(60);
  EXPECT_EQ(Queries(), 10);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"实名认证失败,请检查姓名与身份证号"});
  EXPECT_EQ(CountLogs("超过10次查询结果仍然未成功"), 1);
  const auto answered = TimesOf("次查询认证结果");
  const auto sent = TimesOf("[实名认证]===Get:");
  ASSERT_EQ(answered.size(), 10u);
  ASSERT_EQ(sent.size(), 10u);
  // Answers and queries are paired by index. A wait can only end on a frame, so the gap may differ
  // from 0.5 s by one frame, 1/60 s, plus a little for rounding.
  for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(sent[i] - answered[i], 0.5, 1.0 / 60 + 1e-6) << i;
  EXPECT_EQ(Pop_Authentication::instance(), pop);
  EXPECT_EQ(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  EXPECT_EQ(closed_, 0);

  // A new submission counts from the start again.
  services().SetIdentity(kAdultId, 0, 2);
  pop->Btn_IDcheck->Press();
  ASSERT_TRUE(Until([this] { return closed_ == 1; }, 30));
  // The count runs over the whole test: 10 queries from the first submission and 2 from the
  // second. Had the old count carried on, the second would have been cut off at once.
  EXPECT_EQ(Queries(), 12);
}

// Each row is one failing submission. The name typed is the same throughout; only the number, the
// proxy's reaction and the expected traces differ.
struct FailureCase {
  const char* name;
  const char* id;
  int proxyStatus;  // what the proxy answers for the number; -1: it fails
  const char* toast;
  int storedNonage;  // "AuthenticationNonage" afterwards, -1 for none
};

class EntryPopFailure : public EntryPopTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EntryPopFailure, ToastsAndKeepsThePopUpOpen) {
  const FailureCase& c = GetParam();
  if (c.proxyStatus >= 0) services().SetIdentity(c.id, c.proxyStatus);
  // A negative status has no identity to register, so the check request itself is made to fail.
  if (c.proxyStatus < 0) http().SetMode(standin::kRealNameCheckPath, standin::Mode::Fail);
  Pop_Authentication* pop = Open();
  Submit(pop, "张小明", c.id);
  ASSERT_TRUE(Until([this] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
  EXPECT_EQ(Pop_Authentication::instance(), pop);
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  // The default of -1 makes a missing key equal to the row's "none", and keeps it apart from a
  // stored age of 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AuthenticationNonage", -1), c.storedNonage);
  EXPECT_EQ(closed_, 0);
}

// Digits 7 to 14 of an identity number are the date of birth. MinorRejected has 20150615; on the
// fixture's 4 March 2026 that birthday is still ahead, so the stored age is 2026 - 2015 - 1 = 10.
// ShortNumber has 17 digits instead of 18 and is stored as 0. The adult rows store nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, EntryPopFailure,
    ::testing::Values(
        FailureCase{"Rejected", kAdultId, 2, "实名认证失败,请检查姓名与身份证号码 \r\n Code:0", -1},
        FailureCase{"NetworkDown", kAdultId, -1, "实名认证失败,请检查您的网络 \r\n Code:-1", -1},
        // An invalid number counts as age 0 and never reaches the proxy.
        FailureCase{"ShortNumber", "11010119900301773", 0,
                    "实名认证失败,请检查姓名与身份证号码 \r\n Code:-2", 0},
        // A valid minor is stored as one before the answer.
        FailureCase{"MinorRejected", "110101201506150013", 2,
                    "实名认证失败,请检查姓名与身份证号码 \r\n Code:0", 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryPopTest, ASubmissionWaitsForTheTrustedTimeABoundedWhile) {
  Z_SDK::GetServerTime::set_IsGetServerTime(false);
  Pop_Authentication* pop = Open();
  Submit(pop, "张小明", kAdultId);
  // Half a second without trusted time must produce no request at all.
  Frames(30);
  EXPECT_TRUE(services().Requests().empty());
  // The clock settles: the request goes with the trusted stamp.
  TrustedAt(2026, 3, 4, 10, 0);
  ASSERT_TRUE(Until([this] { return closed_ == 1; }));
  EXPECT_EQ(services().Requests()[0].timestamps,
            std::to_string(Z_SDK::GetServerTime::NTPServerTime()) + "123");

  // A clock that never settles holds a submission back no longer than the bound.
  Authentication_Flow::ResetForTests();
  // The first half stored a verified identity, with which IfNeedOpen would not open the pop-up
  // again.
  engine::PlayerPrefs::DeleteAll();
  Z_SDK::GetServerTime::set_IsGetServerTime(false);
  closed_ = 0;
  pop = Open();
  Submit(pop, "张小明", kAdultId);
  // This stops ten frames short of the bound at 60 frames a second. The one request seen so far is
  // still that of the first half.
  Frames(static_cast<int>(Pop_Authentication::kTrustedTimeWait * 60) - 10);
  EXPECT_EQ(services().Requests().size(), 1u);
  ASSERT_TRUE(Until([this] { return closed_ == 1; }));
}

TEST_F(EntryPopTest, AStoredPiOrAVerifiedPlayerOpensNothingAndOnlyOnePopUpOpens) {
  AuthData::SavePi("pi");
  Pop_Authentication::IfNeedOpen([this] { ++closed_; }, true);
  // The callback has run without a single frame in between, so a caller must expect it from inside
  // IfNeedOpen.
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  // The stored pi has to go first, or the pop-up would not open for the second part.
  engine::PlayerPrefs::DeleteKey("AuthenticationPi");
  Pop_Authentication* pop = Open();
  Pop_Authentication::IfNeedOpen([this] { ++closed_; }, false);
  EXPECT_EQ(Pop_Authentication::instance(), pop);
  EXPECT_EQ(Authentication_Flow::ChildList().size(), 1u);
}

class OfferPopTest : public EntryPopTest {
 protected:
  void SetUp() override {
    EntryPopTest::SetUp();
    // The identity goes into the user record only, while the preferences hold none. That is the
    // state in which the offer appears.
    auto& user = Zelkor::Core::UserData::GetData();
    user.SetIDName("张小明");
    user.SetIDNumber(kAdultId);
  }
  // Works only while the offer is on screen, because the lookup starts from its object.
  static engine::Button* Child(const char* name) {
    return Authentication_Flow::GetChildByName("Pop_AlreadyRegister")
        ->FindDescendant(name)
        ->GetComponent<engine::Button>();
  }
};

TEST_F(OfferPopTest, ShowsTheEarlierIdentityMaskedAndTakesItOnKnow) {
  Pop_Authentication::IfNeedOpen([this] { ++closed_; }, true);
  Frames(1);
  engine::GameObject* offer = Authentication_Flow::GetChildByName("Pop_AlreadyRegister");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  // The mask keeps the first character of the name and the first four digits of the number. It
  // counts characters and not bytes: the three-character name becomes one character and two stars,
  // although each takes three bytes in UTF-8.
  EXPECT_EQ(offer->FindDescendant("cardID")->GetComponent<engine::Text>()->text(),
            "姓名:张** \n身份证:1101**************");
  Child("Btn_Know")->Press();
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(AuthData::GetIDNumber(), kAdultId);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  // Accepting the offer marks the player as verified without asking the proxy.
  EXPECT_EQ(services().Requests().size(), 0u);
}

TEST_F(OfferPopTest, CancelOpensTheEntryPopUp) {
  Pop_Authentication::IfNeedOpen([this] { ++closed_; }, true);
  Frames(1);
  Child("Btn_Cancel")->Press();
  Frames(1);
  EXPECT_EQ(Authentication_Flow::GetChildByName("Pop_AlreadyRegister"), nullptr);
  ASSERT_NE(Pop_Authentication::instance(), nullptr);
  // Cancelling does not end the flow, so the caller's callback must not have run yet.
  EXPECT_EQ(closed_, 0);
  EXPECT_TRUE(MaskShown());
}

}  // namespace
