/*
 * Turns parsed options into a running game. RunProgram fills the shared application facts first,
 * since the folders it later hands to the game are read back from them. It then settles on window
 * or headless, a clock, and the game or the demo, and gives control to the matching runner.
 */
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/demo_scene.h"
#include "app/dev_gui_pass.h"
#include "app/font_library.h"
#include "app/game_entry.h"
#include "app/headless_runner.h"
#include "app/language_names.h"
#include "app/url_handler.h"
#include "app/window_runner.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/runtime.h"

namespace app {

bool ApplyOptionsToFacts(const GameOptions& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(options.data_folder, ec);
  // An existing folder is no error. The second test catches a path that is something else while
  // `ec` is clear, hence the fallback text.
  if (ec || !fs::is_directory(options.data_folder)) {
    error = "cannot use the data folder " + options.data_folder + ": " +
            (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  auto& facts = engine::Application::Facts();
  facts.persistentDataPath = fs::absolute(options.data_folder).lexically_normal().string();
  facts.streamingAssetsPath = fs::absolute(options.content_folder).lexically_normal().string();
  fs::path cache = fs::path(facts.persistentDataPath) / "cache";
  fs::create_directories(cache, ec);
  facts.temporaryCachePath = cache.string();
  if (auto language = LanguageFromName(options.language)) facts.systemLanguage = *language;
  facts.screenWidth = options.screen_width;
  facts.screenHeight = options.screen_height;
  // A square screen, say 800x800, counts as landscape.
  facts.orientation = options.screen_width >= options.screen_height
                          ? engine::ScreenOrientation::LandscapeLeft
                          : engine::ScreenOrientation::Portrait;
  facts.targetFrameRate = 60;
  engine::Resources::SetRoot((fs::path(facts.streamingAssetsPath) / "resources").string());
  engine::PlayerPrefs::Reload();
  return true;
}

int RunProgram(const ProgramOptions& options) {
  std::string error;
  if (!ApplyOptionsToFacts(options.game, error)) {
    std::fprintf(stderr, "detective: %s\n", error.c_str());
    return 1;
  }
  std::srand(static_cast<unsigned>(options.game.seed));
  FontLibrary::Shared().SetFile(options.font);

  std::unique_ptr<WindowRunner> window;
  if (!options.game.headless) {
    // Failing to open a window is not fatal. From here on the null pointer, not the headless
    // option, says which front-end is in use.
    window = WindowRunner::Open(options, error);
    if (!window)
      std::fprintf(stderr, "detective: no window (%s); running headless\n", error.c_str());
  }

  engine::Application::SetUrlHandler(MakeUrlHandler(window != nullptr));

  // Scripted and frame-counted runs step a manual clock exactly; the others
  // follow the wall clock.
  bool exact = !window && (!options.script.empty() || options.frames);
  if (exact)
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  else
    engine::Runtime::Reset(std::make_unique<engine::SystemClock>());
  InstallDevGui(options.font);

  // The game sees absolute folders, as the facts hold them.
  GameOptions game = options.game;
  // The game is told the outcome, not the request: this is true as well when the window could not
  // be opened.
  game.headless = !window;
  game.data_folder = engine::Application::persistentDataPath();
  game.content_folder = engine::Application::streamingAssetsPath();
  game.bundles_folder = std::filesystem::absolute(game.bundles_folder).lexically_normal().string();
  if (HasGameEntry() && !options.demo) {
    if (!RunGameEntry(game)) {
      std::fprintf(stderr, "detective: the game could not start\n");
      return 1;
    }
  } else if (!LoadDemoScene(game, error)) {
    std::fprintf(stderr, "detective: %s\n", error.c_str());
    return 1;
  }

  int code = window ? window->Run(options) : RunHeadless(options);
  // Reached whatever code the runner returns, but not after a failed start, which returns above.
  engine::PlayerPrefs::Save();
  return code;
}

}  // namespace app
