/*
 * Boots the game to its title screen and gives screen tests their ways to read and act on it.
 * SetUp steps frames until the bundles and the canvas are ready, and the helpers run after that.
 * TextAt and ShownAt turn a missing object into an empty text or false, while Press fails the
 * test.
 */
#include "screen_fixture.h"

#include "core/get_server_time.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"

namespace shell_testing {

void ScreenTest::SetUp() {
  ShellTest::SetUp();
  Boot();
  ASSERT_TRUE(StepUntil([] {
    return GameManager::Instance() && GameManager::Instance()->LoadAssetBundlOk &&
           UIRoot::Instance() && UIRoot::Instance()->isInitDone();
  }));
  Frames(2);
  GameDataManager::set_IsOpenSound(true);
}

void ScreenTest::SetNow(int64_t now) {
  // With 5 seconds run since start, SetNow(1000) stores 995, so the clock reads 1000 now and goes
  // on from there.
  GameDataManager::ServerTime = now - Z_SDK::GetServerTime::SecondsSinceStart();
}

int64_t ScreenTest::Now() const {
  return Zelkor::SDK::Tools::Timestamp();
}

std::string ScreenTest::TextAt(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  // The search takes in inactive children too, so a hidden text is still read.
  auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
  return t ? t->text() : std::string();
}

bool ScreenTest::ShownAt(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  return o && o->activeInHierarchy();
}

void ScreenTest::Press(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = root ? root->FindChild(path) : nullptr;
  ASSERT_NE(o, nullptr) << path;
  auto* b = o->GetComponent<engine::Button>();
  ASSERT_NE(b, nullptr) << path;
  b->onClick.Invoke();
}

void ScreenTest::EnterCase1() {
  GameDataManager::InitMissinData(0);
  MissionManager::nowMissionName = MissionName::Mission1;
  AssetBundleManager::Instance().LoadAssetBundle("mission1prefabs");
}

}  // namespace shell_testing
