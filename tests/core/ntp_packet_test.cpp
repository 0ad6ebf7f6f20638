/*
 * Checks the NTP packet helpers without a network: building a request, converting seconds since
 * 1900 plus a 32-bit fraction to Unix time, and deciding whether a received packet is usable. The
 * table cases build a packet with MakeAnswer, vary its size, mode, stratum or stamp, and pass it
 * to ReadAnswer, which yields either whole Unix seconds or nothing.
 */
#include <gtest/gtest.h>

#include "core/ntp_packet.h"

namespace {

namespace Ntp = Z_SDK::Ntp;

TEST(NtpPacket, RequestIsClientModeVersionThree) {
  auto r = Ntp::MakeRequest();
  EXPECT_EQ(r.size(), 48u);
  // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 (client).
  EXPECT_EQ(r[0], 0x1B);
  for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << i;
}

TEST(NtpPacket, FractionOfTwoToThe31AddsHalfASecond) {
  const uint32_t s = Ntp::NtpSeconds(1700000000);
  EXPECT_EQ(Ntp::UnixMilliseconds(s, 0), 1700000000000);
  // The fraction counts in units of 2^-32 s, so 0x80000000 / 2^32 = 0.5 s = 500 ms.
  EXPECT_EQ(Ntp::UnixMilliseconds(s, 0x80000000u), 1700000000500);
  // Whole seconds round halves to even.
  EXPECT_EQ(Ntp::UnixSeconds(s, 0x80000000u), 1700000000);
  EXPECT_EQ(Ntp::UnixSeconds(Ntp::NtpSeconds(1700000001), 0x80000000u), 1700000002);
  // 0xC0000000 / 2^32 = 0.75, which is past the half and rounds up.
  EXPECT_EQ(Ntp::UnixSeconds(s, 0xC0000000u), 1700000001);
}

TEST(NtpPacket, UnixTimeIs1900SecondsLessTheSeventyYears) {
  // From 1900 to 1970 there are 25567 days (70 * 365 plus 17 leap days), and 25567 * 86400 =
  // 2208988800.
  EXPECT_EQ(Ntp::UnixSeconds(static_cast<uint32_t>(2208988800u), 0), 0);
  EXPECT_EQ(Ntp::UnixSeconds(static_cast<uint32_t>(2208988800u + 86400u), 0), 86400);
}

TEST(NtpPacket, SecondsPastThe2036WrapBelongToTheNextEra) {
  // 2036-02-07 06:28:16 UTC is second 2^32 after 1900.
  const int64_t wrap = (int64_t{1} << 32) - 2208988800;
  // wrap is 4294967296 - 2208988800 = 2085978496, so a stamp of 0 converts to 2036 and not to
  // 1900.
  EXPECT_EQ(Ntp::UnixSeconds(0, 0), wrap);
  // In 32 bits this stamp is just 1000; small stamps are read as lying after the wrap.
  EXPECT_EQ(Ntp::UnixSeconds(Ntp::NtpSeconds(wrap + 1000), 0), wrap + 1000);
  // And 2040 reads as 2040, not 1904.
  EXPECT_EQ(Ntp::UnixSeconds(Ntp::NtpSeconds(2208988800 + 1), 0), 2208988800 + 1);
}

struct AnswerCase {
  const char* name;
  size_t size;
  int mode;
  int stratum;
  // A stamp of zero seconds makes ReadAnswer refuse the packet, although UnixSeconds itself
  // converts 0 to a time.
  bool zeroStamp;
  bool usable;
};

class NtpAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(NtpAnswers, OnlyAWholeServerAnswerCounts) {
  const auto& c = GetParam();
  auto a = Ntp::MakeAnswer(c.zeroStamp ? 0 : Ntp::NtpSeconds(1700000000), 0, c.mode, c.stratum);
  // Larger than the 48-byte packet so that the "long" case can pass a size of 49 and still stay
  // inside the array.
  uint8_t buffer[64] = {};
  std::copy(a.begin(), a.end(), buffer);
  auto t = Ntp::ReadAnswer(buffer, c.size);
  EXPECT_EQ(t.has_value(), c.usable);
  if (c.usable) { EXPECT_EQ(*t, 1700000000); }
}

const AnswerCase kAnswers[] = {
    {"server", 48, 4, 2, false, true},
    {"broadcast", 48, 5, 1, false, true},
    {"stratum15", 48, 4, 15, false, true},
    {"client_mode", 48, 3, 2, false, false},
    {"symmetric_mode", 48, 1, 2, false, false},
    {"kiss_of_death_stratum0", 48, 4, 0, false, false},
    {"stratum16", 48, 4, 16, false, false},
    {"zero_stamp", 48, 4, 2, true, false},
    {"short", 47, 4, 2, false, false},
    {"long", 49, 4, 2, false, false},
    {"empty", 0, 4, 2, false, false},
};

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, NtpAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NtpPacket, AllZeroAnswerIsRefused) {
  uint8_t zeros[48] = {};
  EXPECT_FALSE(Ntp::ReadAnswer(zeros, sizeof zeros));
  EXPECT_FALSE(Ntp::ReadAnswer(nullptr, 48));
}

}  // namespace
