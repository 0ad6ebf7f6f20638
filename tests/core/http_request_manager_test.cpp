#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "clock_fixture.h"
#include "core/http_request_manager.h"
#include "tools/standin-services/standin_http.h"

namespace {

class RequestManager : public clock_testing::ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_TRUE(http_.Start());
    http_.AddTimeRoutes();
    http_.SetTime(1700000000);
    http_.SetStallSeconds(30);
  }
  void TearDown() override {
    http_.Stop();
    ClockTest::TearDown();
  }
  standin::HttpStandin http_;
};

TEST_F(RequestManager, BodyOrErrorGoesToTheCallback) {
  std::vector<std::string> got;
  auto* m = HttpRequestManager::Instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m, HttpRequestManager::Instance());
  m->Request(http_.Url("/play/log/timestamp"), [&](const std::string& s) { got.push_back(s); });
  ASSERT_TRUE(PumpUntil([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0], "1700000000");
  m->Request("http://127.0.0.1:1/", [&](const std::string& s) { got.push_back(s); });
  m->Request("http://127.0.0.1:1/", [&](const std::string& s) { got.push_back("default:" + s); }, true);
  ASSERT_TRUE(PumpUntil([&] { return got.size() == 2; }));
  Frames(5);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].rfind("default:", 0), 0u);
  EXPECT_EQ(CountLogs("Request Server Failled : "), 2);
  // An HTTP error is a failure, not a body.
  http_.SetMode("/play/log/timestamp", standin::Mode::NotFound);
  m->Request(http_.Url("/play/log/timestamp"), [&](const std::string& s) { got.push_back(s); }, true);
  ASSERT_TRUE(PumpUntil([&] { return got.size() == 3; }));
  EXPECT_NE(got[2].find("404"), std::string::npos) << got[2];
  EXPECT_EQ(CountLogs("Request Server Failled : "), 3);
}

TEST_F(RequestManager, MoreThanTenSecondsOfFramesIsOverTime) {
  http_.SetMode("/akamai", standin::Mode::Stall);
  std::string got;
  HttpRequestManager::Instance()->Request(http_.Url("/akamai"), [&](const std::string& s) { got = s; }, true);
  Frames(1, 11.0);
  Frames(1);
  EXPECT_EQ(got, "OverTime!");
}

TEST_F(RequestManager, DateHeaderCountsFromEightOClockOfTheFirstDay) {
  clock_testing::ScopedTz tz("CST-8");
  EXPECT_EQ(HttpRequestManager::SecondsFromCstEpoch(1700000000), 1700000000);
  clock_testing::ScopedTz utc("UTC0");
  EXPECT_EQ(HttpRequestManager::SecondsFromCstEpoch(1700000000), 1700000000 - 28800);
  int64_t value = -1;
  HttpRequestManager::Instance()->GetServerTime(http_.Url("/time_json.php"), [&](int64_t v) { value = v; });
  ASSERT_TRUE(PumpUntil([&] { return value != -1; }));
  EXPECT_EQ(value, 1700000000 - 28800);  // the stand-in's Date header, at UTC
  value = -1;
  HttpRequestManager::Instance()->GetServerTime("http://127.0.0.1:1/", [&](int64_t v) { value = v; });
  ASSERT_TRUE(PumpUntil([&] { return value != -1; }));
  EXPECT_EQ(value, 0);
}

}  // namespace
