#pragma once
// What the benchmarks that boot the game share: the loopback stand-ins for
// the time sources, the options of a headless run against them, and a fresh
// install in a folder of its own on the manual clock. The including
// benchmark defines ZK_SOURCE_DIR and ZK_BINARY_DIR.
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_options.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "game/shell/game_globals_reset.h"
#include "game/shell/window_manager.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace boot_support {

struct TimeStandins {
  standin::HttpStandin http;
  standin::NtpStandin ntp;

  // Both listening, the web one answering for the time sources.
  bool Start() {
    http.AddTimeRoutes();
    return http.Start() && ntp.Start();
  }
};

inline std::string ContentFolder() {
  return std::string(ZK_SOURCE_DIR) + "/content";
}

// A headless run on the source tree's content and the built bundles, every
// host the stand-ins, its data in `dataFolder`.
inline app::GameOptions HeadlessOptions(const TimeStandins& standins,
                                        const std::string& dataFolder) {
  app::GameOptions options;
  options.data_folder = dataFolder;
  options.content_folder = ContentFolder();
  options.bundles_folder = std::string(ZK_BINARY_DIR) + "/bundles";
  options.hosts.web = options.hosts.time = standins.http.Url("");
  options.hosts.ntp = "127.0.0.1:" + std::to_string(standins.ntp.port());
  options.headless = true;
  return options;
}

// A new manual clock and the game's globals as at start.
inline void ResetGame() {
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  ResetGameGlobalsForTests();
}

// A first start on this device: `root` emptied as the data folder, a 1280 x
// 720 screen, the preferences read again and the game reset.
inline void FreshInstall(const std::string& root) {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  engine::Application::ResetFacts();
  engine::Application::Facts().persistentDataPath = root;
  engine::Application::Facts().streamingAssetsPath = ContentFolder();
  engine::Application::Facts().screenWidth = 1280;
  engine::Application::Facts().screenHeight = 720;
  engine::PlayerPrefs::Reload();
  ResetGame();
}

inline bool TitleShown() {
  WindowManager* wm = WindowManager::Instance();
  WindowBase* title = wm ? wm->FindWindow(WindowName::Window_Start) : nullptr;
  return title && title->IsOpen;
}

}  // namespace boot_support
