// The cloud save service against the loopback store: uploads, downloads and
// existence checks, the refusals of the store, and the loading guard.
#include <gtest/gtest.h>

#include "cloud_fixture.h"
#include "core/sdk_bridge.h"
#include "core/sdk_tools_channel.h"
#include "core/user_data.h"
#include "core/zip_bytes.h"
#include "engine/game_object.h"
#include "services/cos_test.h"
#include "services/cos_tips.h"
#include "services/cos_xml.h"
#include "services/cos_zip_util.h"

namespace {

using cloud_test::CloudTest;
using cloud_test::ReadFile;
using cloud_test::WriteFile;

// The helpers turn the callback calls of CosMgr into plain ones: each starts an operation, runs
// frames until its callback has come and returns a copy of the answer. If none comes, the check
// fails and a default result is returned.
class CosMgrTest : public CloudTest {
 protected:
  CosRet Put(const std::string& id) {
    bool done = false;
    CosRet out;
    CosMgr::Instance()->PutData(id, [&](const CosRet& r) {
      out = r;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return out;
  }
  CosRet Get(const std::string& id) {
    bool done = false;
    CosRet out;
    CosMgr::Instance()->GetData(id, [&](const CosRet& r) {
      out = r;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return out;
  }
  CosHeadRet Head(const std::string& id) {
    bool done = false;
    CosHeadRet out;
    CosMgr::Instance()->HeadData(id, [&](const CosHeadRet& r) {
      out = r;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return out;
  }
};

TEST_F(CosMgrTest, ABackupGoesUpAndComesBackByteForByte) {
  InitCos();
  std::string bytes;
  // Cycles through all values from 0 to 250, zero bytes included, so a transfer that treats the
  // data as text or cuts it at a zero would show. The product stays below 2^31 for 70000 steps.
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 7919 % 251);
  WriteFile(PutZipPath(), bytes);
  // Asked before the upload, to show that the later HasData comes from the upload and not from an
  // object already there.
  EXPECT_EQ(Head("abc").Type(), CosHeadRet::HeadRetType::NoData);
  CosRet put = Put("abc");
  EXPECT_TRUE(put.IsSuc()) << put.code << " " << put.msg;
  EXPECT_EQ(cos_.Object(CosSettings::bucketDefault, "mosquen/data/abc/clouddata.zip"), bytes);
  CosHeadRet head = Head("abc");
  EXPECT_TRUE(head.IsSuc());
  EXPECT_EQ(head.Type(), CosHeadRet::HeadRetType::HasData);
  CosRet get = Get("abc");
  EXPECT_TRUE(get.IsSuc()) << get.code << " " << get.msg;
  EXPECT_EQ(ReadFile(GetZipPath()), bytes);
  // Only the finished file is left in the download folder.
  int files = 0;
  // Each regular file adds one, so a temporary file left by the download would make the count 2.
  for (auto& e : std::filesystem::directory_iterator(CosConst::downlocalDir()))
    files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(CosTips::Instance()->IsShown());
  // The client's debug lines stay off outside developer builds.
  EXPECT_EQ(CountLogs("CosXml"), 0);
}

TEST_F(CosMgrTest, NoObjectMeansNoDataNotSuccess) {
  InitCos();
  CosHeadRet head = Head("nobody");
  EXPECT_EQ(head.Type(), CosHeadRet::HeadRetType::NoData);
  // Code 0 alone does not mean that a save exists: a missing object also reports 0, so callers
  // have to look at Type() or IsSuc().
  EXPECT_EQ(head.code, 0);
  EXPECT_FALSE(head.IsSuc());
  // The store's code "NoSuchKey" is not a number: the HTTP status is reported.
  CosRet get = Get("nobody");
  EXPECT_EQ(get.code, 404);
  // The store's error answer must not be left behind under the name of a downloaded save.
  EXPECT_FALSE(std::filesystem::exists(GetZipPath()));
}

TEST_F(CosMgrTest, AMissingZipIsNotSent) {
  InitCos();
  CosRet put = Put("abc");
  EXPECT_EQ(put.code, -1);
  EXPECT_EQ(put.msg, "CosPutData Data is NULL");
  // The upload ends before the store is touched, and the caller still gets its callback, with code
  // -1.
  EXPECT_EQ(cos_.ObjectCount(), 0u);
}

TEST_F(CosMgrTest, AnExpiredCredentialIsRefusedAndReportedAsAFailure) {
  InitCos();
  WriteFile(PutZipPath(), "zip");
  // The service now hands out credentials that ran out 10 s ago. The token step therefore succeeds
  // and the refusal comes from the store itself.
  cos_.SetValidSeconds(-10);
  CosRet put = Put("abc");
  EXPECT_FALSE(put.IsSuc());
  EXPECT_EQ(put.code, 403);
  // A lower bound, so the check does not depend on how many attempts the client makes.
  EXPECT_GE(cos_.Refused(), 1);
  EXPECT_EQ(cos_.ObjectCount(), 0u);
  CosHeadRet head = Head("abc");
  // A refused existence check must come out as Error, not as NoData, or a caller would take a
  // locked save for a missing one.
  EXPECT_EQ(head.Type(), CosHeadRet::HeadRetType::Error);
  EXPECT_EQ(head.code, -1);
}

TEST_F(CosMgrTest, AnUploadAnsweredWithoutAnErrorBodyIsStillAFailure) {
  InitCos();
  WriteFile(PutZipPath(), "zip");
  // A store address that answers 404 with no body.
  CosSettings::storageUrl = http_.Url("/elsewhere") + "/{0}";
  CosRet put = Put("abc");
  EXPECT_FALSE(put.IsSuc());
  // With no error body to read a code from, the HTTP status is reported.
  EXPECT_EQ(put.code, 404);
  CosRet get = Get("abc");
  EXPECT_EQ(get.code, 404);
  EXPECT_FALSE(std::filesystem::exists(GetZipPath()));
}

TEST_F(CosMgrTest, CrashLogsGoUpAsANewObjectEachTime) {
  InitCos();
  WriteFile(data_dir() + "/zelkor/CrashLog/crash1.txt", "stack");
  std::optional<bool> zipped;
  // The logs have to be packed first, since PutLogData sends the finished zip. The optional tells
  // "not done yet" from a packing that reported false.
  CosZipUtil::ZipData([&](bool ok) { zipped = ok; }, true);
  ASSERT_TRUE(RunUntil([&] { return zipped.has_value(); }));
  ASSERT_TRUE(*zipped);
  std::optional<CosRet> put;
  CosMgr::Instance()->PutLogData("abc", [&](const CosRet& r) { put = r; });
  ASSERT_TRUE(RunUntil([&] { return put.has_value(); }));
  EXPECT_TRUE(put->IsSuc()) << put->code << " " << put->msg;
  auto grant = cos_.LastGrant();
  ASSERT_TRUE(grant);
  // Crash logs get a grant on a folder of their own, apart from the player's data folder.
  EXPECT_EQ(grant->path, "mosquen/crashlog/abc");
  EXPECT_EQ(cos_.ObjectCount(), 1u);
}

TEST_F(CosMgrTest, TheStoreRefusesForeignCredentialsAndKeys) {
  InitCos();
  WriteFile(PutZipPath(), "zip");
  ASSERT_TRUE(Put("abc").IsSuc());
  // Copied, so the rows below keep using this grant's values whatever the service hands out later.
  auto grant = *cos_.LastGrant();  // upload rights on mosquen/data/abc
  // The first three rows each spoil one part of the credential. The others use the genuine one
  // outside its rights: another player's key, a key that merely begins with the same letters (abcd
  // against abc), and a read where only an upload was granted.
  struct Case {
    const char* name;
    std::string id, key, token, key2;
    bool get;
  } cases[] = {
      {"unknown id", "AKIDforged", grant.secretkey, grant.token, "mosquen/data/abc/clouddata.zip",
       false},
      {"wrong secret", grant.secretid, "not-the-key", grant.token, "mosquen/data/abc/clouddata.zip",
       false},
      {"other token", grant.secretid, grant.secretkey, "x" + grant.token,
       "mosquen/data/abc/clouddata.zip", false},
      {"other player", grant.secretid, grant.secretkey, grant.token,
       "mosquen/data/abd/clouddata.zip", false},
      {"prefix lookalike", grant.secretid, grant.secretkey, grant.token,
       "mosquen/data/abcd/clouddata.zip", false},
      {"read on a put grant", grant.secretid, grant.secretkey, grant.token,
       "mosquen/data/abc/clouddata.zip", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the client by hand from the row's values, leaving out the token service, so only the
    // store's own checks stand between the request and the object.
    auto provider = std::make_shared<CosCredentialProvider>(c.id, c.key, grant.expire, c.token);
    CosXml client(CosXmlConfig{true, "ap-chengdu", false}, provider);
    std::optional<CosXmlResult> result;
    // The client may call back from another thread while RunUntil polls, so the result is written
    // and read under this lock.
    std::mutex m;
    auto done = [&](const CosXmlResult& r) {
      std::lock_guard lock(m);
      result = r;
    };
    if (c.get)
      client.GetObject(CosSettings::bucketDefault, c.key2, data_dir() + "/forged", "x.zip", done);
    else
      client.PutObject(CosSettings::bucketDefault, c.key2, "evil", done);
    ASSERT_TRUE(RunUntil([&] {
      std::lock_guard lock(m);
      return result.has_value();
    }));
    EXPECT_EQ(result->httpCode, 403);
    EXPECT_EQ(result->kind, CosXmlResult::Kind::ServerError);
  }
  // The object still holds "zip" and not "evil", and no second one has appeared, so no refused
  // upload left a trace.
  EXPECT_EQ(cos_.Object(CosSettings::bucketDefault, "mosquen/data/abc/clouddata.zip"), "zip");
  EXPECT_EQ(cos_.ObjectCount(), 1u);
}

// Before Init, the three data calls log a line and drop their callback, so a caller waiting for an
// answer would wait forever. HeadUser answers at once with an Error, which is why its result is
// checked without running a frame.
TEST_F(CosMgrTest, BeforeInitNothingIsCalledBackExceptHeadUser) {
  int calls = 0;
  CosMgr::Instance()->PutData("abc", [&](const CosRet&) { ++calls; });
  CosMgr::Instance()->GetData("abc", [&](const CosRet&) { ++calls; });
  CosMgr::Instance()->HeadData("abc", [&](const CosHeadRet&) { ++calls; });
  RunFor(0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CountLogs("Cos 还未 初始化!"), 3);
  std::optional<CosHeadRet> head;
  CosMgr::Instance()->HeadUser([&](const CosHeadRet& r) { head = r; });
  ASSERT_TRUE(head);
  EXPECT_EQ(head->Type(), CosHeadRet::HeadRetType::Error);
  EXPECT_EQ(head->code, -1);
  EXPECT_EQ(http_.Hits(standin::kCosTokenPath), 0);
}

TEST_F(CosMgrTest, TwoOperationsInARowLeaveOneGuard) {
  InitCos();
  auto* timers = Zelkor::Core::TimeMgr::Instance();
  // Other timers may already be running, so the guard is counted against this number and not
  // against zero.
  const size_t before = timers->TaskCount();
  // The stalled time request keeps both operations pending while the timers are counted. The
  // second operation has to replace the guard of the first, giving one extra task and not two.
  http_.SetMode("/time_json.php", standin::Mode::Stall);
  http_.SetStallSeconds(0.3);
  CosMgr::Instance()->HeadData("abc", nullptr);
  CosMgr::Instance()->HeadData("abc", nullptr);
  EXPECT_EQ(timers->TaskCount(), before + 1);
  // Nothing answers in time: after 30 s the overlay goes.
  CosTips::Instance()->ShowLoading("", true);
  // A single frame of 31 s takes the clock past the guard's 30 s. The overlay goes and the guard
  // removes its own task.
  Frames(1, 31.0);
  EXPECT_FALSE(CosTips::Instance()->IsShown());
  EXPECT_EQ(timers->TaskCount(), before);
}

// In these rows region EN leads to the Hong Kong bucket even for project mosquen, while in CN
// pelsor has a bucket of its own and kindrel falls to the default one.
TEST_F(CosMgrTest, RegionAndProjectPickBucketAndEndpoint) {
  struct Case {
    CosMgr::CosProjectName project;
    CosMgr::CosRegionType region;
    std::string bucket, regionName, host;
  } cases[] = {
      {CosMgr::CosProjectName::mosquen, CosMgr::CosRegionType::EN, CosSettings::bucketPelsorHK,
       "ap-hongkong", "https://cos-hk.zelkor.com"},
      {CosMgr::CosProjectName::pelsor, CosMgr::CosRegionType::CN, CosSettings::bucketPelsorCN,
       "ap-chengdu", "https://cos-pelsor.zelkor.com"},
      {CosMgr::CosProjectName::kindrel, CosMgr::CosRegionType::CN, CosSettings::bucketDefault,
       "ap-chengdu", "https://cos.zelkor.com"},
  };
  CosSettings::tokenHostHK = "https://cos-hk.zelkor.com";
  CosSettings::tokenHostPelsor = "https://cos-pelsor.zelkor.com";
  CosSettings::tokenHostDefault = "https://cos.zelkor.com";
  for (const auto& c : cases) {
    // The reset is needed because Init takes effect only once. The second Init, with a different
    // project and path, has to be ignored, and the checks that follow would show its values if it
    // were not.
    CosMgr::Instance()->ResetForTests();
    CosMgr::Instance()->Init(c.project, "zelkor", c.region);
    CosMgr::Instance()->Init(CosMgr::CosProjectName::other, "x", CosMgr::CosRegionType::CN);
    const auto& cfg = CosMgr::Instance()->cosArgsConfig;
    EXPECT_EQ(cfg.bucket, c.bucket);
    EXPECT_EQ(cfg.region, c.regionName);
    EXPECT_EQ(cfg.url, c.host + "/cos/tmpkey");
    EXPECT_EQ(cfg.dataPath, "zelkor");
    EXPECT_EQ(cfg.projectName, CosMgr::ProjectName(c.project));
  }
  // The token hosts are static settings, so they are pointed back at the loopback server after the
  // fixed names used above.
  CosSettings::PointAllAt(http_.Url(""));
}

struct DeviceBridge : Z_SDK::SdkBridge {
  std::string TalkingDataDeviceId() override { return "device-1"; }
};

// Installs a bridge for a test's span and puts the one it replaced back.
struct BridgeScope {
  // Held so that the bridge that was in place before is kept alive for the length of the test and
  // can be put back.
  std::shared_ptr<Z_SDK::SdkBridge> previous;
  explicit BridgeScope(std::shared_ptr<Z_SDK::SdkBridge> b)
      : previous(Z_SDK::InstallBridge(std::move(b))) {}
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~BridgeScope() { Z_SDK::InstallBridge(previous); }
};

TEST_F(CosMgrTest, TheUserFileGoesUpUnderTheDefaultBucket) {
  BridgeScope bridge(std::make_shared<DeviceBridge>());
  // With pelsor and EN the configured bucket is the Hong Kong one. The user file must still land
  // in the default bucket, which the lookup below checks.
  InitCos(CosMgr::CosProjectName::pelsor, CosMgr::CosRegionType::EN);
  Zelkor::Core::UserData::Forget();
  CosMgr::Instance()->PutUser();
  // PutUser is given no callback here, so the arrival of the object in the store is what the test
  // waits for.
  ASSERT_TRUE(RunUntil([&] { return cos_.ObjectCount() == 1; }));
  const std::string id = Z_SDK::Tools::GetTkID();
  auto stored = cos_.Object(CosSettings::bucketDefault, "user/" + id + ".txt");
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, ReadFile(Zelkor::Core::UserData::DefaultPath()));
  // The local file is deleted so that the comparison at the end can only succeed if GetUser has
  // written it anew.
  std::filesystem::remove(Zelkor::Core::UserData::DefaultPath());
  bool done = false;
  CosRet got;
  CosMgr::Instance()->GetUser([&](const CosRet& r) {
    got = r;
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(got.IsSuc()) << got.code << " " << got.msg;
  EXPECT_EQ(ReadFile(Zelkor::Core::UserData::DefaultPath()), *stored);
}

}  // namespace

namespace {

// The developer's test buttons, one after another against the store.
TEST_F(CosMgrTest, TheTestComponentBacksUpAndRestoresItsPlayer) {
  // Whole lines, as workers log too.
  std::mutex m;
  std::vector<std::string> lines;
  // The handler refers to the locals m and lines, so it has to be removed before they go out of
  // scope at the end of the test.
  const int handler = engine::Debug::AddHandler([&](engine::LogType, const std::string& text) {
    std::lock_guard lock(m);
    lines.push_back(text);
  });
  // Counts whole lines that are equal to the text. A search for parts would also count 存档下载成功 when
  // asked for 成功.
  auto said = [&](const std::string& line) {
    std::lock_guard lock(m);
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  };
  engine::GameObject* host = engine::GameObject::Create("CosTest");
  auto* test = host->AddComponent<CosTest>();
  // InitCos is not called here: adding the component has already set up CosMgr, for project pelsor
  // in China.
  EXPECT_EQ(CosMgr::Instance()->cosArgsConfig.bucket, CosSettings::bucketPelsorCN);
  // The store is still empty, so the check must report no save and the download must fail before
  // anything is uploaded.
  test->Btn_HeadData();
  ASSERT_TRUE(RunUntil([&] { return said("没有云存档") == 1; }));
  test->Btn_GetData();
  ASSERT_TRUE(RunUntil([&] { return said("存档下载失败") == 1; }));
  // A real zip with one entry named Setting, because the restore after the download unpacks it
  // into the data folder.
  WriteFile(PutZipPath(), core_tests::BuildZip({{"Setting", "from the cloud"}}));
  test->Btn_PutData();
  ASSERT_TRUE(RunUntil([&] { return said("存档上传成功") == 1; }));
  // Project pelsor in China keeps the bare player id as the key prefix.
  EXPECT_TRUE(
      cos_.Object(CosSettings::bucketPelsorCN, std::string(CosTest::kTestUser) + "/clouddata.zip"));
  test->Btn_HeadData();
  ASSERT_TRUE(RunUntil([&] { return said("有云存档") == 1; }));
  test->Btn_GetData();
  // 成功 is waited for rather than the download line, so the file is read only after that last
  // message has been logged.
  ASSERT_TRUE(RunUntil([&] { return said("成功") == 1; }));
  // Exactly one, so the failed download earlier did not log a success as well.
  EXPECT_EQ(said("存档下载成功"), 1);
  EXPECT_EQ(ReadFile(data_dir() + "/Setting"), "from the cloud");
  engine::Debug::RemoveHandler(handler);
}

}  // namespace
