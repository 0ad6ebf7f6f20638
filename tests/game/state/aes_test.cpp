/*
 * Checks the text, PHP, file and stream ciphers of AES together with its small text helpers, and
 * the Rijndael block cipher on its own. Known answers pin the exact output, because data written
 * earlier must stay readable; round trips and damaged input cover the rest. Failure is reported
 * differently by each entry point: an empty string, an empty optional, false or an exception. The
 * stream tests write through a cipher stream and must flush its final block before anything is
 * read back. Files go below the fixture's data directory.
 */
#include "game/state/aes.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>

#include "core/crypto/base64.h"
#include "engine/application.h"
#include "game/state/rijndael.h"
#include "support/runtime_fixture.h"

namespace {

// Takes two digits at a time. An odd last digit is dropped, so "abc" gives the single byte 0xab.
ByteArray Hex(const std::string& hex) {
  ByteArray out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// High half first, then the low half: 0x69 becomes "69". The digits are lower case, as in the
// expected strings, because the results are compared as text.
std::string ToHex(const ByteArray& b) {
  static const char d[] = "0123456789abcdef";
  std::string s;
  for (auto x : b) {
    s += d[x >> 4];
    s += d[x & 15];
  }
  return s;
}

class AesTest : public testing_support::RuntimeTest {};
class RijndaelTest : public testing_support::RuntimeTest {};

TEST_F(RijndaelTest, AesKnownAnswersCheckTheSharedRoundSteps) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  // The example vectors of the AES standard, one per key size.
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
       "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
       "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
       "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& c : cases) {
    // A block of 16 bytes makes the cipher plain AES, which is why the standard's vectors apply.
    Rijndael r(Hex(c.key), 16);
    ASSERT_TRUE(r.valid());
    // Both calls work in place, so the same buffer goes from plain text to cipher and back.
    ByteArray block = Hex(c.plain);
    r.EncryptBlock(block);
    EXPECT_EQ(ToHex(block), c.cipher) << c.key;
    r.DecryptBlock(block);
    EXPECT_EQ(ToHex(block), c.plain) << c.key;
  }
}

TEST_F(RijndaelTest, WideBlocksRoundTripAndDiffuse) {
  ByteArray key(32);
  // Gives 1, 8, 15 and so on up to 218. Nothing wraps, so all 32 key bytes differ.
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
  // These blocks are wider than AES allows, so the standard's vectors do not cover them. Round
  // trip and diffusion are checked instead.
  for (size_t block : {24u, 32u}) {
    Rijndael r(key, block);
    ASSERT_TRUE(r.valid());
    ByteArray a(block, 0);
    ByteArray b(block, 0);
    b[block - 1] = 1;
    r.EncryptBlock(a);
    r.EncryptBlock(b);
    int differing = 0;
    for (size_t i = 0; i < block; ++i) differing += a[i] != b[i];
    // One changed bit reaches every byte of the block.
    EXPECT_GT(differing, static_cast<int>(block) * 3 / 4) << block;
    r.DecryptBlock(b);
    EXPECT_EQ(b, [&] {
      ByteArray z(block, 0);
      z[block - 1] = 1;
      return z;
    }());
  }
}

TEST_F(RijndaelTest, RefusesSizesOutsideTheCipher) {
  // In each line one size is good and the other is 20, so both checks are tested apart. A refusal
  // shows in valid(), not as an exception.
  EXPECT_FALSE(Rijndael(ByteArray(20), 16).valid());
  EXPECT_FALSE(Rijndael(ByteArray(16), 20).valid());
}

TEST_F(AesTest, SaveCipherKnownAnswer) {
  // A round trip alone would still pass if the key, mode or padding changed in both directions.
  // The fixed text catches that, since such a change would make existing saves unreadable.
  EXPECT_EQ(AES::AES_Encrypt("{\"keys\":[],\"values\":[]}", "trelkvun"),
            "FiChF25j03tm8bnhEQkFqN002V9Pdk0H+27LGeMujUc=");
  EXPECT_EQ(AES::AES_Decrypt("FiChF25j03tm8bnhEQkFqN002V9Pdk0H+27LGeMujUc=", "trelkvun"),
            "{\"keys\":[],\"values\":[]}");
}

TEST_F(AesTest, KeyIsPassphrasePaddedWithSpaces) {
  ByteArray key = AES::SaveKey("trelkvun");
  // Eight characters of passphrase are followed by 24 spaces, which gives the 32 bytes of a
  // 256-bit key.
  ASSERT_EQ(key.size(), 32u);
  EXPECT_EQ(std::string(key.begin(), key.begin() + 8), "trelkvun");
  for (size_t i = 8; i < 32; ++i) EXPECT_EQ(key[i], 0x20) << i;
  // A long passphrase is cut to its first 32 characters.
  std::string longer(40, 'k');
  EXPECT_EQ(AES::SaveKey(longer), ByteArray(32, 'k'));
}

TEST_F(AesTest, SameTextTwiceGivesSameCipherText) {
  // Nothing random goes into the cipher text, so equal saves can be compared in their encrypted
  // form.
  EXPECT_EQ(AES::AES_Encrypt("hello", "trelkvun"), AES::AES_Encrypt("hello", "trelkvun"));
}

TEST_F(AesTest, DecryptGivesEmptyTextOnEveryKindOfDamage) {
  std::string good = AES::AES_Encrypt("{\"keys\":[\"Gold\"],\"values\":[\"12345\"]}", "trelkvun");
  const std::string cases[] = {
      "",                                          // empty
      "not base64 at all!",                        // foreign signs
      good.substr(0, good.size() - 4),             // cut short
      "QUJD",                                      // not a whole block
      good.substr(0, 10) + "=" + good.substr(11),  // padding inside the text
      good.substr(0, 24),                          // whole blocks, but the last one lost
  };
  // Damage never throws here. An empty result is the only sign a caller gets.
  for (const auto& c : cases) EXPECT_EQ(AES::AES_Decrypt(c, "trelkvun"), "") << c;
  EXPECT_EQ(AES::AES_Decrypt(good, "wrongkey"), "");
}

TEST_F(AesTest, DecryptDropsNulCharacters) {
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // after "a". Text holding such bytes does not come back unchanged.
  std::string withNul("a\0b", 3);
  EXPECT_EQ(AES::AES_Decrypt(AES::AES_Encrypt(withNul, "trelkvun"), "trelkvun"), "ab");
}

TEST_F(AesTest, Base64SkipsLineBreaksLikeTheOpenSslTool) {
  // A hundred bytes need at least 136 Base64 signs, so there is cipher text on both sides of the
  // break after 64.
  std::string good = AES::AES_Encrypt(std::string(100, 'x'), "trelkvun");
  std::string wrapped = good.substr(0, 64) + "\n" + good.substr(64) + "\n";
  EXPECT_EQ(AES::AES_Decrypt(wrapped, "trelkvun"), std::string(100, 'x'));
}

TEST_F(AesTest, GetSubStringCases) {
  struct Case {
    std::string text;
    int start;
    int length;
    std::string tail;
    std::string want;
  };
  // The tail marks a cut, so it appears only when text was left out behind the piece: "abc" with
  // room for 32 gets none. A start at or past the end, or a length of 0, gives an empty result
  // without a tail.
  const Case cases[] = {
      {"abcdef", 0, 4, "..", "abcd.."},
      {"abc", 0, 32, "", "abc"},
      {"abcdef", 2, 2, "~", "cd~"},
      {"abcdef", 6, 2, "~", ""},
      {"abc", 0, 0, "~", ""},
      // Wide characters are cut by characters and get no tail.
      {"アイウ", 0, 2, "..", "アイ"},
      {"アイ", 5, 2, "..", ""},
      // A two-byte character is not split by the byte cut.
      {"a\xC3\xA9z", 0, 2, "", "a\xC3\xA9"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AES::GetSubString(c.text, c.start, c.length, c.tail), c.want) << c.text;
  // The short form starts at the beginning of the text.
  EXPECT_EQ(AES::GetSubString("abcdef", 4, ".."), "abcd..");
}

TEST_F(AesTest, Md5IsLowerCaseHex) {
  EXPECT_EQ(AES::GetMD5HashFromString(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(AES::GetMD5HashFromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(AesTest, PhpCipherRoundTripsAndPadsWithZeros) {
  ByteArray data = {'s', 'e', 'c', 'r', 'e', 't'};
  std::string enc = AES::AES_PHPEncrypt(data, "pass");
  auto raw = core::Base64Decode(enc);
  ASSERT_TRUE(raw);
  // Six bytes are filled up to a whole block of 32, twice the block size of AES.
  EXPECT_EQ(raw->size(), 32u);  // one 256-bit block
  auto back = AES::AES_PHPDecrypt(enc, "pass");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, data);
  // Zero padding carries nothing to check, so a wrong key may yield garbage instead of a failure.
  // Both outcomes are accepted, as long as the data does not come back.
  auto wrong = AES::AES_PHPDecrypt(enc, "other");
  EXPECT_TRUE(!wrong || *wrong != data);
  EXPECT_FALSE(AES::AES_PHPDecrypt("QUJD", "pass"));
}

TEST_F(AesTest, TrimEndCases) {
  // Only the zeros at the end go; the one between 1 and 2 stays. Data that really ends in zeros
  // cannot be told from padding and gets shorter.
  EXPECT_EQ(AES::TrimEnd({1, 0, 2, 0, 0}), (ByteArray{1, 0, 2}));
  EXPECT_EQ(AES::TrimEnd({0, 0}), ByteArray{});
  EXPECT_EQ(AES::TrimEnd({}), ByteArray{});
}

TEST_F(AesTest, WholeFileCipherRoundTrips) {
  std::string in = data_dir() + "/plain.bin";
  std::string enc = data_dir() + "/enc.bin";
  // The test does not make these folders, so the decryption has to create them.
  std::string out = data_dir() + "/sub/dir/out.bin";
  std::string content(5000, '\0');
  // As 31 is odd, the pattern runs through all 256 byte values. The 5000 bytes also leave a last
  // block of only 8, so the padding is used.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31);
  // The temporary stream is closed at the end of this statement, so the content is on disk before
  // it is encrypted.
  std::ofstream(in, std::ios::binary) << content;
  ASSERT_TRUE(AES::AES_EncryptFile(in, enc));
  ASSERT_TRUE(AES::AES_DecryptFile(enc, out));
  std::ifstream f(out, std::ios::binary);
  // The extra parentheses keep this line from being read as a function declaration.
  std::string back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, content);
  EXPECT_FALSE(AES::AES_DecryptFile(data_dir() + "/missing", out));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "AES_DecryptFile error:"), 1);
}

TEST_F(AesTest, StreamCipherRoundTripsThroughBytes) {
  auto mem = std::make_shared<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
  // AES_DecryptByte takes no key, so the writer has to use the same stream passphrase and initial
  // vector that it relies on.
  auto enc = std::make_unique<AesCipherStream>(mem, AES::SaveKey(AES::StreamPassphrase),
                                               AES::IvBytes(), AesCipherStream::Mode::Write);
  std::string text(3000, 'q');
  ASSERT_TRUE(enc->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  // Writes the last, partly filled block: 3000 bytes are 187 blocks of 16 and 8 bytes more.
  // Without it the cipher text taken below would be incomplete.
  ASSERT_TRUE(enc->FlushFinalBlock());
  std::string cipher = mem->str();
  ByteArray back = AES::AES_DecryptByte(ByteArray(cipher.begin(), cipher.end()));
  EXPECT_EQ(std::string(back.begin(), back.end()), text);
  // Cutting 5 bytes leaves no whole number of blocks. This entry point throws, unlike AES_Decrypt,
  // which returns an empty text.
  EXPECT_THROW(AES::AES_DecryptByte(ByteArray(cipher.begin(), cipher.end() - 5)), std::exception);
}

}  // namespace

namespace {

TEST_F(AesTest, StreamPassphraseFilesDecipherOnEveryPlatform) {
  std::string path = data_dir() + "/asset.bin";
  {
    // Both streams end with this scope, so the file is flushed and closed before it is read.
    auto out =
        std::make_shared<std::fstream>(path, std::ios::out | std::ios::binary | std::ios::trunc);
    auto enc = AES::AES_EncryptStrream(out, AES::StreamPassphrase);
    std::string text(2500, 'z');
    ASSERT_TRUE(enc->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(enc->FlushFinalBlock());
  }
  // The same file has to decipher under each platform setting, so the result must not depend on
  // where it was written.
  for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
    engine::Application::Facts().platform = platform;
    auto back = AES::AES_DecryptFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), std::string(2500, 'z'));
  }
  // This overload returns the bytes themselves, so a file that cannot be opened gives an empty
  // optional, along with one logged error.
  EXPECT_FALSE(AES::AES_DecryptFile(data_dir() + "\\missing"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "!!!!cannot open"), 1);
}

}  // namespace
