/*
 * Checks how FileManager stores records as encrypted text in the data folder and reads them back.
 * Some tests do the round trip through FileManager, while others put raw bytes on disk with Put or
 * inspect them with Bytes, so that the file format itself is pinned. Unreadable content gives an
 * empty string and a ".bad" copy. A failed read-back check switches saving off for the whole
 * process, whereas a disk error fails just that write. The last test kills a writing process to
 * show that a record is replaced as a whole.
 */
#include "game/state/file_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/events/event_center.h"
#include "engine/application.h"
#include "engine/file_io.h"
#include "game/state/aes.h"
#include "game/state/state_hooks.h"
#include "support/runtime_fixture.h"

namespace {

const std::string kEmptyRecord = "{\"keys\":[],\"values\":[]}";

class FileManagerTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The manager's state is static, so saving switched off by one test would carry over into the
    // next without this reset.
    FileManager::ResetForTests();
  }
  void TearDown() override {
    FileManager::ResetForTests();
    RuntimeTest::TearDown();
  }
  std::string Path(const std::string& name) { return data_dir() + "/" + name; }
  std::string Bytes(const std::string& name) {
    // The marker keeps a missing file distinct from an empty one.
    return engine::ReadFile(Path(name)).value_or("<none>");
  }
  void Put(const std::string& name, const std::string& bytes) {
    // Writes around FileManager, with no encryption and no byte order mark added, so a test
    // controls the exact bytes.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
};

TEST_F(FileManagerTest, EmptyRecordIsWrittenByteForByte) {
  ASSERT_TRUE(FileManager::WriteFile("Setting", kEmptyRecord));
  // Fixed bytes guard the format of saves already on disk; a round trip alone would pass after a
  // change to both directions. The 23 characters of the record pad to 32 bytes, two AES blocks,
  // which Base64 writes as 44 characters after the byte order mark.
  EXPECT_EQ(Bytes("Setting"),
            "\xEF\xBB\xBF"
            "FiChF25j03tm8bnhEQkFqN002V9Pdk0H+27LGeMujUc=");
  EXPECT_EQ(FileManager::ReadFile("Setting"), kEmptyRecord);
}

TEST_F(FileManagerTest, ReadsAFileMadeByTheOpenSslTool) {
  std::string plain = "{\"keys\":[\"Gold\",\"Language\"],\"values\":[\"12\",\"6\"]}";
  // The tool's output differs in form from the game's own files: it has no byte order mark, and
  // its Base64 is broken after 64 characters. The 48 characters here pad to 64 bytes and give 88
  // Base64 characters, thus two lines, so the reader has to skip line breaks.
  std::string cmd = "printf '%s' '" + plain +
                    "' | openssl enc -aes-256-cbc -K "
                    "7472656c6b76756e202020202020202020202020202020202020202020202020"
                    " -iv d3e80c7b12a94f65b0e7c219a84d36fb -base64 > '" +
                    Path("Tool") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(FileManager::ReadFile("Tool"), plain);
}

TEST_F(FileManagerTest, RoundTripOfTextWithEveryKindOfCharacter) {
  std::string text =
      "{\"keys\":[\"语言\",\"ことば\",\"quote\\\"\"],\"values\":[\"中文\",\"日本語\",\"x\"]}";
  ASSERT_TRUE(FileManager::WriteFile("Texts", text));
  std::string bytes = Bytes("Texts");
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // The loop starts after the three bytes of the mark. The cast is needed because isalnum is
  // undefined for negative char values.
  for (char c : bytes.substr(3))
    EXPECT_TRUE(isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') << c;
  EXPECT_EQ(FileManager::ReadFile("Texts"), text);
}

TEST_F(FileManagerTest, PlainJsonOfOlderSavesIsReadUnchanged) {
  Put("Old", kEmptyRecord);
  EXPECT_EQ(FileManager::ReadFile("Old"), kEmptyRecord);
  // Unencrypted records are accepted with or without the mark, and the mark is not part of the
  // returned text.
  Put("OldBom", "\xEF\xBB\xBF" + kEmptyRecord);
  EXPECT_EQ(FileManager::ReadFile("OldBom"), kEmptyRecord);
}

TEST_F(FileManagerTest, MissingAndEmptyFilesReadAsEmptyWithoutErrors) {
  EXPECT_EQ(FileManager::ReadFile("Nothing"), "");
  Put("Empty", "");
  EXPECT_EQ(FileManager::ReadFile("Empty"), "");
  Put("BomOnly", "\xEF\xBB\xBF");
  EXPECT_EQ(FileManager::ReadFile("BomOnly"), "");
  EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
  // An empty file counts as no save and not as a damaged one, so no ".bad" copy is made.
  EXPECT_FALSE(std::filesystem::exists(Path("Empty.bad")));
}

TEST_F(FileManagerTest, UndecipherableSavesAreKeptAsBadCopies) {
  std::string good = AES::AES_Encrypt(kEmptyRecord, "trelkvun");
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each row breaks a different stage of reading. Cutting to 24 Base64 characters leaves 18 bytes,
  // which is not a whole number of 16-byte AES blocks. "Garbage" passes its length of 4 because a
  // string built from the literal alone would end at the leading NUL.
  const Case cases[] = {
      {"NotBase64",
       "\xEF\xBB\xBF"
       "@@@ not a save @@@"},
      {"Truncated", "\xEF\xBB\xBF" + good.substr(0, 24)},
      {"WrongKey", "\xEF\xBB\xBF" + AES::AES_Encrypt(kEmptyRecord, "otherkey")},
      {"Garbage", std::string("\x00\x01\x02\xff", 4)},
  };
  for (const auto& c : cases) {
    Put(c.name, c.bytes);
    EXPECT_EQ(FileManager::ReadFile(c.name), "") << c.name;
    // The copy holds the file's bytes unchanged, including the mark, so the player's data is not
    // lost when the read returns nothing.
    EXPECT_EQ(Bytes(std::string(c.name) + ".bad"), c.bytes) << c.name;
  }
  EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
}

TEST_F(FileManagerTest, FailedReadBackCheckStopsAllSaving) {
  int events = 0;
  std::string eventFile;
  struct Owner {
  } owner;
  Z_SDK::EventCenter::Clear();
  Z_SDK::EventCenter::AddEvent(&owner, "AES_Enc_Error", [&](const std::any& a) {
    ++events;
    // The cast throws unless the event carries exactly a std::string, so this also pins the
    // payload type.
    eventFile = std::any_cast<std::string>(a);
  });
  struct Recorder : StateHooks {
    std::vector<std::string> reports;
    void ReportHandledException(const std::string& name, const std::string& message,
                                const std::string&) override {
      reports.push_back(name + "|" + message);
    }
  } hooks;
  SetStateHooks(&hooks);
  ASSERT_TRUE(FileManager::WriteFile("Setting", kEmptyRecord));
  std::string before = Bytes("Setting");
  // Forces the read-back check to fail. The earlier good write gives the file content that has to
  // survive the failure.
  FileManager::testError = true;
  EXPECT_FALSE(FileManager::WriteFile("Setting", "{\"keys\":[\"a\"],\"values\":[\"1\"]}"));
  EXPECT_EQ(Bytes("Setting"), before);
  FileManager::testError = false;
  // The forced error is off again, yet the write is refused: one failed check blocks later saves
  // of other files too. The refusal adds no second report, log entry or event, as the counts below
  // show.
  EXPECT_FALSE(FileManager::WriteFile("Guide", kEmptyRecord));
  EXPECT_FALSE(std::filesystem::exists(Path("Guide")));
  EXPECT_TRUE(FileManager::SavingDisabled());
  ASSERT_EQ(hooks.reports.size(), 1u);
  EXPECT_EQ(hooks.reports[0], "AES_Setting|Encrypt");
  EXPECT_EQ(CountLogs(engine::LogType::Error, " == "), 1);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(eventFile, "Setting");
  // The hooks and the event handler refer to locals of this test, so both are detached before
  // those go out of scope.
  SetStateHooks(nullptr);
  Z_SDK::EventCenter::Clear();
}

TEST_F(FileManagerTest, DiskErrorsFailTheWriteButKeepSavingOn) {
  // The data folder is a file: nothing can be written below it.
  Put("NotAFolder", "x");
  engine::Application::Facts().persistentDataPath = Path("NotAFolder");
  EXPECT_FALSE(FileManager::WriteFile("Setting", kEmptyRecord));
  EXPECT_GE(CountLogs(engine::LogType::Error, "cannot write"), 1);
  EXPECT_FALSE(FileManager::SavingDisabled());
  engine::Application::Facts().persistentDataPath = data_dir();
  EXPECT_TRUE(FileManager::WriteFile("Setting", kEmptyRecord));
}

TEST_F(FileManagerTest, TextWithNulFailsTheReadBackCheck) {
  // The explicit length of 9 keeps the text beyond its NUL; built from the literal alone, the
  // string would stop after six characters.
  EXPECT_FALSE(FileManager::WriteFile("Nul", std::string("{\"a\":\"\0\"}", 9)));
  EXPECT_TRUE(FileManager::SavingDisabled());
}

TEST_F(FileManagerTest, DeleteRemovesTheFileAndIgnoresMissingOnes) {
  ASSERT_TRUE(FileManager::WriteFile("Gone", kEmptyRecord));
  FileManager::DeleteFile("Gone");
  EXPECT_FALSE(std::filesystem::exists(Path("Gone")));
  FileManager::DeleteFile("Gone");
  EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
}

TEST_F(FileManagerTest, NamesThatLeaveTheDataFolderAreRefused) {
  EXPECT_FALSE(FileManager::WriteFile("../Escape", kEmptyRecord));
  EXPECT_FALSE(std::filesystem::exists(data_dir() + "/../Escape"));
  EXPECT_EQ(FileManager::ReadFile("../../etc/passwd"), "");
}

// A child rewrites the file in a loop and is killed at a random moment; the
// file must always hold one whole record.
TEST_F(FileManagerTest, SaveSurvivesBeingKilledMidWrite) {
  const std::string a = "{\"keys\":[\"Gold\"],\"values\":[\"" + std::string(3000, '1') + "\"]}";
  // The two records differ in length and digit, so a mixed or shortened file equals neither.
  const std::string b = "{\"keys\":[\"Gold\"],\"values\":[\"" + std::string(5000, '2') + "\"]}";
  ASSERT_TRUE(FileManager::WriteFile("Setting", a));
  std::mt19937 rng(12345);
  // Waits of 0 to 3000 microseconds spread the kills over different points of a write. The fixed
  // seed repeats the same waits, though not the same scheduling.
  std::uniform_int_distribution<int> wait(0, 3000);
  for (int round = 0; round < 200; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child loops until it is killed, so it never returns into the test framework.
      for (int i = 0;; ++i) FileManager::WriteFile("Setting", (i & 1) ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait(rng)));
    kill(child, SIGKILL);
    int status = 0;
    // Reading starts after the child has ended, so no write is under way, and the wait also reaps
    // the process.
    waitpid(child, &status, 0);
    std::string got = FileManager::ReadFile("Setting");
    ASSERT_TRUE(got == a || got == b) << "round " << round << ": " << got.size() << " bytes";
  }
  // A ".bad" copy would mean that some round's read met a file it could not decipher.
  EXPECT_FALSE(std::filesystem::exists(Path("Setting.bad")));
}

}  // namespace
