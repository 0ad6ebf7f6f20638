#pragma once
// Where the trusted clock asks for the time. Hosts are settings: the
// program's options (and tests) replace them before the clock starts.
#include <string>
#include <vector>

namespace Z_SDK {

// How a time source's answer is read.
enum class TimeParser { None, QQVideo, Suning, Taobao, Zelkor, Google, Akamai };

struct HttpTimeSource {
  std::string url;
  TimeParser parser = TimeParser::None;
};

struct NtpServer {
  std::string host;
  int port = 123;
  // The source key of its reports: the host, with the port when not 123.
  std::string Key() const;
};

struct TimeSourceSettings {
  std::vector<HttpTimeSource> httpCn;  // Chinese systems
  std::vector<HttpTimeSource> httpEn;  // other languages
  std::vector<NtpServer> ntpCn;
  std::vector<NtpServer> ntpEn;
  // Host markers that pick a parser for a URL, tested in this order.
  std::vector<std::pair<std::string, TimeParser>> parserHosts;
  int httpTimeoutMs = 8 * 60 * 1000;
  int ntpReceiveTimeoutMs = 4000;

  // Public sources and the maker's own time service.
  static TimeSourceSettings Defaults();
};

// The settings in use; changes count for sources started afterwards.
TimeSourceSettings& TimeSources();

}  // namespace Z_SDK
