/*
 * Checks the user record that is kept enciphered on disk: setters on the object from GetData save
 * it, and ParseData reads the file back. Two tests decipher the file with the openssl command-line
 * tool, so the format is confirmed by something other than the code that wrote it. The record in
 * memory is static and would carry over between tests, which is why the fixture calls Forget on
 * both sides.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/user_data.h"
#include "engine/file_io.h"
#include "support/runtime_fixture.h"

namespace {

using Zelkor::Core::UserData;

class UserRecord : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    UserData::Forget();
  }
  void TearDown() override {
    UserData::Forget();
    RuntimeTest::TearDown();
  }
  // A missing file reads as empty text.
  std::string FileText() { return engine::ReadFile(UserData::DefaultPath()).value_or(""); }
  int Writes() {
    // Each save replaces the file: count by watching its content change.
    return writes_;
  }
  int writes_ = 0;
};

std::string HexOf(const std::string& s) {
  std::string out;
  char buf[3];
  // As a signed char, a byte above 0x7f would be widened to a negative int and print as eight
  // digits, such as ffffffe5, instead of two.
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02x", c);
    out += buf;
  }
  return out;
}

// Deciphers with the OpenSSL command line, as another tool would.
std::string OpensslDecipher(const std::string& path, const std::string& key) {
  // -K takes the key as hex, hence HexOf, and -A expects the base64 text on a single line. Error
  // output is discarded, so a failure shows up only in the text returned.
  std::string cmd = "openssl enc -d -aes-128-ecb -base64 -A -K " + HexOf(key) + " -in '" + path +
                    "' 2>/dev/null";
  // The deleter is pclose, so the pipe is closed and the child process waited for on return.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 512> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  return out;
}

TEST_F(UserRecord, FreshRecordAfterOneStartDeciphersToTheEightMembersInOrder) {
  // Adding a start saves the record by itself; no separate save call is needed.
  UserData::GetData(false).AddStartCount();
  ASSERT_TRUE(std::filesystem::exists(UserData::DefaultPath()));
  std::string text = FileText();
  EXPECT_EQ(text.find('{'), std::string::npos);
  // The text has to be a single line, which the -A option in OpensslDecipher relies on.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Compares the whole text, so it fixes the order of the members as well as null for unset
  // strings and 0 for the time.
  EXPECT_EQ(OpensslDecipher(UserData::DefaultPath(), UserData::RecordKey()),
            R"({"tkId":null,"idName":null,"idNumber":null,"authID":null,"gameTotalTime":0,)"
            R"("startCount":1,"deviceID":null,"pgsid":null})");
}

TEST_F(UserRecord, SettersSaveAndReadBack) {
  auto& d = UserData::GetData(false);
  d.SetTkId("tk");
  d.SetIDName("张三");
  d.SetIDNumber("110101199003074512");
  d.AddTotalTime(5);
  // Reads from the file rather than from `d`, so these checks prove that the setters saved.
  auto back = UserData::ParseData();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tkId, "tk");
  EXPECT_EQ(back->idName, "张三");
  EXPECT_EQ(back->idNumber, "110101199003074512");
  EXPECT_EQ(back->gameTotalTime, 5);
  EXPECT_FALSE(back->authID);
  EXPECT_EQ(UserData::GetData(true).idName, "张三");
}

TEST_F(UserRecord, TotalTimeAddsOnlyPositiveAmounts) {
  auto& d = UserData::GetData(false);
  // Five additions of 5 give 25; the calls with 0 and -3 below leave it there.
  for (int i = 0; i < 5; ++i) d.AddTotalTime(5);
  EXPECT_EQ(d.gameTotalTime, 25);
  std::string before = FileText();
  // With the file gone, any save would show by creating it again.
  std::filesystem::remove(UserData::DefaultPath());
  d.AddTotalTime(0);
  d.AddTotalTime(-3);
  EXPECT_EQ(d.gameTotalTime, 25);
  EXPECT_FALSE(std::filesystem::exists(UserData::DefaultPath()));  // nothing written
  EXPECT_FALSE(before.empty());
}

TEST_F(UserRecord, DeviceAndPlayIdsAreKeptOnceSet) {
  auto& d = UserData::GetData(false);
  // An empty id does not count as set, so "first" is still accepted afterwards; from then on the
  // value is fixed and "second" is ignored.
  d.SetDeviceID("");
  d.SetDeviceID("first");
  d.SetDeviceID("second");
  EXPECT_EQ(d.deviceID, "first");
  d.SetPGSID("p1");
  d.SetPGSID("p2");
  EXPECT_EQ(d.pgsid, "p1");
  EXPECT_EQ(UserData::ParseData()->deviceID, "first");
}

TEST_F(UserRecord, PlainJsonFileLoadsAndIsWrittenBackEnciphered) {
  // A record in plain JSON is accepted: the unknown member is ignored, and absent ones get their
  // defaults.
  ASSERT_TRUE(engine::WriteFileAtomic(UserData::DefaultPath(), R"({"startCount":3,"extra":1})"));
  auto& d = UserData::GetData(false);
  EXPECT_EQ(d.startCount, 3);
  EXPECT_EQ(d.gameTotalTime, 0);
  EXPECT_FALSE(d.tkId);
  d.AddStartCount();
  // Base64 text cannot begin with a brace, so the save replaced the plain form. The count goes
  // from 3 to 4.
  EXPECT_NE(FileText().front(), '{');
  EXPECT_EQ(UserData::ParseData()->startCount, 4);
}

struct BadFile {
  const char* name;
  std::string content;
};

class UnreadableRecord : public UserRecord, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableRecord, GivesAFreshRecord) {
  ASSERT_TRUE(engine::WriteFileAtomic(UserData::DefaultPath(), GetParam().content));
  auto& d = UserData::GetData(false);
  EXPECT_EQ(d.startCount, 0);
  EXPECT_FALSE(d.tkId);
}

// The entries fail at different stages. The second is valid base64 but only 5 bytes, not a whole
// 16-byte block; the third is one whole block and so gets as far as the padding check. The next
// two concern the JSON itself: one is cut short, the other is well formed but not an object.
const BadFile kBadFiles[] = {
    {"not_base64", "this is not base64!"},
    {"not_whole_blocks", "aGVsbG8="},
    {"wrong_padding", "AAAAAAAAAAAAAAAAAAAAAA=="},
    {"broken_json", "{\"startCount\":"},
    {"json_array", "[1,2]"},
    {"empty", ""},
};

// GoogleTest allows only letters, digits and underscores in these names, so the `name` fields must
// keep to them.
INSTANTIATE_TEST_SUITE_P(All, UnreadableRecord, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserRecord, KeyIsASettingAndNeverLogged) {
  // The key is static and not reset by the fixture, so it is kept here to be put back below.
  const std::string old = UserData::RecordKey();
  EXPECT_EQ(old.size(), 16u);
  UserData::SetRecordKey("0123456789abcdef");
  UserData::GetData(false).AddStartCount();
  EXPECT_NE(OpensslDecipher(UserData::DefaultPath(), "0123456789abcdef").find("\"startCount\":1"),
            std::string::npos);
  // Without this, GetData would return the record still in memory, with a start count of 1, and
  // never try the file with the other key.
  UserData::Forget();
  UserData::SetRecordKey(old);
  EXPECT_EQ(UserData::GetData(false).startCount, 0);  // another key cannot read it
  EXPECT_EQ(CountLogs("0123456789abcdef"), 0);
  EXPECT_EQ(CountLogs(old), 0);
}

}  // namespace
