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
  // The random pause before each request, so that the sources are spread.
  int spreadMinMs = 100;
  int spreadMaxMs = 299;

  // Public sources and the maker's own time service.
  static TimeSourceSettings Defaults();
  // Every source of the default lists at one stand-in: the HTTP paths under
  // `httpBase` (such as "http://127.0.0.1:8080") and one NTP server.
  static TimeSourceSettings AllAt(const std::string& httpBase, const std::string& ntpHost,
                                  int ntpPort);
};

// The settings in use; each source copies what it needs when it starts, so
// changes count for sources started afterwards.
TimeSourceSettings& TimeSources();

}  // namespace Z_SDK
