#include "core/ntp_packet.h"

namespace Z_SDK::Ntp {

namespace {
uint32_t ReadBig32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void WriteBig32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}
}  // namespace

std::array<uint8_t, kPacketSize> MakeRequest() {
  std::array<uint8_t, kPacketSize> p{};
  p[0] = 0x1B;
  return p;
}

int64_t UnixMilliseconds(uint32_t seconds, uint32_t fraction) {
  uint64_t s = seconds;
  if ((seconds & 0x80000000u) == 0) s += uint64_t(1) << 32;  // era 1, from 2036-02-07
  uint64_t ms = s * 1000 + ((uint64_t(fraction) * 1000) >> 32);
  return static_cast<int64_t>(ms) - kSeconds1900To1970 * 1000;
}

int64_t UnixSeconds(uint32_t seconds, uint32_t fraction) {
  int64_t ms = UnixMilliseconds(seconds, fraction);
  int64_t whole = ms / 1000;
  int64_t rest = ms % 1000;
  if (rest < 0) {
    rest += 1000;
    --whole;
  }
  if (rest > 500 || (rest == 500 && (whole & 1))) ++whole;
  return whole;
}

std::optional<int64_t> ReadAnswer(const uint8_t* data, size_t size) {
  if (!data || size != kPacketSize) return std::nullopt;
  int mode = data[0] & 0x7;
  int stratum = data[1];
  if (mode != 4 && mode != 5) return std::nullopt;
  if (stratum < 1 || stratum > 15) return std::nullopt;
  uint32_t seconds = ReadBig32(data + 40);
  uint32_t fraction = ReadBig32(data + 44);
  if (seconds == 0 && fraction == 0) return std::nullopt;
  return UnixSeconds(seconds, fraction);
}

std::array<uint8_t, kPacketSize> MakeAnswer(uint32_t seconds, uint32_t fraction, int mode,
                                            int stratum) {
  std::array<uint8_t, kPacketSize> p{};
  p[0] = uint8_t((3 << 3) | (mode & 7));
  p[1] = uint8_t(stratum);
  WriteBig32(p.data() + 32, seconds);  // receive stamp
  WriteBig32(p.data() + 36, fraction);
  WriteBig32(p.data() + 40, seconds);  // transmit stamp
  WriteBig32(p.data() + 44, fraction);
  return p;
}

uint32_t NtpSeconds(int64_t unixSeconds) {
  return static_cast<uint32_t>(static_cast<uint64_t>(unixSeconds + kSeconds1900To1970));
}

}  // namespace Z_SDK::Ntp
