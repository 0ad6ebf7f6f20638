// From the program's start to the title screen shown: the first scene, the
// five base bundles opened in the background, the state store's tables and
// saves, the canvas fit, the logo's run and the title window, on the manual
// clock (frames cost only their work), with the loopback stand-in answering
// for the time sources at once. Each iteration is a fresh install.
//
// The peak memory of a whole headless run to the detective room is measured
// on the program itself (bench/boot_memory.sh): /usr/bin/time -v around a
// scripted headless run of build/app/detective with the stand-in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_options.h"
#include "bench/boot_support.h"
#include "core/events/event_center.h"
#include "core/events/notification_center.h"
#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_boot.h"
#include "game/shell/game_globals_reset.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/window_manager.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/tip_manager.h"
#include "services/authentication_flow.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

using boot_support::ResetGame;
using boot_support::TitleShown;

void BM_BootToTitle(benchmark::State& state) {
  boot_support::TimeStandins standins;
  if (!standins.Start()) {
    state.SkipWithError("the stand-in cannot listen");
    return;
  }
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  const std::string root = std::filesystem::temp_directory_path() / "bench_boot";
  const app::GameOptions options = boot_support::HeadlessOptions(standins, root);
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    boot_support::FreshInstall(root);
    state.ResumeTiming();

    std::string error;
    if (!BootGame(options, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    auto& rt = engine::Runtime::Get();
    int n = 0;
    while (!TitleShown() && n < 60 * 30) {
      rt.Step(1.0 / 60);
      ++n;
    }
    frames += n;
    if (!TitleShown()) {
      state.SkipWithError("the title screen was not shown");
      break;
    }
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  ResetGame();
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
