#include "core/files/file_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/files/file_utils.h"
#include "core/files/sdk_file_util.h"
#include "engine/file_io.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Zelkor::Core::FileUtil;

class FileUtilTest : public testing_support::RuntimeTest {
 protected:
  std::string Make(const std::string& rel, const std::string& content = "x") {
    fs::path p = fs::path(dir.path()) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  bool Exists(const std::string& rel) const { return fs::exists(fs::path(dir.path()) / rel); }
  std::string Raw(const std::string& path) const {
    return engine::ReadFile(path).value_or("<missing>");
  }
  // Leftover temporary files of atomic writes.
  int TempFiles(const std::string& folder) const {
    int n = 0;
    for (auto& e : fs::recursive_directory_iterator(folder))
      if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
  }
  testing_support::TempDir dir;
};

TEST_F(FileUtilTest, WriteUnderTheDataFolderMakesTheFolderAndReadsBack) {
  EXPECT_TRUE(FileUtil::WriteFile("a/b.txt", "侦探"));
  EXPECT_EQ(Raw(data_dir() + "/a/b.txt"), "侦探");  // no byte-order mark
  EXPECT_EQ(FileUtil::ReadFile("a/b.txt"), "侦探");
  EXPECT_EQ(Z_SDK::FileUtil::ReadFile("a/b.txt"), "侦探");
  EXPECT_EQ(TempFiles(data_dir()), 0);
}

TEST_F(FileUtilTest, RewriteReplacesTheWholeFile) {
  const std::string path = dir.File("save.json");
  EXPECT_TRUE(FileUtil::WriteFileByPath(path, "a much longer first text"));
  EXPECT_TRUE(FileUtil::WriteFileByPath(path, "short"));
  EXPECT_EQ(Raw(path), "short");
  EXPECT_EQ(TempFiles(dir.path()), 0);
}

TEST_F(FileUtilTest, ReadingAMissingFileGivesEmptyTextWithoutALine) {
  EXPECT_EQ(FileUtil::ReadFile("missing.txt"), "");
  EXPECT_FALSE(FileUtil::ReadFileByPathToByte(dir.File("missing.bin")));
  EXPECT_EQ(CountLogs(""), 0);
}

TEST_F(FileUtilTest, ByteOrderMarkIsDroppedOnRead) {
  const std::string path = Make("bom.txt", "\xEF\xBB\xBFhello");
  EXPECT_EQ(FileUtil::ReadFileByPath(path), "hello");
  EXPECT_EQ(FileUtil::ReadFileByPathToByte(path), "\xEF\xBB\xBFhello");  // bytes as they are
}

TEST_F(FileUtilTest, BytesRoundTrip) {
  const std::string bytes("\x00\x01\xff\x00z", 5);
  EXPECT_TRUE(FileUtil::WriteFileToByte(dir.File("bin/data.bin"), bytes));
  EXPECT_EQ(FileUtil::ReadFileByPathToByte(dir.File("bin/data.bin")), bytes);
}

struct BadWrite {
  const char* what;
  std::string path;
};

class FileUtilBadWriteTest : public FileUtilTest, public testing::WithParamInterface<BadWrite> {};

TEST_P(FileUtilBadWriteTest, FailsWithAWarningAndTheMessage) {
  std::optional<std::string> msg;
  EXPECT_FALSE(FileUtil::WriteFileByPath(GetParam().path, "x", msg)) << GetParam().what;
  ASSERT_TRUE(msg) << GetParam().what;
  EXPECT_EQ(CountLogs(engine::LogType::Warning, *msg), 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileUtilBadWriteTest,
                         testing::Values(BadWrite{"no folder part", "nofolder.txt"},
                                         BadWrite{"folder is a file", "/dev/null/x.txt"},
                                         BadWrite{"unwritable folder",
                                                  "/proc/zk_cannot_write/x.txt"}));

TEST_F(FileUtilTest, NamesThatClimbOutOfTheDataFolderAreRefused) {
  EXPECT_FALSE(FileUtil::WriteFile("../escape.txt", "x"));
  EXPECT_FALSE(fs::exists(fs::path(data_dir()).parent_path() / "escape.txt"));
  EXPECT_EQ(FileUtil::ReadFile("../../etc/passwd"), "");
}

TEST_F(FileUtilTest, WriteWithFolderAndNameJoinsThemAsTheyAre) {
  EXPECT_TRUE(FileUtil::WriteFile(dir.path() + "/sub/", "n.txt", "v"));
  EXPECT_EQ(Raw(dir.File("sub/n.txt")), "v");
}

TEST_F(FileUtilTest, DeleteFileAndMissingOnesAreQuiet) {
  FileUtil::WriteFile("gone.txt", "x");
  FileUtil::DeleteFile("gone.txt");
  EXPECT_FALSE(fs::exists(data_dir() + "/gone.txt"));
  FileUtil::DeleteFile("gone.txt");
  FileUtil::DeleteFileByPath(dir.File("never"));
  EXPECT_EQ(CountLogs(engine::LogType::Warning), 0);
}

TEST_F(FileUtilTest, DeleteDirectoryKeepsOrRemovesTheRoot) {
  Make("save/a.txt");
  Make("save/sub/b.txt");
  EXPECT_TRUE(FileUtil::DeleteDirectory(dir.File("save")));
  EXPECT_TRUE(Exists("save"));
  EXPECT_TRUE(fs::is_empty(dir.File("save")));
  Make("save/c.txt");
  EXPECT_TRUE(FileUtil::DeleteDirectory(dir.File("save"), true));
  EXPECT_FALSE(Exists("save"));
  EXPECT_TRUE(FileUtil::DeleteDirectory(dir.File("save"), true));  // missing: nothing
}

TEST_F(FileUtilTest, ClearingKeepsAndroidResAndItsFolder) {
  Make("root/Android/res/icon.png");
  Make("root/Android/build.txt");
  Make("root/other/file.txt");
  Make("root/top.txt");
  EXPECT_TRUE(FileUtil::DeleteAllFile(dir.File("root")));
  EXPECT_TRUE(Exists("root/Android/res/icon.png"));
  EXPECT_FALSE(Exists("root/Android/build.txt"));
  EXPECT_FALSE(Exists("root/other"));
  EXPECT_FALSE(Exists("root/top.txt"));
}

TEST_F(FileUtilTest, DeleteDirAllFilesWithoutSubFoldersKeepsThem) {
  Make("d/a.txt");
  Make("d/sub/b.txt");
  EXPECT_TRUE(FileUtil::DeleteDirAllFiles(dir.File("d"), false));
  EXPECT_FALSE(Exists("d/a.txt"));
  EXPECT_TRUE(Exists("d/sub/b.txt"));
  EXPECT_TRUE(Z_SDK::FileUtil::DeleteDirAllFiles(dir.File("missing")));
}

TEST_F(FileUtilTest, CopyFolderTopLevelOnlyOrWithSubFolders) {
  Make("src/a.txt", "A");
  Make("src/sub/b.txt", "B");
  Make("flat/a.txt", "old");
  EXPECT_TRUE(FileUtil::CopyFolder(dir.File("src"), dir.File("flat"), false));
  EXPECT_EQ(Raw(dir.File("flat/a.txt")), "A");
  EXPECT_FALSE(Exists("flat/sub"));
  EXPECT_TRUE(Z_SDK::FileUtil::CopyFolder(dir.File("src"), dir.File("deep")));
  EXPECT_EQ(Raw(dir.File("deep/sub/b.txt")), "B");
  EXPECT_TRUE(FileUtil::CopyFolder(dir.File("nowhere"), dir.File("x")));
  EXPECT_FALSE(Exists("x"));
}

TEST_F(FileUtilTest, CopyFileReplacesOnlyWhenAsked) {
  const std::string src = Make("s.txt", "new");
  const std::string dst = Make("t/d.txt", "old");
  EXPECT_FALSE(FileUtil::CopyFile(src, dst, false));
  EXPECT_EQ(Raw(dst), "old");
  EXPECT_TRUE(FileUtil::CopyFile(src, dst, true));
  EXPECT_EQ(Raw(dst), "new");
  EXPECT_TRUE(FileUtil::CopyFile(src, dir.File("made/here.txt"), false));
  EXPECT_EQ(Raw(dir.File("made/here.txt")), "new");
  EXPECT_TRUE(FileUtil::CopyFile(dir.File("none.txt"), dir.File("t/other.txt"), true));
  EXPECT_FALSE(Exists("t/other.txt"));
}

TEST_F(FileUtilTest, CopyDirCopiesIntoATargetWithoutTrailingSeparator) {
  Make("from/a.txt", "A");
  Make("from/inner/b.txt", "B");
  FileUtil::CopyDir(dir.File("from"), dir.File("to"));
  EXPECT_EQ(Raw(dir.File("to/a.txt")), "A");
  EXPECT_EQ(Raw(dir.File("to/inner/b.txt")), "B");
  EXPECT_FALSE(Exists("toa.txt"));
}

// Links inside the folder a clear or copy is given: a folder "outside" with
// its own files, reached from inside by a link to it, a link to one of its
// files and a link in a sub-folder.
class FileUtilLinkTest : public FileUtilTest {
 protected:
  void SetUp() override {
    FileUtilTest::SetUp();
    Make("outside/secret.txt", "secret");
    Make("outside/inner/deep.txt", "secret");
    Make("root/own.txt", "own");
    Make("root/sub/own.txt", "own");
    fs::create_directory_symlink(dir.File("outside"), dir.File("root/to_outside"));
    fs::create_symlink(dir.File("outside/secret.txt"), dir.File("root/secret_link.txt"));
    fs::create_directory_symlink(dir.File("outside/inner"), dir.File("root/sub/to_inner"));
  }
  bool OutsideIntact() const {
    return Raw(dir.File("outside/secret.txt")) == "secret" &&
           Raw(dir.File("outside/inner/deep.txt")) == "secret";
  }
  bool IsLink(const std::string& rel) const {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(fs::path(dir.path()) / rel, ec));
  }
  // Every file under the folder whose text came from outside.
  std::vector<std::string> OutsideTextsIn(const std::string& rel) const {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(fs::path(dir.path()) / rel, ec))
      if (e.is_regular_file() && Raw(e.path().string()) == "secret")
        found.push_back(e.path().string());
    return found;
  }
};

struct LinkClear {
  const char* name;
  std::function<bool(const std::string&)> clear;
  bool clearsSubFolders;
};

class FileUtilLinkClearTest : public FileUtilLinkTest,
                              public testing::WithParamInterface<LinkClear> {};

TEST_P(FileUtilLinkClearTest, RemovesTheLinksAndNothingTheyPointAt) {
  EXPECT_TRUE(GetParam().clear(dir.File("root")));
  EXPECT_TRUE(OutsideIntact());
  EXPECT_FALSE(Exists("root/own.txt"));
  EXPECT_FALSE(IsLink("root/to_outside"));
  EXPECT_FALSE(IsLink("root/secret_link.txt"));
  if (GetParam().clearsSubFolders) {
    EXPECT_FALSE(Exists("root/sub"));
  } else {
    EXPECT_TRUE(Exists("root/sub/own.txt"));
    EXPECT_TRUE(IsLink("root/sub/to_inner"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FileUtilLinkClearTest,
    testing::Values(
        LinkClear{"DeleteAllFile", [](const std::string& d) { return FileUtil::DeleteAllFile(d); },
                  true},
        LinkClear{"DeleteAllFileTopOnly",
                  [](const std::string& d) { return FileUtil::DeleteAllFile(d, false); }, false},
        LinkClear{"DeleteDirectory",
                  [](const std::string& d) { return FileUtil::DeleteDirectory(d); }, true},
        LinkClear{"DeleteDirAllFiles",
                  [](const std::string& d) { return Z_SDK::FileUtil::DeleteDirAllFiles(d); },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilLinkTest, DeletingTheRootRemovesItsLinksNotTheirTargets) {
  EXPECT_TRUE(FileUtil::DeleteDirectory(dir.File("root"), true));
  EXPECT_FALSE(Exists("root"));
  EXPECT_TRUE(OutsideIntact());
}

struct LinkCopy {
  const char* name;
  std::function<void(const std::string&, const std::string&)> copy;
  bool copiesSubFolders;
};

class FileUtilLinkCopyTest : public FileUtilLinkTest,
                             public testing::WithParamInterface<LinkCopy> {};

TEST_P(FileUtilLinkCopyTest, CopiesTheFolderOwnFilesOnly) {
  GetParam().copy(dir.File("root"), dir.File("copy"));
  EXPECT_EQ(Raw(dir.File("copy/own.txt")), "own");
  EXPECT_EQ(Exists("copy/sub/own.txt"), GetParam().copiesSubFolders);
  EXPECT_FALSE(Exists("copy/to_outside"));
  EXPECT_FALSE(Exists("copy/secret_link.txt"));
  EXPECT_FALSE(Exists("copy/sub/to_inner"));
  EXPECT_EQ(OutsideTextsIn("copy"), std::vector<std::string>{});
  EXPECT_TRUE(OutsideIntact());
}

INSTANTIATE_TEST_SUITE_P(Operations, FileUtilLinkCopyTest,
                         testing::Values(LinkCopy{"CopyFolder",
                                                  [](const std::string& s, const std::string& d) {
                                                    FileUtil::CopyFolder(s, d);
                                                  },
                                                  true},
                                         LinkCopy{"CopyFolderTopOnly",
                                                  [](const std::string& s, const std::string& d) {
                                                    FileUtil::CopyFolder(s, d, false);
                                                  },
                                                  false},
                                         LinkCopy{"CopyDir",
                                                  [](const std::string& s, const std::string& d) {
                                                    FileUtil::CopyDir(s, d);
                                                  },
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilTest, OlderHelperWritesAByteOrderMarkAndLogsItsPath) {
  ASSERT_TRUE(FileUtils::WriteFile("old.txt", "text"));
  EXPECT_EQ(Raw(data_dir() + "/old.txt"), "\xEF\xBB\xBFtext");
  EXPECT_EQ(FileUtils::ReadFile("old.txt"), "text");
  EXPECT_EQ(CountLogs("存储路径: "), 1);
  FileUtils::DeleteFile("old.txt");
  EXPECT_EQ(FileUtils::ReadFile("old.txt"), "");
  EXPECT_FALSE(FileUtils::WriteFile("nofolder/x.txt", "x"));  // the folder is not made
}

}  // namespace
