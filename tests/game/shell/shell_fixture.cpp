#include "shell_fixture.h"

#include "app/game_options.h"
#include "core/events/event_center.h"
#include "core/events/notification_center.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "engine/runtime.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_boot.h"
#include "game/shell/mission_manager.h"
#include "game/state/file_manager.h"
#include "game/state/language_manager.h"
#include "game/state/tip_manager.h"
#include "platform/rewarded_video.h"
#include "sdk/ad_manager.h"
#include "services/authentication_flow.h"

namespace shell_testing {

namespace {
void ResetSingletons() {
  FileManager::ResetForTests();
  GameDataManager::ResetForTests();
  LanguageManager::ResetForTests();
  TipManager::ResetForTests();
  AssetBundleManager::ResetForTests();
  Authentication_Flow::ResetForTests();
  NotificationCenter::ResetForTesting();
  Z_SDK::EventCenter::Clear();
  MissionManager::nowMissionName = MissionName::Mission1;
  AdManager::ResetForTests();
  platform::RewardedVideo::Get().Reset();
}
}  // namespace

void ShellTest::SetUp() {
  RuntimeTest::SetUp();
  ResetSingletons();
  app::GameOptions options;
  options.data_folder = data_dir();
  options.content_folder = std::string(ZK_SOURCE_DIR) + "/content";
  options.bundles_folder = std::string(ZK_BINARY_DIR) + "/bundles";
  std::string error;
  ASSERT_TRUE(BootGame(options, error)) << error;
  for (int i = 0; i < 600 && !(GameManager::Instance() && GameManager::Instance()->LoadAssetBundlOk); ++i)
    Frames(1);
  ASSERT_TRUE(GameManager::Instance() && GameManager::Instance()->LoadAssetBundlOk);
  Frames(2);  // the canvas root's set-up
  GameDataManager::set_IsOpenSound(true);
}

void ShellTest::TearDown() {
  RuntimeTest::TearDown();
  ResetSingletons();
}

void ShellTest::SetNow(int64_t now) {
  GameDataManager::ServerTime = now - (Zelkor::SDK::Tools::Timestamp() - GameDataManager::ServerTime);
}

int64_t ShellTest::Now() const { return Zelkor::SDK::Tools::Timestamp(); }

std::string ShellTest::TextAt(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
  return t ? t->text() : std::string();
}

bool ShellTest::ShownAt(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  return o && o->activeInHierarchy();
}

void ShellTest::Press(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  ASSERT_NE(o, nullptr) << path;
  auto* b = o->GetComponent<engine::Button>();
  ASSERT_NE(b, nullptr) << path;
  b->onClick.Invoke();
}

void ShellTest::EnterCase1() {
  GameDataManager::InitMissinData(0);
  MissionManager::nowMissionName = MissionName::Mission1;
}

}  // namespace shell_testing
