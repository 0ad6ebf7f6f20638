#include "core/ntp_time_client.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fmt/format.h>

#include "core/get_server_time.h"
#include "core/logging/log.h"
#include "core/ntp_packet.h"
#include "core/sdk_tools_time.h"
#include "core/server_time_util.h"
#include "core/time_workers.h"

namespace Z_SDK {

std::vector<NtpServer> NTPTimeClient::ntpUrl_en() { return TimeSources().ntpEn; }
std::vector<NtpServer> NTPTimeClient::ntpUrl_cn() { return TimeSources().ntpCn; }

uint32_t NTPTimeClient::swapEndian(uint32_t x) {
  return ((x & 0xff) << 24) | ((x & 0xff00) << 8) | ((x & 0xff0000) >> 8) | (x >> 24);
}

void NTPTimeClient::GetTimeAsync() {
  for (auto& server : Tools::IsChinese() ? ntpUrl_cn() : ntpUrl_en())
    RequestNtp::AsyncStart(server, [] {});
}

void NTPTimeClient::RequestNtp::AsyncStart(const NtpServer& server,
                                           std::function<void()> /*callBack*/) {
  auto self = std::make_shared<RequestNtp>();
  self->ntpUrl = server.host;
  self->port = server.port;
  self->receiveTimeoutMs = TimeSources().ntpReceiveTimeoutMs;
  self->spreadMinMs = TimeSources().spreadMinMs;
  self->spreadMaxMs = TimeSources().spreadMaxMs;
  TimeWorkers::Start(fmt::format("NTP_{}", std::hash<void*>{}(self.get())),
                     [self](std::stop_token stop) { self->RequestTime(stop); });
}

std::string NTPTimeClient::RequestNtp::Key() const { return NtpServer{ntpUrl, port}.Key(); }

void NTPTimeClient::RequestNtp::RequestTime(std::stop_token stop) {
  // Resolve, again every second while it fails.
  for (;;) {
    if (stop.stop_requested()) return;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(ntpUrl.c_str(), nullptr, &hints, &found);
    if (rc == 0) {
      for (addrinfo* a = found; a; a = a->ai_next) {
        sockaddr_in sa{};
        std::memcpy(&sa, a->ai_addr, sizeof sa);
        sa.sin_port = htons(static_cast<uint16_t>(port));
        addresses.push_back(sa);
      }
      freeaddrinfo(found);
      if (!addresses.empty()) break;
    }
    if (GetServerTime::IsGetServerTime()) return;
    Log::i(fmt::format("NTPTimeClient [{}] GetHostAddresses {}", ntpUrl,
                       rc ? gai_strerror(rc) : "no address"));
    if (!TimeWorkers::Sleep(stop, std::chrono::milliseconds(1000))) return;
  }

  ipIndex = 0;
  for (;;) {
    int spread = TimeWorkers::RandomSpreadMs(spreadMinMs, spreadMaxMs);
    if (!TimeWorkers::Sleep(stop, std::chrono::milliseconds(spread))) return;
    std::string error;
    if (auto t = GetNetworkTime(stop, error)) {
      Log::i(fmt::format("===NTPServer:[<color=#C71585>{0}</color>], NTPTime:[<color=#C71585>{1}</color>]",
                         ntpUrl, *t));
      ServerTimeUtil::AddTime(Key(), *t);
      return;
    }
    if (stop.stop_requested() || GetServerTime::IsGetServerTime()) return;
    int pause = 1000;
    if (addresses.size() > 1) {
      ipIndex = (ipIndex + 1) % static_cast<int>(addresses.size());
      pause = 100;
    }
    if (!TimeWorkers::Sleep(stop, std::chrono::milliseconds(pause))) return;
    Log::i(fmt::format("NTPTimeClient [{}] GetNetworkTime {}", ntpUrl, error));
  }
}

std::optional<int64_t> NTPTimeClient::RequestNtp::GetNetworkTime(const std::stop_token& stop,
                                                                 std::string& error) {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  const sockaddr_in& to = addresses[static_cast<size_t>(ipIndex)];
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  auto request = Ntp::MakeRequest();
  if (send(fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  // Wait for the answer in slices, so that a stop request is seen.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(receiveTimeoutMs);
  for (;;) {
    if (stop.stop_requested()) {
      error = "stopped";
      return std::nullopt;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) {
      error = "receive timed out";
      return std::nullopt;
    }
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(std::min<long>(left, 100)));
    if (ready < 0 && errno != EINTR) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (ready <= 0) continue;
    // One byte more than a packet tells an over-long answer from a good one.
    uint8_t buffer[Ntp::kPacketSize + 1];
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n < 0) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (auto t = Ntp::ReadAnswer(buffer, static_cast<size_t>(n))) return t;
    error = fmt::format("unusable answer of {} bytes", n);
    return std::nullopt;
  }
}

}  // namespace Z_SDK
