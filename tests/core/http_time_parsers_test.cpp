#include <gtest/gtest.h>

#include <string>

#include "core/http_time_client.h"

namespace {

using Z_SDK::HttpTimeClient;
using Z_SDK::TimeParse;
using Z_SDK::TimeParser;
using Kind = TimeParse::Kind;

struct ParseCase {
  const char* name;
  TimeParser parser;
  std::string body;
  Kind kind;
  int64_t time = 0;
};

class TimeParsers : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TimeParsers, ReadsTheAnswerAsTheTableSays) {
  const auto& c = GetParam();
  TimeParse p = HttpTimeClient::Parse(c.parser, c.body);
  EXPECT_EQ(static_cast<int>(p.kind), static_cast<int>(c.kind)) << c.body;
  if (c.kind == Kind::Time) { EXPECT_EQ(p.time, c.time); }
}

const ParseCase kCases[] = {
    // The maker's own service.
    {"zelkor_seconds", TimeParser::Zelkor, R"({"time":1700000000})", Kind::Time, 1700000000},
    {"zelkor_millis_keeps_10_digits", TimeParser::Zelkor, R"({"time":1700000000123})", Kind::Time, 1700000000},
    {"zelkor_fraction", TimeParser::Zelkor, R"({"time":"1700000000.75"})", Kind::Time, 1700000000},
    {"zelkor_array_fails", TimeParser::Zelkor, R"([{"time":1700000000}])", Kind::Fail},
    {"zelkor_not_json", TimeParser::Zelkor, "<html>busy</html>", Kind::NoTime},
    {"zelkor_empty", TimeParser::Zelkor, "", Kind::NoTime},
    {"zelkor_no_member", TimeParser::Zelkor, R"({"now":1700000000})", Kind::NoTime},
    {"zelkor_short_value_fails", TimeParser::Zelkor, R"({"time":170000})", Kind::Fail},
    {"zelkor_prefix_not_number", TimeParser::Zelkor, R"({"time":"17000x0000000"})", Kind::NoTime},
    {"zelkor_zero_is_no_time", TimeParser::Zelkor, R"({"time":"0000000000"})", Kind::NoTime},
    {"zelkor_negative_is_no_time", TimeParser::Zelkor, R"({"time":"-170000000"})", Kind::NoTime},
    // Beyond 2038: the whole prefix, not a 32-bit wrap.
    {"zelkor_after_2038", TimeParser::Zelkor, R"({"time":4102444800})", Kind::Time, 4102444800},
    // The retail API.
    {"suning_ok", TimeParser::Suning, R"({"currentTime":1700000000456,"code":"1"})", Kind::Time, 1700000000},
    {"suning_array_no_time", TimeParser::Suning, R"([{"currentTime":1700000000}])", Kind::NoTime},
    {"suning_not_json", TimeParser::Suning, "oops", Kind::NoTime},
    {"suning_short_fails", TimeParser::Suning, R"({"currentTime":"17"})", Kind::Fail},
    {"suning_missing", TimeParser::Suning, R"({})", Kind::NoTime},
    // The shopping API.
    {"taobao_ok", TimeParser::Taobao, R"({"data":{"t":"1700000000999"}})", Kind::Time, 1700000000},
    {"taobao_data_not_object", TimeParser::Taobao, R"({"data":"1700000000"})", Kind::NoTime},
    {"taobao_short_fails", TimeParser::Taobao, R"({"data":{"t":"1"}})", Kind::Fail},
    // The video site's XML.
    {"qq_ok", TimeParser::QQVideo, "<root><s>o</s><t>1700000000</t></root>", Kind::Time, 1700000000},
    {"qq_not_xml_fails", TimeParser::QQVideo, "QZOutputJson={", Kind::Fail},
    {"qq_empty_fails", TimeParser::QQVideo, "", Kind::Fail},
    {"qq_no_root_fails", TimeParser::QQVideo, "<other><t>1700000000</t></other>", Kind::Fail},
    {"qq_no_t", TimeParser::QQVideo, "<root><s>o</s></root>", Kind::NoTime},
    {"qq_empty_t", TimeParser::QQVideo, "<root><t></t></root>", Kind::NoTime},
    {"qq_short_t_fails", TimeParser::QQVideo, "<root><t>12345</t></root>", Kind::Fail},
    {"qq_t_not_number", TimeParser::QQVideo, "<root><t>abcdefghijkl</t></root>", Kind::NoTime},
    // Plain bodies.
    {"google_ok", TimeParser::Google, "1700000000123", Kind::Time, 1700000000},
    {"google_empty", TimeParser::Google, "", Kind::NoTime},
    {"google_short_fails", TimeParser::Google, "170000", Kind::Fail},
    {"google_garbage_is_no_time", TimeParser::Google, "<<not a time>>", Kind::NoTime},
    {"akamai_fraction", TimeParser::Akamai, "1700000000.25", Kind::Time, 1700000000},
    {"none_parser", TimeParser::None, "1700000000", Kind::NoTime},
};

INSTANTIATE_TEST_SUITE_P(All, TimeParsers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeParserChoice, PicksTheParserByHostAndGivesZeroForUnknownHosts) {
  // Only the host markers matter here; nothing is asked.
  auto saved = Z_SDK::TimeSources();
  Z_SDK::TimeSources() = Z_SDK::TimeSourceSettings::Defaults();
  EXPECT_EQ(HttpTimeClient::ParseText("https://vv.video.qq.com/checktime",
                                      "<root><t>1700000000</t></root>"),
            1700000000);
  EXPECT_EQ(HttpTimeClient::ParseText("https://f.m.suning.com/api/ct.do",
                                      R"({"currentTime":1700000000})"),
            1700000000);
  EXPECT_EQ(HttpTimeClient::ParseText("https://api.m.taobao.com/rest/api3.do",
                                      R"({"data":{"t":"1700000000000"}})"),
            1700000000);
  EXPECT_EQ(HttpTimeClient::ParseText("https://time.akamai.com/", "1700000000"), 1700000000);
  EXPECT_EQ(HttpTimeClient::ParseText("https://example.invalid/", "1700000000"), 0);
  // A failing answer is no time to the caller of ParseText.
  EXPECT_EQ(HttpTimeClient::ParseText("https://time.akamai.com/", "17"), 0);
  Z_SDK::TimeSources() = saved;
}

}  // namespace
