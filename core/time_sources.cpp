/*
 * Builds the settings that say which servers the clock asks and how their answers are read.
 * Defaults fills separate lists for Chinese systems and for others, each in its own order. AllAt
 * starts from those lists and points them at one given HTTP base and one NTP server. TimeSources
 * holds the single mutable copy, which starts as the defaults.
 */
#include "core/time_sources.h"

namespace Z_SDK {

namespace {
constexpr const char* kQQ = "https://vv.video.qq.com/checktime";
constexpr const char* kSuning = "https://f.m.suning.com/api/ct.do";
constexpr const char* kZelkorCn = "https://time.zelkor.cn/time_json.php";
constexpr const char* kZelkorIntl = "https://time.zelkorgames.com/time_json.php";
constexpr const char* kGoogle = "https://play.googleapis.com/play/log/timestamp";
constexpr const char* kAkamai = "https://time.akamai.com/";
}  // namespace

std::string NtpServer::Key() const {
  // Host "a" gives "a" on port 123 and "a:1123" on port 1123.
  return port == 123 ? host : host + ":" + std::to_string(port);
}

TimeSourceSettings TimeSourceSettings::Defaults() {
  TimeSourceSettings s;
  s.httpCn = {{kQQ, TimeParser::QQVideo},
              {kSuning, TimeParser::Suning},
              {kZelkorCn, TimeParser::Zelkor},
              {kZelkorIntl, TimeParser::Zelkor},
              {kAkamai, TimeParser::Akamai}};
  // Unlike httpCn, this list has a Google entry.
  s.httpEn = {{kGoogle, TimeParser::Google}, {kAkamai, TimeParser::Akamai},
              {kZelkorIntl, TimeParser::Zelkor}, {kQQ, TimeParser::QQVideo},
              {kSuning, TimeParser::Suning},   {kZelkorCn, TimeParser::Zelkor}};
  // Entries name just the host, so each port keeps its default of 123.
  s.ntpEn = {{"time.windows.com"}, {"time.apple.com"},   {"time.google.com"},
             {"time.cloudflare.com"}, {"time.facebook.com"}, {"pool.ntp.org"},
             {"timekeeper.isi.edu"}, {"ntp.aliyun.com"},   {"ntp.tencent.com"},
             {"ntp.ntsc.ac.cn"}};
  s.ntpCn = {{"ntp.aliyun.com"},   {"ntp.tencent.com"}, {"time.windows.com"},
             {"time.apple.com"},   {"time.cloudflare.com"}, {"ntp.ntsc.ac.cn"},
             {"pool.ntp.org"},     {"timekeeper.isi.edu"}};
  s.parserHosts = {{"video.qq.com", TimeParser::QQVideo},
                   {"suning.com", TimeParser::Suning},
                   {"taobao.com", TimeParser::Taobao},
                   {"time.zelkor.cn", TimeParser::Zelkor},
                   {"time.zelkorgames.com", TimeParser::Zelkor},
                   {"play.googleapis.com", TimeParser::Google},
                   {"time.akamai.com", TimeParser::Akamai}};
  return s;
}

TimeSourceSettings TimeSourceSettings::AllAt(const std::string& httpBase,
                                             const std::string& ntpHost, int ntpPort) {
  TimeSourceSettings s = Defaults();
  auto path = [&](TimeParser p) -> std::string {
    switch (p) {
      case TimeParser::QQVideo: return "/checktime";
      case TimeParser::Suning: return "/api/ct.do";
      case TimeParser::Taobao: return "/taobao/time";
      case TimeParser::Zelkor: return "/time_json.php";
      case TimeParser::Google: return "/play/log/timestamp";
      case TimeParser::Akamai: return "/akamai";
      case TimeParser::None: break;
    }
    return "/";
  };
  // The parsers stay as they were and choose the path: with base "B", the QQVideo entry of either
  // list becomes "B/checktime".
  for (auto* list : {&s.httpCn, &s.httpEn})
    for (auto& source : *list) source.url = httpBase + path(source.parser);
  s.ntpCn = {{ntpHost, ntpPort}};
  s.ntpEn = {{ntpHost, ntpPort}};
  // With no host markers left, the parser stored in each source is the one that tells how to read
  // it.
  s.parserHosts.clear();
  return s;
}

TimeSourceSettings& TimeSources() {
  // Built on the first call, which C++ makes thread safe; later edits through the reference take
  // no lock, so make them before other threads read.
  static TimeSourceSettings settings = TimeSourceSettings::Defaults();
  return settings;
}

}  // namespace Z_SDK
