#pragma once
// NTP sources of the trusted clock: one worker per server over UDP.
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <netinet/in.h>

#include "core/time_sources.h"

namespace Z_SDK {

class NTPTimeClient {
 public:
  static std::vector<NtpServer> ntpUrl_en();
  static std::vector<NtpServer> ntpUrl_cn();

  static void GetTimeAsync();
  static uint32_t swapEndian(uint32_t x);

  // One NTP server.
  class RequestNtp {
   public:
    std::string ntpUrl;
    int port = 123;
    std::vector<sockaddr_in> addresses;
    int ipIndex = 0;
    // Copied from the settings when the source starts.
    int receiveTimeoutMs = 4000;
    int spreadMinMs = 0;
    int spreadMaxMs = 0;

    static void AsyncStart(const NtpServer& server, std::function<void()> callBack = {});
    void RequestTime(std::stop_token stop);
    // One query of address `ipIndex`: the time, or nothing with `error` set.
    std::optional<int64_t> GetNetworkTime(const std::stop_token& stop, std::string& error);

   private:
    std::string Key() const;
  };
};

}  // namespace Z_SDK
