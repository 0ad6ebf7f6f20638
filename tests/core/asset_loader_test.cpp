/*
 * Takes the asset loader from a bundle request to the loaded asset, using real archives that are
 * built in memory and then put in temporary folders or behind a loopback server. A bundle that is
 * not yet loaded needs frames to arrive, so a test starts the load, runs frames until its callback
 * fires and then checks the result. The loader, its configuration and the build settings are
 * global state, which the main fixture resets before and after each test. Settings and the MD5
 * list have to be in place before the loader is initialised.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "core/asset/asset.h"
#include "core/asset/asset_async.h"
#include "core/asset/asset_config.h"
#include "core/asset/asset_mobile.h"
#include "core/asset/asset_request_builtin.h"
#include "core/asset/asset_utility.h"
#include "core/asset/bundle_download.h"
#include "core/build_setting.h"
#include "core/http_client.h"
#include "core/zip_bytes.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/file_io.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/text_asset.h"
#include "support/runtime_fixture.h"

namespace fs = std::filesystem;
using Zelkor::Asset::Asset;
using Zelkor::Asset::AssetAsync;
using Zelkor::Asset::AssetConfig;
using Zelkor::Asset::AssetMobile;
using Zelkor::Asset::BundleDownload;

namespace {

// A bundle file holding text assets, in the bundle archive layout.
std::string BundleBytes(const std::string& name, const std::map<std::string, std::string>& texts) {
  // The JSON is joined by hand without escaping, so bundle and asset names must not contain quotes
  // or backslashes.
  std::string index = R"({"format": 1, "name": ")" + name + R"(", "dependencies": [], "assets": [)";
  std::vector<core_tests::ZipBytesEntry> entries;
  bool first = true;
  // The map is sorted, so equal texts always give the same entry order. The HTTP download test
  // depends on this when it builds the archive again to work out its MD5.
  for (const auto& [asset, text] : texts) {
    index += (first ? "" : ", ") + std::string(R"({"name": ")") + asset +
             R"(", "type": "TextAsset", "file": "assets/)" + asset + R"(.txt"})";
    first = false;
    entries.emplace_back("assets/" + asset + ".txt", text);
  }
  index += "]}";
  // The index can only be added once the loop has listed every asset, yet it goes in as the first
  // entry.
  entries.insert(entries.begin(), core_tests::ZipBytesEntry("index.json", index));
  return core_tests::BuildZip(entries);
}

// The bundle server's loopback stand-in.
class BundleServer {
 public:
  BundleServer() {
    server_.Get(R"(/StreamingAssets/(.+))",
                [this](const httplib::Request& req, httplib::Response& res) {
                  // Handlers run on the server's threads while the test calls Put and Hits, so
                  // both maps are used only under this lock.
                  std::lock_guard lock(mutex_);
                  // Counted before the lookup, so a request that ends in 404 is a hit too; the
                  // test for a bundle missing on the server needs that.
                  ++hits_[req.matches[1]];
                  auto it = files_.find(req.matches[1]);
                  if (it == files_.end()) {
                    res.status = 404;
                    return;
                  }
                  res.set_content(it->second, "application/octet-stream");
                });
    // One request per connection, so stopping never waits on an idle one.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, and binding before the thread starts means url() has the real
    // number as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Listening blocks, hence the thread. The loop after it holds the constructor until the server
    // runs, so no test can send a request or stop the server too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes the listening call return, which lets the join finish. The thread must be
  // joined before the members it uses are destroyed.
  ~BundleServer() {
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Put(const std::string& file, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[file] = std::move(bytes);
  }
  int Hits(const std::string& file) {
    std::lock_guard lock(mutex_);
    // A file that was never requested gives 0, because the lookup inserts a zero entry.
    return hits_[file];
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> hits_;
};

class AssetLoaderTest : public testing_support::RuntimeTest {
 protected:
  // Gives each test empty streaming and resource folders and a loader that has not been
  // initialised. The build settings are read last, because they come from the resource folder set
  // just before.
  void SetUp() override {
    RuntimeTest::SetUp();
    AssetConfig::Reset();
    Asset::ResetLoader();
    Zelkor::Asset::AssetRequest_Builtin::playAssetPackRequest.reset();
    engine::Application::Facts().streamingAssetsPath = streaming_.path();
    engine::Resources::SetRoot(resources_.path());
    Zelkor::Core::BuildSetting::ReLoad();
  }
  void TearDown() override {
    Asset::ResetLoader();
    AssetConfig::Reset();
    Zelkor::Core::BuildSetting::ReLoad();
    RuntimeTest::TearDown();
  }

  // Init is a coroutine and needs a few frames to set up the loader. Settings such as the request
  // type must be made before this call. The fatal check leaves only this helper, not the calling
  // test.
  void InitAsset() {
    Asset::Instance()->StartCoroutine(Asset::Init());
    Frames(4);
    ASSERT_NE(Asset::_Loader, nullptr);
  }
  // The file name also serves as the bundle name in the index. It can be called after InitAsset as
  // well, as the test that retries a missing bundle does.
  void ShipBundle(const std::string& file, const std::map<std::string, std::string>& texts) {
    ASSERT_TRUE(engine::WriteFileAtomic(streaming_.File(file), BundleBytes(file, texts)));
  }
  // Frames with real time between them, for work that leaves the process.
  template <class Pred>
  void FramesUntil(Pred done, double seconds = 10) {
    // On a timeout this returns without reporting a failure, so callers must check their condition
    // again afterwards.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Loads synchronously and turns a null result into a visible marker, so that a missing asset can
  // be compared like any other text.
  static std::string Text(const std::string& bundle, const std::string& asset) {
    auto text = Asset::LoadAsset<engine::TextAsset>(bundle, asset);
    return text ? text->text() : "<none>";
  }
  // Requests in progress are children of this object; if it does not exist, there are none.
  static int RequestObjects() {
    auto* root = engine::GameObject::Find("[AssetRequest]");
    return root ? root->childCount() : 0;
  }
  // The request type, the address and the MD5 list are all set before the loader is initialised.
  // The list has the form name_md5, separated by commas.
  void UseRemote(const std::string& url, const std::string& abmd5) {
    AssetConfig::requestType = AssetConfig::AssetRequestEnum::Remote;
    AssetConfig::cdnUrl_AppRemote = url;
    ASSERT_TRUE(engine::WriteFileAtomic(resources_.File("abmd5.txt"), abmd5));
    InitAsset();
  }

  testing_support::TempDir streaming_;
  testing_support::TempDir resources_;
};

TEST_F(AssetLoaderTest, BeforeInitQueriesGiveNothingAndLoadsDoNothing) {
  EXPECT_FALSE(Asset::HasAb("font"));
  EXPECT_EQ(Asset::GetAssetBundle("font"), nullptr);
  EXPECT_FALSE(Asset::IsAnyLoading());
  bool called = false;
  // A load before initialisation is dropped, not kept for later: even after some frames its
  // callback has not run.
  Asset::LoadABAsync("font", [&] { called = true; });
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(Asset::LoadAsset<engine::TextAsset>("font", "x"), nullptr);
}

TEST_F(AssetLoaderTest, BuiltinBundleLoadsByLowerCasedNameAndASecondLoadCompletesAtOnce) {
  ShipBundle("ui", {{"hello", "hi there"}});
  InitAsset();
  // The limit on parallel requests depends on the request type: 200 for built-in bundles here, 3
  // for remote ones in the test of the fourth load.
  EXPECT_EQ(AssetMobile::maxReqCount, 200);
  int done = 0;
  Asset::LoadABAsync("UI", [&] { ++done; });
  EXPECT_TRUE(Asset::IsLoading("ui"));
  FramesUntil([&] { return done == 1; });
  ASSERT_EQ(done, 1);
  EXPECT_TRUE(Asset::HasAb("Ui"));
  EXPECT_NE(Asset::GetAssetBundle("ui"), nullptr);
  EXPECT_EQ(Text("ui", "hello"), "hi there");
  EXPECT_NE(engine::GameObject::Find("[ABGroup]/ui"), nullptr);

  Frames(1);
  Asset::LoadABAsync("ui", [&] { ++done; });
  EXPECT_EQ(done, 2) << "already loaded: completes within the call";
  EXPECT_EQ(RequestObjects(), 0);
}

TEST_F(AssetLoaderTest, LoadInFlightChainsItsCallbacksOntoTheFirstRequest) {
  ShipBundle("ui", {{"hello", "x"}});
  InitAsset();
  std::vector<std::string> order;
  Asset::LoadABAsync("ui", [&] { order.push_back("first"); });
  Asset::LoadABAsync("ui", [&] { order.push_back("second"); });
  // Two loads of the same bundle share one request object; the second only adds its callback.
  EXPECT_EQ(RequestObjects(), 1);
  EXPECT_EQ(CountLogs("==ui 正在加载中..."), 1);
  FramesUntil([&] { return order.size() == 2; });
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  // Extra frames give a callback that is wrongly called twice the time to show up.
  Frames(2);
  EXPECT_EQ(order.size(), 2u) << "each callback runs once";
}

TEST_F(AssetLoaderTest, FourthLoadWaitsForAFreePlace) {
  for (const char* name : {"a", "b", "c", "d"}) ShipBundle(name, {{"t", name}});
  // The MD5 list is empty and a host under .invalid never resolves, so these loads can only
  // succeed from the shipped copies.
  UseRemote("https://bundles.invalid", "");
  ASSERT_EQ(AssetMobile::maxReqCount, 3);
  std::vector<std::string> finished;
  // The name is captured by value, because the loop variable is gone by the time the callback
  // runs.
  for (const char* name : {"a", "b", "c", "d"})
    Asset::LoadABAsync(name, [&, name] { finished.push_back(name); });
  // Three requests hold the places and d stays in the waiting list until one of them ends.
  EXPECT_EQ(AssetMobile::abReqQueue.size(), 3u);
  ASSERT_EQ(AssetMobile::assetReqList.size(), 1u);
  EXPECT_EQ(AssetMobile::assetReqList.front()->abName, "d");

  FramesUntil([&] { return !finished.empty(); });
  ASSERT_FALSE(finished.empty());
  // Any of the first three may finish first, so the test only rules out d.
  EXPECT_NE(finished.front(), "d");
  EXPECT_TRUE(AssetMobile::assetReqList.empty()) << "the waiting load took the freed place";
  FramesUntil([&] { return finished.size() == 4; });
  EXPECT_EQ(finished.size(), 4u);
  EXPECT_EQ(finished.back(), "d");
  for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(Text(name, "t"), name);
}

TEST_F(AssetLoaderTest, MissingBundleCompletesAsAFailedLoadAndALaterLoadTriesAgain) {
  InitAsset();
  int done = 0;
  // A failed load still calls the completion callback and leaves the failure callback alone, so
  // callers have to ask HasAb whether the bundle is there.
  Asset::LoadABAsync(
      "nope", [&] { ++done; }, [] { FAIL() << "the loader reports failures through completion"; });
  FramesUntil([&] { return done == 1; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Asset::HasAb("nope"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "==AssetBundle [nope] 未能加载成功!"), 1);
  // The failure is not remembered: once the file exists, a new load of the same name must succeed.
  ShipBundle("nope", {{"t", "now here"}});
  Asset::LoadABAsync("nope", [&] { ++done; });
  FramesUntil([&] { return done == 2; });
  EXPECT_TRUE(Asset::HasAb("nope"));
}

TEST_F(AssetLoaderTest, BuiltinLoadWithoutItsAssetPackFails) {
  ShipBundle("ui", {{"hello", "x"}});
  // With this setting the bundles are expected from an asset pack, and SetUp has cleared the pack
  // request. The load must therefore fail even though the file lies in the streaming folder. The
  // settings have to be read again before InitAsset to take effect.
  ASSERT_TRUE(engine::WriteFileAtomic(resources_.File("BuildSet.txt"), R"({"isAppBundle": true})"));
  Zelkor::Core::BuildSetting::ReLoad();
  InitAsset();
  EXPECT_EQ(CountLogs(engine::LogType::Error, "==Couldn't load google bundle pack"), 1);
  bool done = false;
  Asset::LoadABAsync("ui", [&] { done = true; });
  FramesUntil([&] { return done; }, 2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Asset::HasAb("ui"));
}

TEST_F(AssetLoaderTest, MissingSpriteBecomesTheTransparentMaskOtherTypesGiveNull) {
  ShipBundle("ui", {{"hello", "x"}});
  InitAsset();
  std::vector<std::string> got;
  // A missing sprite gives the mask both when the asset is not in a loaded bundle and when the
  // bundle itself is missing.
  AssetAsync<engine::Sprite>::LoadRes(
      "ui", "no_such_sprite",
      [&](std::shared_ptr<engine::Sprite> s) { got.push_back(s ? s->name : "<null>"); });
  AssetAsync<engine::Sprite>::LoadRes(
      "missing_bundle", "icon",
      [&](std::shared_ptr<engine::Sprite> s) { got.push_back(s ? s->name : "<null>"); });
  AssetAsync<engine::TextAsset>::LoadRes(
      "ui", "no_such_text",
      [&](std::shared_ptr<engine::TextAsset> t) { got.push_back(t ? t->name() : "<null>"); });
  auto* holder = engine::GameObject::Create("icon");
  auto* image = holder->AddComponent<engine::Image>();
  // This form sets the sprite on the image and takes no callback, so the wait below looks at the
  // image itself.
  AssetAsync<engine::Sprite>::LoadRes("ui", "also_missing", image);
  FramesUntil([&] { return got.size() == 3 && image->sprite(); });
  // The order of completion is not fixed. After sorting, <null> comes first, since its first
  // character sorts before Z.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"<null>", "ZelkorMask_a", "ZelkorMask_a"}));
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "ZelkorMask_a");
  EXPECT_EQ(image->sprite()->placeholder.a, 0.f);
  // Three sprites were missing: two reported through callbacks and one set on the image.
  EXPECT_GE(CountLogs("默认使用透明图片代替"), 3);
}

struct HideCase {
  const char* name;
  // Passed to the load and expected back unchanged in the hide callback.
  bool isShowLoad;
  bool bundleShipped;
};

// Combines the existing fixture with a parameter, so that all setup and helpers stay available.
class AssetLoadEndTest : public AssetLoaderTest, public testing::WithParamInterface<HideCase> {
 protected:
  void TearDown() override {
    // The handler is static and refers to local variables of the test that has just ended, so it
    // must go before anything else can raise it.
    Asset::OnHideResLoad = nullptr;
    AssetLoaderTest::TearDown();
  }
};

TEST_P(AssetLoadEndTest, RaisesTheHideWithTheRequestsFlag) {
  if (GetParam().bundleShipped) ShipBundle("ui", {{"hello", "x"}});
  InitAsset();
  std::vector<bool> hides;
  bool done = false;
  Asset::OnHideResLoad = [&](bool shown) { hides.push_back(shown); };
  Asset::LoadABAsync("ui", GetParam().isShowLoad, [&] {
    // The hide comes before the caller hears of the end.
    EXPECT_EQ(hides.size(), 1u);
    done = true;
  });
  FramesUntil([&] { return done; });
  ASSERT_TRUE(done);
  EXPECT_EQ(Asset::HasAb("ui"), GetParam().bundleShipped);
  // Exactly one hide is expected, for failed loads as well as successful ones.
  EXPECT_EQ(hides, std::vector<bool>{GetParam().isShowLoad});
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetLoadEndTest,
                         testing::Values(HideCase{"ShownLoaded", true, true},
                                         HideCase{"QuietLoaded", false, true},
                                         HideCase{"ShownFailed", true, false},
                                         HideCase{"QuietFailed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLoaderTest, TheFacadesTypedAsyncLoadsDeliverTheAsset) {
  ShipBundle("ui", {{"hello", "hi there"}});
  ShipBundle("more", {{"other", "and more"}});
  InitAsset();
  std::vector<bool> hides;
  Asset::OnHideResLoad = [&](bool shown) { hides.push_back(shown); };
  std::string plain, shown;
  // Without a flag the request counts as not shown, so this load must report false and the next
  // one, which passes true, must report true.
  Asset::LoadAssetAsync<engine::TextAsset>(
      "UI", "hello",
      [&](std::shared_ptr<engine::TextAsset> t) { plain = t ? t->text() : "<null>"; });
  Asset::LoadAssetAsync<engine::TextAsset>(
      "more", "other", true,
      [&](std::shared_ptr<engine::TextAsset> t) { shown = t ? t->text() : "<null>"; });
  auto* image = engine::GameObject::Create("icon")->AddComponent<engine::Image>();
  Asset::LoadAssetAsync<engine::Sprite>("ui", "no_such_sprite", image);
  // An empty string means that the callback has not run yet; a null asset would write <null> and
  // end the wait as well.
  FramesUntil([&] { return !plain.empty() && !shown.empty() && image->sprite(); });
  // Cleared here because the handler refers to local variables and this fixture's TearDown does
  // not reset it.
  Asset::OnHideResLoad = nullptr;
  EXPECT_EQ(plain, "hi there");
  EXPECT_EQ(shown, "and more");
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "ZelkorMask_a");
  // One request per bundle (the image's load joined the first), each with
  // the flag it was asked with.
  std::sort(hides.begin(), hides.end());
  EXPECT_EQ(hides, (std::vector<bool>{false, true}));
}

TEST_F(AssetLoaderTest, TypedLoadFindsAssetsInAnyLoadedBundle) {
  ShipBundle("a", {{"only_in_a", "A"}});
  ShipBundle("b", {{"only_in_b", "B"}});
  InitAsset();
  int done = 0;
  Asset::LoadABAsync(std::vector<std::string>{"a", "b"}, [&] { ++done; });
  FramesUntil([&] { return done == 1; });
  // The bundle name is no restriction: asking a for an asset that only b holds finds it in b, and
  // even a bundle that is not loaded may be named.
  EXPECT_EQ(Text("a", "only_in_b"), "B");
  EXPECT_EQ(Text("not_loaded", "only_in_a"), "A");
  EXPECT_EQ(Text("a", "nowhere"), "<none>");
  EXPECT_EQ(Text("a", ""), "<none>");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "==加载的资源名称为[空]"), 1);
  // Unload ignores case like the loads do, and b's asset can no longer be found through a
  // afterwards.
  Asset::Unload("B", true);
  EXPECT_FALSE(Asset::HasAb("b"));
  EXPECT_EQ(Text("a", "only_in_b"), "<none>");
}

TEST_F(AssetLoaderTest, MultipleLoadCompletesOnceAndAtOnceForAnEmptyList) {
  ShipBundle("a", {{"t", "a"}});
  ShipBundle("b", {{"t", "b"}});
  InitAsset();
  int empty = 0, blanks = 0, both = 0;
  Asset::LoadABAsync(std::vector<std::string>{}, [&] { ++empty; });
  // Blank names are skipped, so a list made up of them completes within the call, just like an
  // empty one.
  Asset::LoadABAsync(std::vector<std::string>{"", ""}, [&] { ++blanks; });
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(blanks, 1);
  // One callback stands for the whole list, although a appears twice and one name is blank.
  Asset::LoadABAsync(std::vector<std::string>{"a", "", "b", "a"}, [&] { ++both; });
  FramesUntil([&] { return both > 0; });
  Frames(3);
  EXPECT_EQ(both, 1);
  EXPECT_TRUE(Asset::HasAb("a") && Asset::HasAb("b"));
}

// The flag is passed by pointer because the routine outlives the call that creates it; the
// variable must still exist when the routine resumes after the load.
engine::Routine WaitForBundleA(bool* after) {
  co_await Asset::LoadAb("A");
  *after = true;
}

TEST_F(AssetLoaderTest, WaitingRoutineEndsWhenTheBundlesHaveLoaded) {
  ShipBundle("a", {{"t", "a"}});
  InitAsset();
  bool after = false;
  auto host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
  host->StartCoroutine(WaitForBundleA(&after));
  FramesUntil([&] { return after; });
  EXPECT_TRUE(after);
  EXPECT_TRUE(Asset::HasAb("a"));
}

TEST_F(AssetLoaderTest, ConfigReadsNameMd5ItemsAndSkipsMalformedOnes) {
  // Two MD5 values of 32 hex digits, one in lower case and one in upper case; both must come back
  // with their case unchanged.
  const std::string md5a = "0123456789abcdef0123456789abcdef";
  const std::string md5b = "FEDCBA9876543210FEDCBA9876543210";
  ASSERT_TRUE(
      engine::WriteFileAtomic(resources_.File("abmd5.txt"),
                              "ui_main_" + md5a + ",font_" + md5b + ",,nounderscore,bad_123,\n"));
  AssetConfig::Parse();
  EXPECT_TRUE(AssetConfig::ABNameMap->empty()) << "built-in requests read no map";
  AssetConfig::requestType = AssetConfig::AssetRequestEnum::Remote;
  AssetConfig::Parse();
  ASSERT_EQ(AssetConfig::ABNameMap->size(), 2u);
  // The name may contain underscores itself: ui_main_ followed by the MD5 must give ui_main, so
  // the MD5 is what follows the last one.
  const auto* ui = AssetConfig::GetAbConfig("ui_main");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Md5, md5a);
  EXPECT_EQ(ui->RealName, "ui_main_" + md5a);
  EXPECT_EQ(AssetConfig::GetAbConfig("font")->Md5, md5b);
  // A name that is not listed still gets an entry, with its own name as the real name and an empty
  // MD5. Null comes back only when there is no map at all, as the last check shows.
  const auto* plain = AssetConfig::GetAbConfig("other");
  EXPECT_EQ(plain->RealName, "other");
  EXPECT_TRUE(plain->Md5.empty());
  AssetConfig::ABNameMap.reset();
  EXPECT_EQ(AssetConfig::GetAbConfig("ui_main"), nullptr);
}

// A bundle server stand-in that is a folder: its address is a file URL.
class FolderBundleHost {
 public:
  std::string url() const { return "file://" + folder_.path(); }
  void Put(const std::string& file, const std::string& bytes) {
    fs::create_directories(folder_.path() + "/StreamingAssets");
    ASSERT_TRUE(engine::WriteFileAtomic(folder_.path() + "/StreamingAssets/" + file, bytes));
  }
  int Hits(const std::string&) { return -1; }  // not counted

 private:
  testing_support::TempDir folder_;
};

class AssetDownloadTest : public AssetLoaderTest {
 protected:
  // Counts downloads by the loader's log line, which works for a folder host that cannot count its
  // own hits.
  int Fetches() const { return CountLogs("AssetRequest_AppRemote->开始加载远端AB:"); }

  // Host only needs url() and Put(), so the same steps run against a folder and against the HTTP
  // server.
  template <class Host>
  void RightMd5IsStoredAndLoaded(Host& host) {
    AssetConfig::ShowLog = true;
    const std::string bytes = BundleBytes("maps", {{"m", "remote map"}});
    // The MD5 is part of the file name on the server and of the list entry, while the cache file
    // is stored under the plain name maps.
    const std::string md5 = BundleDownload::Md5Hex(bytes);
    host.Put("maps_" + md5, bytes);
    // A packaged copy is there, but its MD5 was never stored: download.
    ShipBundle("maps", {{"m", "packaged map"}});
    UseRemote(host.url(), "maps_" + md5);

    bool done = false;
    Asset::LoadABAsync("maps", [&] { done = true; });
    FramesUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_EQ(Text("maps", "m"), "remote map");
    EXPECT_EQ(Fetches(), 1);
    // The download leaves two traces that belong together: the file in the cache folder and its
    // MD5 in the preferences. The second load depends on both.
    EXPECT_EQ(engine::ReadFile(data_dir() + "/abRes/maps"), bytes);
    EXPECT_EQ(engine::PlayerPrefs::GetString("md5_maps"), md5);

    // The cached copy matches from now on: nothing is fetched.
    Asset::Unload("maps", true);
    // Must be reset, or the wait below would end at once on the result of the first load.
    done = false;
    Asset::LoadABAsync("maps", [&] { done = true; });
    FramesUntil([&] { return done; });
    EXPECT_EQ(Text("maps", "m"), "remote map");
    EXPECT_EQ(Fetches(), 1);
    EXPECT_EQ(CountLogs("AssetRequest_AppRemote->开始加载缓存AB:"), 1);

    // Deleting with true removes the cached file and its stored MD5 and also unloads the bundle.
    Asset::DeleteCacheAB("maps", true);
    EXPECT_FALSE(fs::exists(data_dir() + "/abRes/maps"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("md5_maps"));
    EXPECT_FALSE(Asset::HasAb("maps"));
  }

  template <class Host>
  void WrongMd5IsNeitherStoredNorLoaded(Host& host) {
    AssetConfig::ShowLog = true;
    // Three different archives are in play: the good one is already cached, the tampered one is
    // served, and the listed MD5 belongs to a third that no one serves.
    const std::string good = BundleBytes("maps", {{"m", "old but good"}});
    const std::string tampered = BundleBytes("maps", {{"m", "tampered"}});
    const std::string md5 =
        BundleDownload::Md5Hex(BundleBytes("maps", {{"m", "the real new one"}}));
    host.Put("maps_" + md5, tampered);
    fs::create_directories(data_dir() + "/abRes");
    ASSERT_TRUE(engine::WriteFileAtomic(data_dir() + "/abRes/maps", good));
    // A stored MD5 that differs from the listed one makes the loader try a download instead of
    // using the cache.
    engine::PlayerPrefs::SetString("md5_maps", "an older md5");
    UseRemote(host.url(), "maps_" + md5);

    bool done = false;
    Asset::LoadABAsync("maps", [&] { done = true; });
    FramesUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_EQ(Fetches(), 1);
    // The older cached copy is not used as a fallback: the load fails, while the file and its
    // stored MD5 stay as they were.
    EXPECT_FALSE(Asset::HasAb("maps"));
    EXPECT_EQ(engine::ReadFile(data_dir() + "/abRes/maps"), good);
    EXPECT_EQ(engine::PlayerPrefs::GetString("md5_maps"), "an older md5");
    EXPECT_GE(CountLogs(engine::LogType::Error, "does not match its MD5"), 1);
  }
};

TEST_F(AssetDownloadTest, RightMd5IsStoredAndLoaded) {
  FolderBundleHost host;
  RightMd5IsStoredAndLoaded(host);
}

TEST_F(AssetDownloadTest, WrongMd5IsNeitherStoredNorLoaded) {
  FolderBundleHost host;
  WrongMd5IsNeitherStoredNorLoaded(host);
}

// Over HTTP from the loopback stand-in.
TEST_F(AssetDownloadTest, RightMd5IsStoredAndLoadedOverHttp) {
  BundleServer server;
  RightMd5IsStoredAndLoaded(server);
  // The archive is built again to find its file name. One hit over two loads confirms from the
  // server's side that the second load came from the cache.
  EXPECT_EQ(
      server.Hits("maps_" + BundleDownload::Md5Hex(BundleBytes("maps", {{"m", "remote map"}}))), 1);
}

TEST_F(AssetDownloadTest, WrongMd5IsNeitherStoredNorLoadedOverHttp) {
  BundleServer server;
  WrongMd5IsNeitherStoredNorLoaded(server);
}

TEST_F(AssetDownloadTest, BundleMissingOnTheServerCompletesAsAFailedLoad) {
  BundleServer server;
  // Well formed, but nothing is put on the server under it, so the request gets a 404.
  const std::string md5 = "0123456789abcdef0123456789abcdef";
  UseRemote(server.url(), "maps_" + md5);
  int done = 0;
  Asset::LoadABAsync("maps", [&] { ++done; });
  FramesUntil([&] { return done > 0; });
  Frames(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Asset::HasAb("maps"));
  EXPECT_FALSE(Asset::IsLoading("maps"));
  // The client's own one re-run after a first error, then no more.
  EXPECT_EQ(server.Hits("maps_" + md5), 2);
  EXPECT_FALSE(fs::exists(data_dir() + "/abRes/maps"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("md5_maps"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "==AssetBundle [maps] 未能加载成功!"), 1);
}

TEST_F(AssetLoaderTest, PlainHttpToARemoteHostIsRefused) {
  // The counter covers the whole process, so the test compares it with its starting value to show
  // that no request went out.
  const int sent = Zelkor::Core::HttpClient::SentCount();
  UseRemote("http://bundles.example.com", "maps_0123456789abcdef0123456789abcdef");
  bool done = false;
  Asset::LoadABAsync("maps", [&] { done = true; });
  FramesUntil([&] { return done; }, 2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Asset::HasAb("maps"));
  EXPECT_EQ(Zelkor::Core::HttpClient::SentCount(), sent);
}

struct AddressCase {
  std::string url;
  bool allowed;
};

TEST(BundleAddress, OnlyHttpsOrLoopbackOrLocalFiles) {
  // The scheme is compared without regard to case, and the host must match as a whole:
  // 127.0.0.1.evil.com only begins like a loopback address. Loopback does not excuse another
  // scheme such as ftp, and https still needs a host.
  const std::vector<AddressCase> cases = {
      {"https://cdn.example.com/a", true},
      {"HTTPS://cdn.example.com/a", true},
      {"http://127.0.0.1:8080/a", true},
      {"http://localhost/a", true},
      {"http://[::1]:9/a", true},
      {"file:///data/a", true},
      {"http://cdn.example.com/a", false},
      {"http://127.0.0.1.evil.com/a", false},
      {"http://localhost.evil.com/a", false},
      {"ftp://127.0.0.1/a", false},
      {"https:///nohost", false},
      {"http://user@evil.com/a", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BundleDownload::IsAllowedAddress(c.url), c.allowed) << c.url;
}

TEST(BundleCachePath, NamesThatLeaveTheCacheAreRefused) {
  EXPECT_TRUE(Zelkor::Asset::AssetUtility::CachePath("maps").has_value());
  EXPECT_TRUE(Zelkor::Asset::AssetUtility::CachePath("ui/main").has_value());
  // The path a/../../x starts inside the cache, but its second step up leaves it. An empty name, a
  // single dot, an empty part as in a//b and backslashes are refused too, while a plain subfolder
  // such as ui/main is accepted.
  for (const char* bad : {"../x", "a/../../x", "/abs", "..", ".", "", "a//b", "a\\..\\x"})
    EXPECT_FALSE(Zelkor::Asset::AssetUtility::CachePath(bad).has_value()) << bad;
}

}  // namespace
