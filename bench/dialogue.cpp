// One frame of the game while the dialogue window types a line: the game
// booted to its title screen (with the loopback stand-in answering for the
// time sources), every window closed, case 1's save loaded and its opening
// paragraph typing. The line is started again whenever it has been written
// out, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_options.h"
#include "bench/boot_support.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/window_chat.h"
#include "game/shell/game_boot.h"
#include "game/shell/game_globals_reset.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

using boot_support::TitleShown;

void BM_DialogueTypingFrame(benchmark::State& state) {
  boot_support::TimeStandins standins;
  if (!standins.Start()) {
    state.SkipWithError("the stand-in cannot listen");
    return;
  }
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  const std::string root = std::filesystem::temp_directory_path() / "bench_dialogue";
  boot_support::FreshInstall(root);
  const app::GameOptions options = boot_support::HeadlessOptions(standins, root);
  std::string error;
  if (!BootGame(options, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto& rt = engine::Runtime::Get();
  for (int n = 0; !TitleShown() && n < 60 * 30; ++n) rt.Step(1.0 / 60);
  if (!TitleShown()) {
    state.SkipWithError("the title screen was not shown");
    return;
  }
  rt.StepFrames(180, 1.0 / 60);  // the title's arrival
  WindowManager::Instance()->CloseAllWindow();
  GameDataManager::InitMissinData(0);
  MissionManager::nowMissionName = MissionName::Mission1;

  Window_Chat* chat = GameFactory::StartChat("S6003", nullptr, false);
  if (!chat) {
    state.SkipWithError("case 1's opening paragraph does not play");
    return;
  }
  long restarts = 0;
  for (auto _ : state) {
    if (!chat->m_IsTypeWord) {
      state.PauseTiming();
      chat->StartChat("S6003", nullptr, false);
      ++restarts;
      state.ResumeTiming();
    }
    rt.Step(1.0 / 60);
  }
  state.counters["restarts"] = static_cast<double>(restarts);
  boot_support::ResetGame();
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_DialogueTypingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
