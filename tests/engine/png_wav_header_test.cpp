/*
 * These tests feed the PNG and WAV header parsers with byte strings built in memory and check
 * either the parsed fields or the error text. Most bad inputs start as a valid file from the
 * helpers and are then cut short or changed at one offset, so each reaches one particular check.
 * The tables pair each input with a fragment that the error message must contain.
 */
#include <gtest/gtest.h>

#include <string>

#include "bundle_test_util.h"
#include "engine/png_header.h"
#include "engine/wav_header.h"

namespace {

using namespace bundle_test;

// The explicit length of 33 keeps the embedded zero bytes: 8 for the signature, 4 for the chunk
// length, 4 for its type, 13 of data and 4 of CRC.
TEST(PngHeaderTest, KnownGoodPictureAndItsCrc) {
  // A 1x1 RGBA picture's header as any encoder writes it.
  const std::string one = std::string(
      "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 33);
  auto info = engine::ParsePngHeader(one);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1u);
  EXPECT_EQ(info->height, 1u);
  EXPECT_EQ(info->colorType, 6);
  // This is the standard check value of CRC-32 for the digits 1 to 9.
  EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
  info = engine::ParsePngHeader(Png(1920, 1080, 16, 2));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1920u);
  EXPECT_EQ(info->bitDepth, 16);
}

TEST(PngHeaderTest, BadPicturesSayWhatIsWrong) {
  struct Case {
    std::string data;
    const char* error;
  };
  std::string crc = Png(2, 2);
  // Byte 30 lies inside the stored CRC, which fills bytes 29 to 32.
  crc[30] ^= 1;
  std::string type = Png(2, 2);
  // This also makes the CRC wrong, yet the expected error names the type, so the type must be
  // checked first. The same holds for the length below.
  type[12] = 'X';
  std::string length = Png(2, 2);
  // Byte 11 is the low byte of the big-endian chunk length, which has to be 13.
  length[11] = 12;
  const Case cases[] = {
      {"", "bad signature"},
      {"\x89PNG\r\n\x1a", "bad signature"},
      {Png(2, 2).substr(0, 20), "truncated"},
      {crc, "CRC"},
      {type, "does not start with an IHDR"},
      {length, "wrong length"},
      {Png(0, 5), "invalid size"},
      {Png(5, 0x80000000u), "invalid size"},
      {Png(2, 2, 16, 3), "colour type or bit depth"},
      {Png(2, 2, 8, 5), "colour type or bit depth"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ParsePngHeader(c.data, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(WavHeaderTest, ReadsFormatAndLength) {
  // The last argument counts samples per channel, so 88200 at 44100 Hz last 2 seconds; the stereo
  // file below has 4000 at 8000 Hz, half a second.
  auto info = engine::ParseWavHeader(Wav(1, 44100, 16, 88200));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->frequency, 44100);
  EXPECT_EQ(info->samples, 88200);
  EXPECT_DOUBLE_EQ(info->length, 2.0);
  // An odd-sized chunk before the samples is skipped with its pad byte.
  std::string wav = Wav(2, 8000, 8, 4000);
  std::string extra = "LIST" + Le32(3) + "abc" + std::string(1, '\0');
  // Offset 36 is where the data chunk begins, after the 12-byte RIFF header and a 24-byte fmt
  // chunk.
  wav.insert(36, extra);
  info = engine::ParseWavHeader(wav);
  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->length, 0.5);
}

TEST(WavHeaderTest, BadFilesSayWhatIsWrong) {
  struct Case {
    std::string data;
    const char* error;
  };
  std::string float_fmt = Wav(1, 8000, 32, 10);
  float_fmt[20] = 3;  // IEEE float is fine
  std::string adpcm = Wav(1, 8000, 16, 10);
  // Byte 20 is the low byte of the format tag: 1 is PCM, 2 is ADPCM and 3 is float.
  adpcm[20] = 2;
  std::string zero_rate = Wav(1, 8000, 16, 10);
  zero_rate.replace(24, 4, std::string(4, '\0'));
  std::string data_first = "RIFF" + Le32(12) + "WAVE" + "data" + Le32(0);
  EXPECT_TRUE(engine::ParseWavHeader(float_fmt));
  // The cuts fall at chosen places: 30 is inside the fmt chunk, 36 is right after it, and 50
  // leaves 6 of the 20 sample bytes.
  const Case cases[] = {
      {"", "no RIFF/WAVE"},
      {std::string("RIFF\0\0\0\0AVI ", 12), "no RIFF/WAVE"},
      {adpcm, "unsupported format"},
      {zero_rate, "invalid channel count"},
      {data_first, "before its fmt"},
      {Wav(1, 8000, 16, 10).substr(0, 30), "fmt chunk is truncated"},
      {Wav(1, 8000, 16, 10).substr(0, 36), "no data chunk"},
      {Wav(1, 8000, 16, 10).substr(0, 50), "data chunk is truncated"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ParseWavHeader(c.data, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
