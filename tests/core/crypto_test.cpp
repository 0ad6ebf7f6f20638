/*
 * Checks the AES, base64, MD5, random-text and copy helpers, mostly against answers made outside
 * the code under test, and then against input they must refuse. Known answers and bad inputs are
 * tables run through parameterised suites, so a new case is usually just a new row. A GCM message
 * is base64 over nonce, cipher text and tag in that order, with its key given as hex text, while
 * the ECB helpers use the key's characters directly as key bytes. The last test hands freshly
 * encrypted text to the openssl command and skips itself when that command cannot be run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/base64.h"
#include "core/crypto/hex.h"
#include "core/json/json_util.h"
#include "core/tools/sdk_tools_cipher.h"
#include "core/tools/zelkor_tools_encoding.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

using Zelkor::Core::AesGcm;

// Dereferences the decoded value without checking it, so pass only well-formed hex of even length.
std::string Hex(const std::string& text) { return *core::HexDecode(text); }

// Vectors made with the OpenSSL command line, e.g.
//   printf '%s' 'abc' | openssl enc -aes-128-ecb -K 3132...6566 -base64 -A
//   printf '%s' '侦探 detective!' | openssl base64 -A
constexpr const char* kEcbKey = "1234567890abcdef";  // 31323334353637383930616263646566
// The characters are the key bytes themselves, so these 32 select AES-256 where the 16 of kEcbKey
// select AES-128.
constexpr const char* kEcbKey256 = "1234567890abcdef1234567890abcdef";

struct EcbVector {
  const char* key;
  const char* plain;
  // Base64 over whole padded blocks: the 3 bytes of "abc" become 16 and then 24 characters, the 28
  // bytes of the JSON text become 32 and then 44.
  const char* cipher_base64;
};

class AesEcbKnownAnswerTest : public testing::TestWithParam<EcbVector> {};

TEST_P(AesEcbKnownAnswerTest, MatchesOpenSslBothWays) {
  const EcbVector& v = GetParam();
  // The result is an optional, and an empty one never equals a text, so a refused encryption fails
  // here too.
  EXPECT_EQ(Z_SDK::Tools::AesEncrypt(v.plain, v.key, Z_SDK::Tools::CipherMode::ECB), v.cipher_base64);
  EXPECT_EQ(Z_SDK::Tools::AesDecrypt(v.cipher_base64, v.key, Z_SDK::Tools::CipherMode::ECB), v.plain);
  // JsonUtil has its own way in to ECB decryption, which must agree with the one above on the same
  // cipher text.
  EXPECT_EQ(Zelkor::Core::JsonUtil::AesDecrypt_ECB(v.cipher_base64, v.key), v.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, AesEcbKnownAnswerTest,
    testing::Values(EcbVector{kEcbKey, R"({"tkId":null,"startCount":3})", "l5qyBoPzLFhqkjxGvwDYr3Yviic9sbP/hVm+JbgrfkA="},
                    EcbVector{kEcbKey, "abc", "AIow8RtjVywtofrWexjrZg=="},
                    EcbVector{kEcbKey256, R"({"tkId":null,"startCount":3})",
                              "M7PIV0DwSso9IiD/J6Rh1ASmr28wI3GfFDOgb3PMas4="}));

struct Base64Vector {
  const char* plain;
  const char* encoded;
};

class Base64KnownAnswerTest : public testing::TestWithParam<Base64Vector> {};

TEST_P(Base64KnownAnswerTest, MatchesOpenSslBothWays) {
  EXPECT_EQ(Z_SDK::Tools::Base64Encode(GetParam().plain), GetParam().encoded);
  EXPECT_EQ(Zelkor::SDK::Tools::Base64Decode(GetParam().encoded), GetParam().plain);
}

// The lengths cover each padding form: 1 byte ends in "==", 2 bytes in "=", and the first text is
// 17 bytes in UTF-8, which leaves 2 over and so one "=". Empty text maps to empty text both ways.
INSTANTIATE_TEST_SUITE_P(Vectors, Base64KnownAnswerTest,
                         testing::Values(Base64Vector{"侦探 detective!", "5L6m5o6iIGRldGVjdGl2ZSE="},
                                         Base64Vector{"", ""}, Base64Vector{"a", "YQ=="},
                                         Base64Vector{"ab", "YWI="}));

class Base64BadTextTest : public testing::TestWithParam<const char*> {};

TEST_P(Base64BadTextTest, IsRefused) {
  EXPECT_FALSE(core::Base64Decode(GetParam())) << GetParam();
  // The wrapper turns a refusal into "", which is also what it gives for a valid empty text, so
  // only the core decoder lets a caller tell the two apart.
  EXPECT_EQ(Zelkor::SDK::Tools::Base64Decode(GetParam()), "") << GetParam();
}

// In order: a length that is no multiple of four, too much padding, text after the padding, a
// character outside the alphabet, padding in front, padding before a letter, and plain prose.
INSTANTIATE_TEST_SUITE_P(Cases, Base64BadTextTest,
                         testing::Values("YQ=", "Y===", "YQ==YQ==", "Y*Q=", "=YQ=", "YW=I", "not base64!"));

// The break is dropped before the length counts: five characters come in, but the four of "YWI="
// are decoded.
TEST(Base64Test, LineBreaksAreSkipped) { EXPECT_EQ(core::Base64Decode("YW\nI="), "ab"); }

// GCM: the cipher text body is AES-CTR from counter 2, made with
//   openssl enc -aes-128-ctr -K <key> -iv <nonce>00000002
// (the enc command refuses GCM itself). The tag of an empty text is the
// GMAC of nothing, made with
//   printf '' | openssl mac -cipher AES-128-GCM -macopt hexkey:<key> -macopt hexiv:<nonce> GMAC
// and the other tags are those of the published GCM test vectors.
struct GcmVector {
  // Key and nonce travel differently: the key goes to AesGcm as this hex text, while the nonce is
  // decoded to its 12 raw bytes first.
  const char* key_hex;
  const char* nonce_hex;
  const char* plain_hex;
  const char* cipher_hex;
  const char* tag_hex;
};

class AesGcmKnownAnswerTest : public testing::TestWithParam<GcmVector> {};

TEST_P(AesGcmKnownAnswerTest, MatchesTheVector) {
  const GcmVector& v = GetParam();
  const std::string plain = Hex(v.plain_hex);
  // Fixing the nonce makes the output repeatable, which a comparison with a stored vector needs.
  const std::string out = AesGcm::EncryptWithNonce(plain, v.key_hex, Hex(v.nonce_hex));
  const std::string expected = core::Base64Encode(Hex(v.nonce_hex) + Hex(v.cipher_hex) + Hex(v.tag_hex));
  EXPECT_EQ(out, expected);
  EXPECT_EQ(AesGcm::Decrypt(expected, v.key_hex), plain);
}

// The plain texts are empty (twice), one block and four blocks long. For an empty text the message
// is still 28 bytes before base64, 12 of nonce and 16 of tag.
INSTANTIATE_TEST_SUITE_P(
    Vectors, AesGcmKnownAnswerTest,
    testing::Values(
        GcmVector{"00000000000000000000000000000000", "000000000000000000000000", "",
                  "", "58e2fccefa7e3061367f1d57a4e7455a"},
        GcmVector{"000102030405060708090a0b0c0d0e0f", "cafebabefacedbaddecaf888", "", "",
                  "a945054aec8b8f4e4bdfe17f0557f09a"},
        GcmVector{"00000000000000000000000000000000", "000000000000000000000000",
                  "00000000000000000000000000000000", "0388dace60b6a392f328c2b971b2fe78",
                  "ab6e47d42cec13bdf53a67b21257bddf"},
        GcmVector{"feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
                  "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                  "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255",
                  "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
                  "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091473f5985",
                  "4d5c2af327cd64a62cf35abd2ba6fab4"}));

TEST(AesGcmTest, BodyMatchesOpenSslCounterMode) {
  // printf '%s' 'hello gcm' | openssl enc -aes-128-ctr -K 000102030405060708090a0b0c0d0e0f
  //   -iv cafebabefacedbaddecaf88800000002 | xxd -p
  const std::string out = AesGcm::EncryptWithNonce("hello gcm", "000102030405060708090a0b0c0d0e0f",
                                                   Hex("cafebabefacedbaddecaf888"));
  auto raw = core::Base64Decode(out);
  ASSERT_TRUE(raw);
  // Counter mode adds no padding, so the 9 characters stay 9 bytes between the nonce and the tag.
  ASSERT_EQ(raw->size(), 12u + 9u + 16u);
  EXPECT_EQ(core::HexEncode(raw->substr(12, 9)), "e11cabdaead7e662c7");
}

constexpr const char* kGcmKey = "2b7e151628aed2a6abf7158809cf4f3c";

// Encrypt takes no nonce from the caller, so equal inputs with unequal outputs show that it
// changes by itself from call to call. Decrypt needs only the message and the key, since the nonce
// travels in front.
TEST(AesGcmTest, TwoEncryptionsDifferAndBothDecrypt) {
  const std::string text = R"({"name":"侦探","id":7})";
  const std::string a = AesGcm::Encrypt(text, kGcmKey);
  const std::string b = AesGcm::Encrypt(text, kGcmKey);
  EXPECT_NE(a, b);
  EXPECT_EQ(AesGcm::Decrypt(a, kGcmKey), text);
  EXPECT_EQ(AesGcm::Decrypt(b, kGcmKey), text);
}

// The message is 39 bytes: 0 to 11 are the nonce, 12 to 22 the cipher text and 23 to 38 the tag.
// One bit is changed in each byte in turn, and the result is encoded again so that the base64
// stays valid and the refusal has to come from the tag check.
TEST(AesGcmTest, EveryFlippedByteFailsTheCheck) {
  const std::string good = AesGcm::Encrypt("secret body", kGcmKey);
  const std::string raw = *core::Base64Decode(good);
  for (size_t i = 0; i < raw.size(); ++i) {
    std::string bad = raw;
    bad[i] = static_cast<char>(bad[i] ^ 0x01);
    EXPECT_FALSE(AesGcm::Decrypt(core::Base64Encode(bad), kGcmKey)) << "byte " << i;
  }
}

struct GcmBadInput {
  const char* what;
  std::string cipher;
  std::string key;
};

class AesGcmBadInputTest : public testing::TestWithParam<GcmBadInput> {};

TEST_P(AesGcmBadInputTest, GivesNothing) {
  // A refusal has to be an empty optional, not an empty text, because an empty text is a valid
  // message content.
  EXPECT_FALSE(AesGcm::Decrypt(GetParam().cipher, GetParam().key)) << GetParam().what;
}

// The Encrypt calls run while the parameter list is built, before the test bodies, so the key and
// cipher rows differ from a good message only in the key. "short" decodes to 5 bytes, below the 28
// that nonce and tag need.
INSTANTIATE_TEST_SUITE_P(
    Cases, AesGcmBadInputTest,
    testing::Values(GcmBadInput{"wrong key", AesGcm::Encrypt("x", kGcmKey), "000102030405060708090a0b0c0d0e0f"},
                    GcmBadInput{"key not hex", AesGcm::Encrypt("x", kGcmKey), "zz7e151628aed2a6abf7158809cf4f3c"},
                    GcmBadInput{"key of odd length", AesGcm::Encrypt("x", kGcmKey), "2b7"},
                    GcmBadInput{"not base64", "%%%", kGcmKey},
                    GcmBadInput{"shorter than nonce and tag", core::Base64Encode("short"), kGcmKey},
                    GcmBadInput{"empty", "", kGcmKey}));

// Encrypt reports failure as "", which cannot be mistaken for a message, since even an empty text
// encrypts to a nonce and a tag.
TEST(AesGcmTest, BadKeyOnEncryptGivesEmptyText) { EXPECT_EQ(AesGcm::Encrypt("x", "not-a-key"), ""); }

struct AesBadCase {
  const char* what;
  std::string text;
  std::string key;
};

class SdkAesBadInputTest : public testing::TestWithParam<AesBadCase> {};

TEST_P(SdkAesBadInputTest, DecryptGivesNothing) {
  EXPECT_FALSE(Z_SDK::Tools::AesDecrypt(GetParam().text, GetParam().key)) << GetParam().what;
  EXPECT_FALSE(Zelkor::Core::JsonUtil::AesDecrypt_ECB(GetParam().text, GetParam().key)) << GetParam().what;
}

// ECB carries no tag, so a wrong key shows only in what the decrypted block looks like, such as
// its padding. "YWJj" is valid base64 but decodes to 3 bytes, not a multiple of 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkAesBadInputTest,
    testing::Values(AesBadCase{"wrong key", "AIow8RtjVywtofrWexjrZg==", "abcdef1234567890"},
                    AesBadCase{"key of 5 bytes", "AIow8RtjVywtofrWexjrZg==", "short"},
                    AesBadCase{"not base64", "AIow8Rtj!!", kEcbKey},
                    AesBadCase{"not a whole block", "YWJj", kEcbKey},
                    AesBadCase{"empty", "", kEcbKey}));

TEST(SdkAesTest, EncryptRefusesEmptyTextOrKeyAndBadKeyLengths) {
  EXPECT_FALSE(Z_SDK::Tools::AesEncrypt("", kEcbKey));
  EXPECT_FALSE(Z_SDK::Tools::AesEncrypt("abc", ""));
  // AES takes keys of 16, 24 or 32 bytes, so 17 characters are refused, neither cut short nor
  // padded.
  EXPECT_FALSE(Z_SDK::Tools::AesEncrypt("abc", "seventeen bytes!!"));
}

TEST(SdkAesTest, CbcTextCannotBeReadBack) {
  auto cipher = Z_SDK::Tools::AesEncrypt("a text longer than one block", kEcbKey, Z_SDK::Tools::CipherMode::CBC);
  ASSERT_TRUE(cipher);
  auto back = Z_SDK::Tools::AesDecrypt(*cipher, kEcbKey, Z_SDK::Tools::CipherMode::CBC);
  // Both a refusal and a different text satisfy this check; it fails only if the original text
  // comes back.
  EXPECT_NE(back.value_or(""), "a text longer than one block");
}

class Md5FileTest : public testing_support::RuntimeTest {};

TEST_F(Md5FileTest, DigestOfTheFileAndNothingForAMissingOne) {
  testing_support::TempDir dir;
  {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is digested.
    std::ofstream(dir.File("a.txt"), std::ios::binary) << "hello";
  }
  EXPECT_EQ(Z_SDK::Tools::md5file(dir.File("a.txt")), "5d41402abc4b2a76b9719d911017c592");
  EXPECT_FALSE(Z_SDK::Tools::md5file(dir.File("missing.txt")));
  // A count of exactly one also shows that the successful digest above logged no such error.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "md5file() fail, error:"), 1);
}

TEST(RandomStringTest, LettersOfTheAskedCase) {
  // Upper case is the default; the flag in the next call asks for lower case.
  const std::string upper = Z_SDK::Tools::RandomString(200);
  const std::string lower = Zelkor::SDK::Tools::RandomString(200, true);
  ASSERT_EQ(upper.size(), 200u);
  ASSERT_EQ(lower.size(), 200u);
  std::set<char> seen;
  for (char c : upper) {
    EXPECT_TRUE(c >= 'A' && c <= 'Z');
    seen.insert(c);
  }
  for (char c : lower) EXPECT_TRUE(c >= 'a' && c <= 'z');
  EXPECT_GT(seen.size(), 15u);  // 200 draws cover most letters
  EXPECT_EQ(Z_SDK::Tools::RandomString(0), "");
}

TEST(DeepCopyTest, CopySharesNothing) {
  std::vector<std::string> source{"a", "b"};
  auto copy = Zelkor::SDK::Tools::DeepCopy(source);
  copy[0] = "changed";
  EXPECT_EQ(source[0], "a");
}

}  // namespace

namespace {

// Runs a shell command and gives its standard output, or nullopt.
std::optional<std::string> RunCommand(const std::string& command) {
  // The command goes through a shell, so redirections in it work, and only its standard output is
  // captured.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // Output is read to the end before closing, so the child cannot stall on a full pipe. A non-zero
  // exit discards whatever was read.
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

TEST(AesEcbOpenSslTest, CommandLineDecryptsOurCipherText) {
  // The output is thrown away, so success is a present but empty string and only the exit status
  // decides whether to skip.
  if (!RunCommand("openssl version >/dev/null 2>&1")) GTEST_SKIP() << "no openssl command";
  testing_support::TempDir dir;
  const std::string text = R"({"idName":"张三","gameTotalTime":3600})";
  auto cipher = Z_SDK::Tools::AesEncrypt(text, kEcbKey);
  ASSERT_TRUE(cipher);
  {
    std::ofstream(dir.File("c.b64")) << *cipher << "\n";
  }
  // The -K value is kEcbKey spelled as hex ('1' is 31, 'a' is 61), so the two must change
  // together.
  auto plain = RunCommand("openssl enc -d -aes-128-ecb -K 31323334353637383930616263646566 -base64 -A -in " +
                   dir.File("c.b64"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, text);
}

}  // namespace
