/*
 * Runs the bundle manager by itself on a folder of small test bundles. A bundle is opened either
 * at once with LoadAssetBundle or in the background with LoadAssetBundleAsync, and a background
 * request is finished only by running frames and calling Update(). Init() has to succeed before
 * either. The manager and its settings are shared by the whole process, so both are put back
 * around every test.
 */
#include "game/shell/asset_bundle_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

// The manager over the shell tests' bundles, without the game around it.
class AssetBundleManagerTest : public testing_support::RuntimeTest {
 protected:
  // The settings are filled in after the reset and before Instance() is fetched, so the manager
  // starts from this test's folder.
  void SetUp() override {
    RuntimeTest::SetUp();
    AssetBundleManager::ResetForTests();
    AssetBundleManager::Settings() = {SHELL_TEST_BUNDLES, "Android"};
    abm = &AssetBundleManager::Instance();
  }
  // The manager is dropped while the runtime is still up, and the runtime goes last.
  void TearDown() override {
    AssetBundleManager::ResetForTests();
    AssetBundleManager::Settings() = {};
    RuntimeTest::TearDown();
  }
  // True only for a bundle that is fully open; one still pending does not count. The name is
  // passed on exactly as written, which the test on lower case needs.
  bool Open(const std::string& name) {
    std::shared_ptr<LoadedAssetBundle> loaded;
    return abm->GetLoadedAssetBundle(name, loaded);
  }
  AssetBundleManager* abm = nullptr;
};

TEST_F(AssetBundleManagerTest, BaseBundlesPassFromPendingToOpenThroughThePump) {
  ASSERT_TRUE(abm->Init());
  EXPECT_EQ(abm->loadingAssetPath(), std::string(SHELL_TEST_BUNDLES) + "/AssetBundles/Android/");
  EXPECT_FALSE(abm->IsLoadAseetBundle());
  auto first = abm->LoadAssetBundleAsync(AssetBundleNames::prefabs);
  ASSERT_NE(first, nullptr);
  // Asking again while the bundle is pending gives the same request, not a second one. Once it is
  // open, the answer is null, as the end of this test shows.
  EXPECT_EQ(abm->LoadAssetBundleAsync(AssetBundleNames::prefabs), first);
  EXPECT_TRUE(abm->IsLoadAseetBundle());
  // Both calls are needed: the frames let the background work advance, and Update() moves a
  // finished request over to the open bundles. The 120 rounds keep a request that never ends from
  // hanging the test.
  for (int i = 0; i < 120 && abm->IsLoadAseetBundle(); ++i) {
    Frames(1);
    abm->Update();
  }
  EXPECT_FALSE(abm->IsLoadAseetBundle());
  EXPECT_TRUE(Open("prefabs"));
  EXPECT_EQ(abm->LoadAssetBundleAsync(AssetBundleNames::prefabs), nullptr);
}

TEST_F(AssetBundleManagerTest, BundleNamesAreLowerCasedForAssetsButNotForTheLookup) {
  ASSERT_TRUE(abm->Init());
  abm->LoadAssetBundle("Mission3Prefabs");
  EXPECT_TRUE(Open("mission3prefabs"));
  EXPECT_FALSE(Open("Mission3Prefabs"));
  // The loaders turn the name into lower case themselves, so the capitals work here although the
  // lookup above fails with them.
  EXPECT_NE(abm->LoadAsset<engine::TextAsset>("Mission3Prefabs", "Mission3"), nullptr);
  // The dependency came along; a case's own name names its picture bundle.
  EXPECT_TRUE(Open("mission3"));
  EXPECT_NE(abm->LoadAsset<engine::Sprite>(MissionName::Mission3, "C3001"), nullptr);
}

TEST_F(AssetBundleManagerTest, APendingDependencyIsNotOpenedTwice) {
  ASSERT_TRUE(abm->Init());
  auto pending = abm->LoadAssetBundleAsync(AssetBundleNames::commtex);
  ASSERT_NE(pending, nullptr);
  // mission1prefabs depends on commtex, still being opened.
  abm->LoadAssetBundle("mission1prefabs");
  // The bundle opens although commtex is still on its way. Update() is never called here, so
  // commtex stays pending.
  EXPECT_TRUE(Open("mission1prefabs"));
  EXPECT_FALSE(Open("commtex"));
  EXPECT_TRUE(abm->IsPending("commtex"));
}

TEST_F(AssetBundleManagerTest, AssetsOfABundleThatIsNotOpenAreNone) {
  ASSERT_TRUE(abm->Init());
  EXPECT_EQ(abm->LoadAsset<engine::TextAsset>("prefabs", "Window_Start"), nullptr);
  EXPECT_EQ(CountLogs("There is no asset with name \"Window_Start\" in loadedAssetBundle prefabs"),
            1);
  // The two ways of asking differ: LoadAsset logs that the asset is missing, while LoadAssetAsync
  // returns null without a word. The count of logs from before the call shows it.
  size_t before = logs().size();
  EXPECT_EQ(abm->LoadAssetAsync("prefabs", "Window_Start", engine::AssetType::TextAsset, nullptr),
            nullptr);
  EXPECT_EQ(logs().size(), before);  // silently
}

TEST_F(AssetBundleManagerTest, ABackgroundAssetLoadCallsBackOnceHoweverOftenPolled) {
  ASSERT_TRUE(abm->Init());
  abm->LoadAssetBundle("prefabs");
  int calls = 0;
  auto op = abm->LoadAssetAsync("prefabs", "Window_Start", engine::AssetType::TextAsset,
                                [&](const engine::AssetRef& asset) {
                                  ++calls;
                                  EXPECT_TRUE(asset);
                                });
  ASSERT_NE(op, nullptr);
  for (int i = 0; i < 120 && !op->IsDown(); ++i) Frames(1);
  EXPECT_TRUE(op->IsDown());
  // Asked a second time on purpose, and MoveNext() after it: polling a finished operation must not
  // run the callback again.
  EXPECT_TRUE(op->IsDown());
  EXPECT_FALSE(op->MoveNext());
  EXPECT_EQ(calls, 1);
  EXPECT_NE(op->GetAsset<engine::TextAsset>(), nullptr);
}

TEST_F(AssetBundleManagerTest, AMissingBundleFileIsLoggedAndNotEnteredAsOpen) {
  ASSERT_TRUE(abm->Init());
  abm->LoadAssetBundle("mission11prefabs");  // no such case
  EXPECT_FALSE(Open("mission11prefabs"));
  EXPECT_GE(CountLogs(engine::LogType::Error, "mission11prefabs"), 1);
  // A background open of a missing file ends its request without an entry.
  testing_support::TempDir empty;
  std::filesystem::create_directories(empty.path() + "/AssetBundles/Android");
  // Only the file named after the folder is copied. Init() succeeds with it, while the sounds
  // bundle has no file to open.
  std::filesystem::copy_file(std::string(SHELL_TEST_BUNDLES) + "/AssetBundles/Android/Android",
                             empty.path() + "/AssetBundles/Android/Android");
  // The reset makes way for a manager on the other folder, so `abm` has to be fetched again
  // afterwards.
  AssetBundleManager::ResetForTests();
  AssetBundleManager::Settings() = {empty.path(), "Android"};
  abm = &AssetBundleManager::Instance();
  ASSERT_TRUE(abm->Init());
  abm->LoadAssetBundleAsync(AssetBundleNames::sounds);
  for (int i = 0; i < 120 && abm->IsLoadAseetBundle(); ++i) {
    Frames(1);
    abm->Update();
  }
  // A request that failed must leave the pending list too, or waiting for loading to finish would
  // never end.
  EXPECT_FALSE(abm->IsLoadAseetBundle());
  EXPECT_FALSE(Open("sounds"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "bundle 'sounds' could not be opened"), 1);
}

TEST_F(AssetBundleManagerTest, ThePlatformFolderIsASettingAndADesktopHasNone) {
  EXPECT_EQ(AssetBundleManager::GetPlatformName(), std::nullopt);  // Linux
  // The manager already exists at this point, yet Init() fails, so the folder is looked up when
  // Init() runs and not when the manager is made.
  AssetBundleManager::Settings().platformFolder.reset();
  EXPECT_FALSE(abm->Init());
  EXPECT_EQ(CountLogs(engine::LogType::Error, "no bundle folder for this platform"), 1);
}

}  // namespace
