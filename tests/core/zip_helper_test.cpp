#include "core/zip/zip_helper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "core/threading/loom.h"
#include "core/zip/zip_unpack.h"
#include "core/zip_bytes.h"
#include "engine/file_io.h"
#include "support/runtime_fixture.h"

namespace fs = std::filesystem;
using core_tests::BuildZip;
using core_tests::ZipBytesEntry;
using Z_SDK::ZipHelper;

namespace {

using Tree = std::map<std::string, std::string>;

class ZipHelperTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ZipHelper::_filterFileName.clear();
  }

  std::string Dir(const std::string& name) const { return data_dir() + "/" + name; }

  static void WriteTree(const std::string& root, const Tree& files) {
    for (const auto& [path, data] : files) {
      fs::create_directories(fs::path(root + "/" + path).parent_path());
      ASSERT_TRUE(engine::WriteFileAtomic(root + "/" + path, data));
    }
  }
  // Files (with their bytes) and folders (ending in "/") under root.
  static Tree ReadTree(const std::string& root) {
    Tree tree;
    if (!fs::exists(root)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::string rel = fs::relative(entry.path(), root).string();
      if (entry.is_directory()) {
        tree[rel + "/"] = "";
      } else {
        tree[rel] = engine::ReadFile(entry.path().string()).value_or("<unreadable>");
      }
    }
    return tree;
  }

  // Steps frames until `done` holds (the results arrive on the main thread).
  template <class Pred>
  void WaitUntil(Pred done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "no result in time";
  }
  void Pump() { Frames(1); }

  bool Zip(const std::string& dir, const std::string& zip,
           std::optional<std::vector<std::string>> excluded = std::nullopt) {
    std::optional<bool> result;
    ZipHelper::AsyncZip(
        dir, zip, [&](bool ok) { result = ok; }, std::move(excluded));
    WaitUntil([&] { return result.has_value(); });
    return result.value_or(false);
  }
  std::pair<bool, std::string> Unzip(const std::string& zip, const std::string& dir,
                                     const std::string& filter = "") {
    std::optional<std::pair<bool, std::string>> result;
    ZipHelper::AsyncUnZip(
        zip, dir, [&](bool ok, const std::string& message) { result.emplace(ok, message); },
        filter);
    WaitUntil([&] { return result.has_value(); });
    return result.value_or(std::make_pair(false, std::string("no result")));
  }
  std::string WriteZip(const std::string& name, const std::vector<ZipBytesEntry>& entries) {
    std::string path = Dir(name);
    EXPECT_TRUE(engine::WriteFileAtomic(path, BuildZip(entries)));
    return path;
  }
};

TEST_F(ZipHelperTest, ArchiveHoldsOneDeflatedEntryPerFileNamedRelativeToTheFolder) {
  const std::string src = Dir("save");
  WriteTree(src, {{"top.txt", std::string(5000, 'a')},
                  {"a/b/deep.bin", std::string("\0\1\2\3", 4)},
                  {"a/.DS_Store", "mac"},
                  {".DS_Store", "mac"},
                  {"雪/名.txt", "utf-8"}});
  fs::create_directories(src + "/empty/inner");
  const std::time_t before = std::time(nullptr);
  ASSERT_TRUE(Zip(src, Dir("out.zip")));

  int code = 0;
  zip_t* archive = zip_open(Dir("out.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  ASSERT_NE(archive, nullptr);
  std::set<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st), 0);
    names.insert(st.name);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
    EXPECT_EQ(st.encryption_method, ZIP_EM_NONE);
    EXPECT_GE(st.mtime + 2, before) << "stamped with the time of packing";
  }
  zip_discard(archive);
  EXPECT_EQ(names, (std::set<std::string>{"top.txt", "a/b/deep.bin", "雪/名.txt"}));
  // Any standard tool reads it and finds every CRC right.
  EXPECT_EQ(std::system(("unzip -tqq '" + Dir("out.zip") + "'").c_str()), 0);
}

TEST_F(ZipHelperTest, ExcludedFoldersAreLeftOutAtAnyDepthButFilesOfThatNameStay) {
  const std::string src = Dir("save");
  WriteTree(src, {{"cache/x", "1"},
                  {"a/cache/y", "2"},
                  {"a/b/c/cache/z", "3"},
                  {"a/cache.txt", "4"},
                  {"b/cache", "file named like the folder"},
                  {"logs/l", "5"},
                  {"keep/a/cache2/w", "6"}});
  ASSERT_TRUE(Zip(src, Dir("out.zip"), std::vector<std::string>{"cache", "logs"}));
  auto names = core_tests::ZipEntryNames(Dir("out.zip"));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"a/cache.txt", "b/cache", "keep/a/cache2/w"}));
}

TEST_F(ZipHelperTest, ExclusionMatchesAFoldersOwnNameNotAPath) {
  const std::string src = Dir("save");
  WriteTree(src, {{"a/b/f", "1"}, {"b/g", "2"}});
  ASSERT_TRUE(Zip(src, Dir("out.zip"), std::vector<std::string>{"a/b"}));
  EXPECT_EQ(core_tests::ZipEntryNames(Dir("out.zip")).size(), 2u);
}

TEST_F(ZipHelperTest, EmptyOrMissingFolderFailsAndWritesNothing) {
  EXPECT_FALSE(Zip("", Dir("out.zip")));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "===要压缩的文件夹不能为空！"), 1);
  EXPECT_FALSE(Zip(Dir("nope"), Dir("out.zip")));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "===要压缩的文件夹不存在！"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "===[ZipHelper]==:  ===开始异步压缩!"), 2);
  EXPECT_FALSE(fs::exists(Dir("out.zip")));
}

TEST_F(ZipHelperTest, EmptyArchivePathPutsTheArchiveBesideTheFolder) {
  WriteTree(Dir("a/b"), {{"f.txt", "x"}});
  ASSERT_TRUE(Zip(Dir("a/b"), ""));
  EXPECT_EQ(core_tests::ZipEntryNames(Dir("a/b.zip")), std::vector<std::string>{"f.txt"});
  ASSERT_TRUE(Zip(Dir("a/b") + "/", ""));
  EXPECT_TRUE(fs::exists(Dir("a/b.zip")));
}

TEST_F(ZipHelperTest, FolderOfEmptyFoldersGivesAValidEmptyArchive) {
  fs::create_directories(Dir("save/x/y"));
  fs::create_directories(Dir("save/z"));
  ASSERT_TRUE(Zip(Dir("save"), Dir("out.zip")));
  int code = 0;
  zip_t* archive = zip_open(Dir("out.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  ASSERT_NE(archive, nullptr) << code;
  EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
  zip_discard(archive);
  EXPECT_EQ(Unzip(Dir("out.zip"), Dir("dest")), std::make_pair(true, std::string()));
}

TEST_F(ZipHelperTest, RoundTripRestoresEveryFileExactly) {
  const Tree files = {{"a.txt", "alpha"},
                      {"d/e/f.bin", std::string("\0\xff\x10 binary", 10)},
                      {"big.dat", std::string(300000, 'q') + "tail"},
                      {"huge.dat", std::string(9 << 20, 'h') + "streamed, not held in memory"},
                      {"空.txt", ""}};
  WriteTree(Dir("save"), files);
  ASSERT_TRUE(Zip(Dir("save"), Dir("out.zip")));
  ASSERT_EQ(Unzip(Dir("out.zip"), Dir("dest")), std::make_pair(true, std::string()));
  Tree expected = files;
  expected["d/"] = "";
  expected["d/e/"] = "";
  EXPECT_EQ(ReadTree(Dir("dest")), expected);
}

TEST_F(ZipHelperTest, UnzipSkipsMacFoldersDsStoreAndInnerArchives) {
  auto zip = WriteZip("in.zip", {{"__MACOSX/._a", "junk"},
                                 {"x/.DS_Store", "junk"},
                                 {"inner.zip", "PK"},
                                 {"x/backup.zip.old", "junk"},
                                 {"x/kept.txt", "kept"}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("dest")), (Tree{{"x/", ""}, {"x/kept.txt", "kept"}}));
}

TEST_F(ZipHelperTest, AndroidIsWrittenAsZipAndroid) {
  auto zip = WriteZip("in.zip", {{"dir/Android", "a"}, {"Android", "b"}, {"dir/Android.txt", "c"}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(
      ReadTree(Dir("dest")),
      (Tree{{"dir/", ""}, {"dir/ZipAndroid", "a"}, {"ZipAndroid", "b"}, {"dir/Android.txt", "c"}}));
}

TEST_F(ZipHelperTest, FirstCopyOfADuplicatedEntryWins) {
  auto zip =
      WriteZip("in.zip", {{"save/k.txt", "first"}, {"other.txt", "o"}, {"save/k.txt", "second"}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("dest")),
            (Tree{{"save/", ""}, {"save/k.txt", "first"}, {"other.txt", "o"}}));
}

TEST_F(ZipHelperTest, FolderEntriesRecreateEmptyFolders) {
  auto zip = WriteZip("in.zip", {{"empty/", ""}, {"a/b/", ""}, {"f", "x"}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("dest")), (Tree{{"empty/", ""}, {"a/", ""}, {"a/b/", ""}, {"f", "x"}}));
}

TEST_F(ZipHelperTest, MissingArchiveFailsWithAFileNotFoundMessage) {
  auto [ok, message] = Unzip(Dir("missing.zip"), Dir("dest"));
  EXPECT_FALSE(ok);
  EXPECT_NE(message.find("Could not find file"), std::string::npos) << message;
  EXPECT_TRUE(fs::is_directory(Dir("dest")));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "===解压错误:" + message), 1);
}

TEST_F(ZipHelperTest, UnzipReplacesExistingFiles) {
  WriteTree(Dir("dest"), {{"k.txt", "old old old"}, {"untouched", "u"}});
  auto zip = WriteZip("in.zip", {{"k.txt", "new"}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("dest")), (Tree{{"k.txt", "new"}, {"untouched", "u"}}));
}

TEST_F(ZipHelperTest, FilterKeepsMatchingNamesAndAFolderFilterStopsAtTheFirstMatch) {
  auto zip = WriteZip("in.zip", {{"a/one.txt", "1"}, {"b/one.txt", "2"}, {"a/two.txt", "3"}});
  ASSERT_TRUE(Unzip(zip, Dir("plain"), "one.txt").first);
  EXPECT_EQ(ReadTree(Dir("plain")),
            (Tree{{"a/", ""}, {"a/one.txt", "1"}, {"b/", ""}, {"b/one.txt", "2"}}));
  ASSERT_TRUE(Unzip(zip, Dir("folder"), "/one.txt").first);
  EXPECT_EQ(ReadTree(Dir("folder")), (Tree{{"a/", ""}, {"a/one.txt", "1"}}));
}

TEST_F(ZipHelperTest, MainThreadUnzipAnswersBeforeReturningWithTheStoredFilter) {
  auto zip = WriteZip("in.zip", {{"x.txt", "x"}, {"y.txt", "y"}});
  ASSERT_TRUE(Unzip(zip, Dir("first"), "y.txt").first);
  std::optional<bool> result;
  ZipHelper::UnZip(zip, Dir("dest"), [&](bool ok, const std::string&) { result = ok; });
  ASSERT_EQ(result, true);
  EXPECT_TRUE(ZipHelper::IsMainUnZip);
  EXPECT_EQ(ReadTree(Dir("dest")), (Tree{{"y.txt", "y"}}));
  EXPECT_EQ(CountLogs("===开始主线程解压!"), 1);
}

struct BadArchive {
  const char* what;
  std::string bytes;
};

TEST_F(ZipHelperTest, BadArchivesFailClearlyAndWriteNothingOutsideOrOverExistingFiles) {
  const std::string valid =
      BuildZip({{"keep.txt", "from archive"}, {"more.txt", std::string(4000, 'm')}});
  const std::vector<BadArchive> cases = {
      {"not a zip", "this is not an archive at all"},
      {"empty file", ""},
      {"cut short", valid.substr(0, valid.size() - 30)},
      {"central directory damaged", valid.substr(0, valid.size() - 22) + std::string(22, '\0')},
      {"climbs out", BuildZip({{"fine.txt", "f"}, {"../escaped.txt", "x"}})},
      {"climbs out deeper", BuildZip({{"a/../../escaped.txt", "x"}})},
      {"climbs out with backslashes", BuildZip({{"..\\escaped.txt", "x"}})},
      {"absolute", BuildZip({{"/tmp/escaped.txt", "x"}})},
      {"drive letter", BuildZip({{"C:\\escaped.txt", "x"}})},
      {"wrong checksum", BuildZip({{"keep.txt", "corrupted!!!", 0, 0x12345678u}})},
      // Good entries before a damaged one replace nothing and leave no folders.
      {"good entries then a damaged one",
       BuildZip({{"keep.txt", "new"}, {"sub/deep/new.txt", "n"}, {"last.txt", "bad", 0, 1u}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sandbox = Dir(std::string("case_") + std::to_string(&c - cases.data()));
    WriteTree(sandbox, {{"dest/keep.txt", "precious"}});
    ASSERT_TRUE(engine::WriteFileAtomic(sandbox + "/in.zip", c.bytes));
    auto [ok, message] = Unzip(sandbox + "/in.zip", sandbox + "/dest");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(ReadTree(sandbox),
              (Tree{{"dest/", ""}, {"dest/keep.txt", "precious"}, {"in.zip", c.bytes}}));
  }
  EXPECT_FALSE(fs::exists("/tmp/escaped.txt"));
  EXPECT_FALSE(fs::exists(data_dir() + "/escaped.txt"));
}

TEST_F(ZipHelperTest, OnlyRegularFilesAreWritten) {
  auto zip = WriteZip("in.zip", {{"link", "/etc/passwd", S_IFLNK | 0777},
                                 {"fifo", "", S_IFIFO | 0644},
                                 {"plain", "p", S_IFREG | 0644},
                                 {"nomode", "n", 0}});
  ASSERT_TRUE(Unzip(zip, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("dest")), (Tree{{"plain", "p"}, {"nomode", "n"}}));
  EXPECT_FALSE(fs::is_symlink(Dir("dest/link")));
}

TEST_F(ZipHelperTest, LinksAlreadyInTheTargetAreNotFollowed) {
  fs::create_directories(Dir("outside"));
  fs::create_directories(Dir("dest"));
  fs::create_directory_symlink(Dir("outside"), Dir("dest/linked"));
  ASSERT_TRUE(engine::WriteFileAtomic(Dir("outside/victim"), "safe"));
  fs::create_symlink(Dir("outside/victim"), Dir("dest/file_link"));

  auto through_folder = WriteZip("a.zip", {{"linked/new.txt", "x"}});
  EXPECT_FALSE(Unzip(through_folder, Dir("dest")).first);
  auto over_file = WriteZip("b.zip", {{"file_link", "replaced"}});
  EXPECT_TRUE(Unzip(over_file, Dir("dest")).first);
  EXPECT_EQ(ReadTree(Dir("outside")), (Tree{{"victim", "safe"}}));
  EXPECT_FALSE(fs::is_symlink(Dir("dest/file_link")));
  EXPECT_EQ(engine::ReadFile(Dir("dest/file_link")), "replaced");
}

struct EntryNameCase {
  std::string name;
  bool safe;
};

TEST(ZipEntryNames, OnlyNamesInsideTheTargetAreSafe) {
  const std::vector<EntryNameCase> cases = {
      {"a.txt", true}, {"a/b/c", true}, {"dir/", true},   {"..a/b..", true},       {"./x", true},
      {"", true},      {"..", false},   {"../x", false},  {"a/../x", false},       {"a/..", false},
      {"/x", false},   {"\\x", false},  {"..\\x", false}, {"a\\..\\..\\x", false}, {"C:x", false},
      {"c:/x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Z_SDK::ZipUnpack::IsSafeEntryName(c.name), c.safe) << c.name;
}

class ZipHelperThreadTest : public ZipHelperTest {};

TEST_F(ZipHelperThreadTest, OverlappingJobsEachGetTheirOwnCallback) {
  WriteTree(Dir("one"), {{"1.txt", std::string(200000, '1')}});
  WriteTree(Dir("two"), {{"2.txt", "2"}});
  auto good = WriteZip("good.zip", {{"g.txt", "g"}});
  auto bad = WriteZip("bad.zip", {{"../x", "x"}});

  std::map<std::string, std::string> results;
  ZipHelper::AsyncZip(Dir("one"), Dir("one.zip"),
                      [&](bool ok) { results["zip one"] = ok ? "ok" : "fail"; });
  ZipHelper::AsyncZip(Dir("missing"), Dir("m.zip"),
                      [&](bool ok) { results["zip missing"] = ok ? "ok" : "fail"; });
  ZipHelper::AsyncZip(Dir("two"), Dir("two.zip"),
                      [&](bool ok) { results["zip two"] = ok ? "ok" : "fail"; });
  ZipHelper::AsyncUnZip(good, Dir("g"), [&](bool ok, const std::string&) {
    results["unzip good"] = ok ? "ok" : "fail";
  });
  ZipHelper::AsyncUnZip(bad, Dir("b"), [&](bool ok, const std::string&) {
    results["unzip bad"] = ok ? "ok" : "fail";
  });
  WaitUntil([&] { return results.size() == 5; });

  EXPECT_EQ(results, (std::map<std::string, std::string>{{"zip one", "ok"},
                                                         {"zip missing", "fail"},
                                                         {"zip two", "ok"},
                                                         {"unzip good", "ok"},
                                                         {"unzip bad", "fail"}}));
  EXPECT_EQ(core_tests::ZipEntryNames(Dir("one.zip")), std::vector<std::string>{"1.txt"});
  EXPECT_EQ(core_tests::ZipEntryNames(Dir("two.zip")), std::vector<std::string>{"2.txt"});
  EXPECT_EQ(ReadTree(Dir("g")), (Tree{{"g.txt", "g"}}));
}

TEST_F(ZipHelperThreadTest, ResultsArriveOnTheMainThreadInALaterFrame) {
  WriteTree(Dir("save"), {{"f", "x"}});
  const auto main_id = std::this_thread::get_id();
  std::optional<std::thread::id> ran_on;
  ZipHelper::AsyncZip(Dir("save"), Dir("out.zip"),
                      [&](bool) { ran_on = std::this_thread::get_id(); });
  EXPECT_FALSE(ran_on.has_value());
  WaitUntil([&] { return ran_on.has_value(); });
  EXPECT_EQ(*ran_on, main_id);
}

}  // namespace
