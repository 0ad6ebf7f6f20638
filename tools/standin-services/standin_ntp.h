#pragma once
// Loopback NTP responder with switches for silence and bad answers.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace standin {

enum class NtpMode {
  Ok,
  Silent,       // never answers
  Short,        // 20 bytes
  Zero,         // 48 zero bytes
  BadMode,      // mode 3 (a client) in place of 4
  BadStratum,   // stratum 0
  ZeroStamp,    // a zero transmit stamp
  Long,         // 60 bytes
};

std::optional<NtpMode> ParseNtpMode(const std::string& name);

class NtpStandin {
 public:
  NtpStandin() = default;
  ~NtpStandin();
  NtpStandin(const NtpStandin&) = delete;
  NtpStandin& operator=(const NtpStandin&) = delete;

  // Starts on 127.0.0.1; port 0 takes a free one.
  bool Start(int port = 0);
  void Stop();
  int port() const { return port_; }

  void SetMode(NtpMode mode);
  // The time it reports (the system's time when unset) and the stamp's
  // fraction of a second (units of 2^-32 s).
  void SetTime(std::optional<int64_t> unix, uint32_t fraction = 0);
  int Hits() const { return hits_.load(); }

 private:
  void Loop();

  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> hits_{0};
  mutable std::mutex mutex_;
  NtpMode mode_ = NtpMode::Ok;
  std::optional<int64_t> time_;
  uint32_t fraction_ = 0;
};

}  // namespace standin
