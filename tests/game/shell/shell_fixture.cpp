/*
 * Boots the game inside a test, drives it frame by frame and looks up what is on screen. SetUp
 * clears the global state and fills in the application facts; a test then calls Boot or
 * BootToTitle, and after that advances time with StepUntil or Seconds. The globals outlive a
 * single test, so they are reset on both sides of it.
 */
#include "shell_fixture.h"

#include <deque>

#include "app/game_options.h"
#include "core/events/event_center.h"
#include "core/events/notification_center.h"
#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/time_sources.h"
#include "engine/application.h"
#include "engine/image.h"
#include "engine/runtime.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_boot.h"
#include "game/shell/game_globals_reset.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_start.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/tip_manager.h"
#include "platform/ad_sdk.h"
#include "platform/java_layer.h"
#include "sdk/ad_manager.h"
#include "services/authentication_flow.h"

namespace shell_testing {

void ShellTest::SetUp() {
  RuntimeTest::SetUp();
  ResetGameGlobalsForTests();
  auto& facts = engine::Application::Facts();
  facts.streamingAssetsPath = std::string(ZK_SOURCE_DIR) + "/content";
  facts.screenWidth = 1280;
  facts.screenHeight = 720;
}

void ShellTest::TearDown() {
  // The scene goes first, so that no component outlives the globals it uses.
  RuntimeTest::TearDown();
  ResetGameGlobalsForTests();
}

void ShellTest::Boot(int64_t serverTime, bool timeKnown) {
  // No source is ever asked: the clock holds the test's time.
  auto& sources = Z_SDK::TimeSources();
  sources.httpCn.clear();
  sources.httpEn.clear();
  sources.ntpCn.clear();
  sources.ntpEn.clear();
  Z_SDK::GetServerTime::set_NTPServerTime(serverTime);
  Z_SDK::GetServerTime::set_IsGetServerTime(timeKnown);

  app::GameOptions options;
  options.data_folder = data_dir();
  options.content_folder = std::string(ZK_SOURCE_DIR) + "/content";
  // bundlesFolder and webHost are read here, so a test that changes them must do so before Boot.
  options.bundles_folder = bundlesFolder;
  options.headless = true;
  options.hosts.web = webHost;
  std::string error;
  ASSERT_TRUE(BootGame(options, error)) << error;
}

void ShellTest::BootToTitle() {
  Boot();
  ASSERT_TRUE(StepUntil([this] { return Shown("StartBtn"); }));
  // The arrival animation: cover, car, banner, buttons.
  Seconds(3);
}

bool ShellTest::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  // The limit is a number of frames: 20 seconds allow 1200. The condition is tested before each
  // frame, so one that already holds costs no time.
  for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
    if (done()) return true;
    Frames(1);
  }
  // Sees the effect of the last frame, which the loop has not tested.
  return done();
}

void ShellTest::Seconds(double seconds) {
  const double frame = 1.0 / 60.0;
  // Repeated subtraction leaves a rounding residue; the tolerance keeps it from becoming an extra,
  // nearly empty frame. For 0.04 s the steps are 1/60, 1/60 and about 0.0067.
  while (seconds > 1e-9) {
    double dt = seconds < frame ? seconds : frame;
    Frames(1, dt);
    seconds -= dt;
  }
}

// Returns the first active match, or else the first inactive one, so a non-null result does not
// prove that the object is visible; Shown checks that separately. Null means no match.
engine::GameObject* ShellTest::Find(const std::string& name) const {
  std::deque<engine::GameObject*> queue;
  for (auto& r : engine::Runtime::Get().roots())
    if (r->IsAlive()) queue.push_back(r.get());
  engine::GameObject* inactive = nullptr;
  while (!queue.empty()) {
    engine::GameObject* o = queue.front();
    queue.pop_front();
    if (o->name() == name && !o->IsBeingDestroyed()) {
      if (o->activeInHierarchy()) return o;
      if (!inactive) inactive = o;
    }
    for (auto& c : o->children()) queue.push_back(c.get());
  }
  return inactive;
}

UIRoot& ShellTest::root() const {
  return *UIRoot::Instance();
}
GameManager& ShellTest::manager() const {
  return *GameManager::Instance();
}

float ShellTest::ImageAlpha(const std::string& name) const {
  engine::GameObject* o = Find(name);
  auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
  // -1 lies outside the alpha range, so a missing object or image is not mistaken for a fully
  // transparent one.
  return image ? image->color().a : -1;
}

}  // namespace shell_testing
