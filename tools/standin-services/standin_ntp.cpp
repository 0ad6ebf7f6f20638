/*
 * Answers time requests over UDP on the loopback address from one background thread. Start binds
 * the socket and launches Loop, which builds its reply to a datagram from the current mode and
 * time; SetMode and SetTime change those under mutex_ while it runs. Stop joins the thread before
 * it closes the socket, so Loop never polls a closed descriptor.
 */
#include "tools/standin-services/standin_ntp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>


namespace standin {

std::optional<NtpMode> ParseNtpMode(const std::string& name) {
  if (name == "ok") return NtpMode::Ok;
  if (name == "silent") return NtpMode::Silent;
  if (name == "short") return NtpMode::Short;
  if (name == "zero") return NtpMode::Zero;
  if (name == "badmode") return NtpMode::BadMode;
  if (name == "badstratum") return NtpMode::BadStratum;
  if (name == "zerostamp") return NtpMode::ZeroStamp;
  if (name == "long") return NtpMode::Long;
  return std::nullopt;
}

namespace {
// 70 years with 17 leap days: 25567 days of 86400 seconds.
constexpr int64_t kSeconds1900To1970 = 2208988800;

void Put32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}
}  // namespace

NtpStandin::~NtpStandin() { Stop(); }

bool NtpStandin::Start(int port) {
  fd_ = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd_ < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  // With port 0 the system chooses, so the real port is read back.
  getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Clears the flag an earlier Stop left set, or the new Loop would exit at once.
  stopping_ = false;
  thread_ = std::thread([this] { Loop(); });
  return true;
}

void NtpStandin::Stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void NtpStandin::SetMode(NtpMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

void NtpStandin::SetTime(std::optional<int64_t> unix, uint32_t fraction) {
  std::lock_guard lock(mutex_);
  time_ = unix;
  fraction_ = fraction;
}

void NtpStandin::Loop() {
  while (!stopping_) {
    pollfd p{fd_, POLLIN, 0};
    // Gives up after 50 ms without a request, so that the loop sees stopping_ soon after Stop sets
    // it.
    if (poll(&p, 1, 50) <= 0) continue;
    uint8_t buffer[128];
    sockaddr_in from{};
    socklen_t len = sizeof from;
    ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0) continue;
    // Counted before the mode is looked at, so requests left unanswered in Silent mode show in
    // Hits.
    ++hits_;
    NtpMode mode;
    int64_t t;
    uint32_t fraction;
    {
      std::lock_guard lock(mutex_);
      mode = mode_;
      t = time_.value_or(std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count());
      fraction = fraction_;
    }
    if (mode == NtpMode::Silent) continue;
    // The 1900-based seconds wrap at 2^32 (the 2036 era).
    uint32_t secs = static_cast<uint32_t>(static_cast<uint64_t>(t + kSeconds1900To1970));
    std::array<uint8_t, 60> out{};
    size_t size = 48;
    // Version 3 with mode 4 makes the byte 28; BadMode makes it 27.
    out[0] = uint8_t((3 << 3) | (mode == NtpMode::BadMode ? 3 : 4));
    out[1] = mode == NtpMode::BadStratum ? 0 : 2;
    Put32(out.data() + 32, secs);  // receive stamp
    Put32(out.data() + 36, fraction);
    Put32(out.data() + 40, secs);  // transmit stamp
    Put32(out.data() + 44, fraction);
    // The stamps start at byte 32, so a reply of 20 bytes carries none.
    if (mode == NtpMode::Short) size = 20;
    if (mode == NtpMode::Long) size = 60;
    // The wipes must follow the writes above, which would otherwise fill the fields again.
    if (mode == NtpMode::Zero) out.fill(0);
    if (mode == NtpMode::ZeroStamp) std::memset(out.data() + 40, 0, 8);
    sendto(fd_, out.data(), size, 0, reinterpret_cast<sockaddr*>(&from), len);
  }
}

}  // namespace standin
