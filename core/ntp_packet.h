#pragma once
// The NTP client's request and the reading of a server's answer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Z_SDK::Ntp {

constexpr size_t kPacketSize = 48;
constexpr int64_t kSeconds1900To1970 = 2208988800;

// Leap indicator 0, version 3, mode 3 (client); the rest zero.
std::array<uint8_t, kPacketSize> MakeRequest();

// The transmit stamp's Unix time in milliseconds. Seconds in the upper half
// of the 32-bit range belong to the era from 1900, the lower half to the
// era that starts in 2036.
int64_t UnixMilliseconds(uint32_t seconds, uint32_t fraction);
// The same rounded to whole seconds, halves to even.
int64_t UnixSeconds(uint32_t seconds, uint32_t fraction);

// The Unix time of a server's answer, or nothing when it is not a usable
// answer: not 48 bytes, not mode 4 (server) or 5 (broadcast), a stratum
// outside 1 to 15, or a zero transmit stamp.
std::optional<int64_t> ReadAnswer(const uint8_t* data, size_t size);

// Builds a server answer (the loopback stand-in and tests use it).
std::array<uint8_t, kPacketSize> MakeAnswer(uint32_t seconds, uint32_t fraction, int mode = 4,
                                            int stratum = 2);
// The 1900-based seconds of a Unix time, modulo 2^32.
uint32_t NtpSeconds(int64_t unixSeconds);

}  // namespace Z_SDK::Ntp
