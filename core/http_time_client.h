#pragma once
// HTTP time sources of the trusted clock: one worker per URL, each asking
// until it has a time, its parser finds none, or the time is trusted.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/time_sources.h"

namespace Z_SDK {

// What a time answer says: a time, no time (the source is finished), or a
// failure (the request is tried again).
struct TimeParse {
  enum class Kind { Time, NoTime, Fail };
  Kind kind = Kind::NoTime;
  int64_t time = 0;
  static TimeParse Time(int64_t t) { return {Kind::Time, t}; }
  static TimeParse NoTime() { return {Kind::NoTime, 0}; }
  static TimeParse Fail() { return {Kind::Fail, 0}; }
};

class HttpTimeClient {
 public:
  // The URL list chosen for this run.
  static std::vector<HttpTimeSource> sortUrls;
  static int index;

  static void GetHttpTimeAsync();
  static void RequestHttpTime();
  // The time in an answer from `url` (parser chosen by its host), 0 for none.
  static int64_t ParseText(const std::string& url, const std::string& strTxt);
  static TimeParser ParserFor(const std::string& url);
  static TimeParse Parse(TimeParser parser, const std::string& strTxt);

  static TimeParse QQVideo_Parse(const std::string& strTxt);
  static TimeParse Suning_Parse(const std::string& strTxt);
  static TimeParse Taobao_Parse(const std::string& strTxt);
  static TimeParse Zelkor_Parse(const std::string& strTxt);
  static TimeParse Google_Parse(const std::string& strTxt);
  static TimeParse Akamai_Parse(const std::string& strTxt);

  // One HTTP source.
  class HttpServerTime {
   public:
    std::string _url;
    TimeParser _parser = TimeParser::None;
    int requestCount = 0;
    // Copied from the settings when the source starts.
    int timeoutMs = 0;
    int spreadMinMs = 0;
    int spreadMaxMs = 0;

    static void RequestTimeAsync(const HttpTimeSource& source, std::function<void()> action = {});
    void GetDataAsync(std::stop_token stop);
  };
};

// The whole value's first 10 characters as seconds: a time when they are
// an integer above 0, no time when they are not, a failure when the value
// is shorter.
TimeParse ParseTimePrefix(const std::string& value);

// A blocking GET for a worker (libcurl easy); false on a network error. The
// body is kept whatever the status.
bool BlockingGet(const std::string& url, int timeoutMs, const std::stop_token& stop,
                 std::string& body, std::string& error);

}  // namespace Z_SDK
