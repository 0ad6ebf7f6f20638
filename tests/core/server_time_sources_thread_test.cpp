// The clock's workers against loopback HTTP and NTP stand-ins.
#include <gtest/gtest.h>

#include "clock_fixture.h"
#include "core/server_time_util.h"
#include "core/sdk_tools_time.h"
#include "core/time_workers.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

using Z_SDK::GetServerTime;
using Z_SDK::ServerTimeUtil;
using Z_SDK::TimeParser;

// Even and ten digits long, and tests below rely on both: rounding halves to even, and taking the
// first ten digits of a millisecond value.
constexpr int64_t kT = 1700000000;

// Real workers talk to local servers here, so the order of the answers is not fixed. A test adds
// its sources first, calls DataStandardTime, then pumps frames until a condition holds or time
// runs out; it must accept every order in which the answers can arrive.
class ClockSourcesThread : public clock_testing::ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_TRUE(http_.Start());
    http_.AddTimeRoutes();
    http_.SetTime(kT);
    // Far longer than the 2 seconds allowed for a shutdown in the stall test, so passing there
    // cannot be due to the stall simply ending.
    http_.SetStallSeconds(10);
  }
  void TearDown() override {
    // Workers end on their stop token, also while blocked on the network.
    GetServerTime::Shutdown();
    // Checked before the HTTP server stops: a worker still running could report into the shared
    // records of the next test.
    EXPECT_EQ(Z_SDK::TimeWorkers::Running(), 0);
    http_.Stop();
    ClockTest::TearDown();
  }
  // Adds to the process-wide source settings, which are read once the clock starts, so this
  // belongs before DataStandardTime. Tests that count records rely on no other sources being
  // listed.
  void AddHttp(const std::string& path, TimeParser parser) {
    Z_SDK::TimeSources().httpEn.push_back({http_.Url(path), parser});
  }
  void AddNtp(standin::NtpStandin& ntp) {
    Z_SDK::TimeSources().ntpEn.push_back({"127.0.0.1", ntp.port()});
  }
  bool Trusted(double seconds = 5) {
    return PumpUntil([] { return GetServerTime::IsGetServerTime(); }, seconds);
  }
  standin::HttpStandin http_;
};

TEST_F(ClockSourcesThread, HttpAndNtpSources99SecondsApartAgree) {
  standin::NtpStandin ntp;
  ASSERT_TRUE(ntp.Start());
  ntp.SetTime(kT + 99);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  AddNtp(ntp);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(Trusted());
  int64_t now = Z_SDK::Tools::GetNowTimeStamp();
  // The first report fixes the time, and either worker may be first, so both values are right.
  EXPECT_TRUE(now == kT || now == kT + 99) << now;
  EXPECT_EQ(ServerTimeUtil::timeDic().size(), 2u);
}

TEST_F(ClockSourcesThread, Sources100SecondsApartLeaveTheTimeUntrusted) {
  http_.SetRouteTime("/checktime", kT + 100);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  AddHttp("/checktime", TimeParser::QQVideo);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(PumpUntil([] { return ServerTimeUtil::timeDic().size() == 2; }));
  // Both reports are already recorded at this point; the extra frames give a wrongly reached
  // agreement the chance to show.
  Frames(5);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

TEST_F(ClockSourcesThread, OneSourceAloneNeverTrusts) {
  AddHttp("/time_json.php", TimeParser::Zelkor);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(PumpUntil([] { return ServerTimeUtil::timeDic().size() == 1; }));
  Frames(5);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

TEST_F(ClockSourcesThread, ASourceThatAnswersTwiceCountsOnce) {
  // Two workers on one URL: both answer, but they are one source.
  AddHttp("/time_json.php", TimeParser::Zelkor);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  GetServerTime::DataStandardTime();
  // Waiting for the first record would be too early, since the second answer might still be on its
  // way. Once no worker runs, both have been handled.
  ASSERT_TRUE(PumpUntil([&] { return Z_SDK::TimeWorkers::Running() == 0; }));
  EXPECT_EQ(http_.Hits("/time_json.php"), 2);
  EXPECT_EQ(ServerTimeUtil::timeDic().size(), 1u);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

TEST_F(ClockSourcesThread, MillisecondAnswersGiveTheirFirstTenDigits) {
  http_.SetMode("/play/log/timestamp", standin::Mode::Millis);
  http_.SetMode("/api/ct.do", standin::Mode::Millis);
  AddHttp("/play/log/timestamp", TimeParser::Google);
  AddHttp("/api/ct.do", TimeParser::Suning);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(Trusted());
  // Each route sends 1700000000000, whose first ten digits are kT.
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), kT);
}

TEST_F(ClockSourcesThread, NtpFractionAddsToTheStamp) {
  // A fraction of 2^31 is 500 ms: an odd second goes up to the even one
  // (halves to even), an even one stays; .75 s rounds up.
  standin::NtpStandin odd, even, most;
  for (auto* s : {&odd, &even, &most}) ASSERT_TRUE(s->Start());
  // With kT even, kT + 1.5 goes up to kT + 2, kT + 2.5 goes down to kT + 2, and kT + 1.75 rounds
  // up to kT + 2. All three land on the same second, so it does not matter which two agree first.
  odd.SetTime(kT + 1, 0x80000000u);
  even.SetTime(kT + 2, 0x80000000u);
  most.SetTime(kT + 1, 0xC0000000u);
  for (auto* s : {&odd, &even, &most}) AddNtp(*s);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(Trusted());
  // Reports after the agreement are not recorded: two or three are.
  EXPECT_GE(ServerTimeUtil::timeDic().size(), 2u);
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), kT + 2);
  // Builds the key from the same address and port that AddNtp registers, so the records can be
  // matched to their servers.
  auto key = [](standin::NtpStandin& s) { return Z_SDK::NtpServer{"127.0.0.1", s.port()}.Key(); };
  for (auto& [k, t] : ServerTimeUtil::timeDic()) {
    EXPECT_EQ(t, kT + 2) << k;
    EXPECT_TRUE(k == key(odd) || k == key(even) || k == key(most)) << k;
  }
}

TEST_F(ClockSourcesThread, ShortZeroAndBadNtpAnswersAreFailedRequestsThatRetry) {
  standin::NtpStandin bad, good;
  ASSERT_TRUE(bad.Start());
  ASSERT_TRUE(good.Start());
  bad.SetMode(standin::NtpMode::Short);
  bad.SetTime(kT);
  good.SetTime(kT + 10);
  AddNtp(bad);
  AddNtp(good);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  // This source fails throughout and never reports. That leaves "good" as the only record while
  // "bad" goes through its faulty answers.
  http_.SetMode("/time_json.php", standin::Mode::Fail);
  GetServerTime::DataStandardTime();
  // The short answer is asked again (one address: every second).
  ASSERT_TRUE(PumpUntil([&] { return bad.Hits() >= 2; }, 4));
  for (auto mode : {standin::NtpMode::Zero, standin::NtpMode::BadMode,
                    standin::NtpMode::BadStratum, standin::NtpMode::ZeroStamp,
                    standin::NtpMode::Long}) {
    bad.SetMode(mode);
    // Read after the mode change, so the hit waited for is a new request made by the same worker
    // after its previous answer was refused.
    int before = bad.Hits();
    ASSERT_TRUE(PumpUntil([&] { return bad.Hits() > before; }, 4));
  }
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  EXPECT_EQ(ServerTimeUtil::timeDic().size(), 1u);
  // "bad" now reports kT, 10 seconds away from the record of "good". That is within the limit, and
  // the earlier record wins, hence kT + 10 below.
  bad.SetMode(standin::NtpMode::Ok);
  ASSERT_TRUE(Trusted());
  // The source that reported first fixes the time.
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), kT + 10);
}

TEST_F(ClockSourcesThread, FailingHttpAnswersRetryAndSucceedLater) {
  http_.SetMode("/time_json.php", standin::Mode::Short);
  http_.SetMode("/checktime", standin::Mode::Fail);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  AddHttp("/checktime", TimeParser::QQVideo);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(PumpUntil([&] { return http_.Hits("/time_json.php") >= 2; }, 4));
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  http_.SetMode("/time_json.php", standin::Mode::Ok);
  http_.SetMode("/checktime", standin::Mode::Ok);
  // Longer than the default wait, because both sources have to come round to their next attempt
  // before two records exist.
  ASSERT_TRUE(Trusted(8));
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), kT);
}

TEST_F(ClockSourcesThread, AnswersWithoutATimeFinishTheSourceWithoutRetry) {
  http_.SetMode("/play/log/timestamp", standin::Mode::Bad);  // 10+ chars, no number
  http_.SetMode("/api/ct.do", standin::Mode::Array);         // no object: no time
  AddHttp("/play/log/timestamp", TimeParser::Google);
  AddHttp("/api/ct.do", TimeParser::Suning);
  GetServerTime::DataStandardTime();
  // The workers must have ended by themselves; only then does a hit count of exactly 1 prove that
  // no retry is pending.
  ASSERT_TRUE(PumpUntil([] { return Z_SDK::TimeWorkers::Running() == 0; }, 4));
  EXPECT_EQ(http_.Hits("/play/log/timestamp"), 1);
  EXPECT_EQ(http_.Hits("/api/ct.do"), 1);
  EXPECT_TRUE(ServerTimeUtil::timeDic().empty());
}

// The same kind of answer that finishes a Suning source above counts as a failure for the Zelkor
// parser and is asked for again, so the parser decides whether a source retries.
TEST_F(ClockSourcesThread, ZelkorArrayAnswerIsRetried) {
  http_.SetMode("/time_json.php", standin::Mode::Array);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(PumpUntil([&] { return http_.Hits("/time_json.php") >= 2; }, 4));
}

TEST_F(ClockSourcesThread, StallingAndSilentSourcesStopCleanly) {
  standin::NtpStandin silent;
  ASSERT_TRUE(silent.Start());
  silent.SetMode(standin::NtpMode::Silent);
  AddNtp(silent);
  http_.SetMode("/time_json.php", standin::Mode::Stall);
  AddHttp("/time_json.php", TimeParser::Zelkor);
  GetServerTime::DataStandardTime();
  // Both requests must have reached their servers first. Otherwise the shutdown could find no
  // blocked worker and the time measured below would prove nothing.
  ASSERT_TRUE(PumpUntil([&] { return http_.Hits("/time_json.php") >= 1 && silent.Hits() >= 1; }));
  auto start = std::chrono::steady_clock::now();
  GetServerTime::Shutdown();
  // The HTTP answer is held for 10 seconds and the NTP server never replies, so finishing in under
  // 2 means the waits were broken off. TearDown calls Shutdown a second time, which must do no
  // harm.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(Z_SDK::TimeWorkers::Running(), 0);
}

TEST_F(ClockSourcesThread, NoNetworkStartsNothingUntilReachable) {
  engine::Application::Facts().internetReachability = engine::NetworkReachability::NotReachable;
  AddHttp("/time_json.php", TimeParser::Zelkor);
  AddHttp("/checktime", TimeParser::QQVideo);
  GetServerTime::DataStandardTime();
  // Without a network the start is put off, not failed: no worker and no request appear during
  // these frames.
  Frames(10);
  EXPECT_EQ(Z_SDK::TimeWorkers::Running(), 0);
  EXPECT_EQ(http_.Hits("/time_json.php"), 0);
  engine::Application::Facts().internetReachability =
      engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  // DataStandardTime is not called again; the start made while offline goes on by itself once the
  // network is reachable.
  ASSERT_TRUE(Trusted());
}

TEST_F(ClockSourcesThread, EveryDefaultSourceAtOneStandIn) {
  standin::NtpStandin ntp;
  ASSERT_TRUE(ntp.Start());
  ntp.SetTime(kT);
  Z_SDK::TimeSources() = Z_SDK::TimeSourceSettings::AllAt(http_.Url(""), "127.0.0.1", ntp.port());
  // Set after the assignment above, which replaces the whole settings object and would overwrite
  // the timeout.
  Z_SDK::TimeSources().httpTimeoutMs = 3000;
  // rfind with position 0 matches only at the start of the text, so this checks that every URL
  // points at the local server.
  for (auto& s : Z_SDK::TimeSources().httpEn) EXPECT_EQ(s.url.rfind("http://127.0.0.1:", 0), 0u);
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(Trusted());
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), kT);
  // Both kinds of source were asked.
  auto httpHits = [&] {
    // Adds up the hits of all five routes, since which of them is asked first is not fixed.
    int n = 0;
    for (auto* p : {"/play/log/timestamp", "/akamai", "/time_json.php", "/checktime", "/api/ct.do"})
      n += http_.Hits(p);
    return n;
  };
  // Agreement may come from two sources of one kind before the other kind has been asked, so
  // frames are pumped on until both have a hit.
  EXPECT_TRUE(PumpUntil([&] { return ntp.Hits() >= 1 && httpHits() >= 1; }));
}

}  // namespace
