// The investigation window in case 1 with 60 clues: opening it (the window
// made afresh, the list built and sorted), and one frame with it open on the
// clue tab while two analyses run, one of them shown in the widget. The game
// is booted headless to its title screen with the loopback stand-in, then
// case 1's slot is loaded; frames run on the manual clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/game_options.h"
#include "bench/boot_support.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "game/investigation/analyze_item.h"
#include "game/investigation/analyze_panel.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_boot.h"
#include "game/shell/game_globals_reset.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

constexpr int kClues = 60;

struct BootedCase {
  boot_support::TimeStandins standins;
  std::string root = std::filesystem::temp_directory_path() / "bench_investigation";
  std::string error;

  bool Boot() {
    if (!standins.Start()) return Fail("the stand-in cannot listen");
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    const app::GameOptions options = boot_support::HeadlessOptions(standins, root);
    boot_support::FreshInstall(root);
    if (!BootGame(options, error)) return false;
    auto& rt = engine::Runtime::Get();
    // The time sources answer on worker threads, in real time.
    for (int n = 0; n < 60 * 30 && !Ready(); ++n) {
      // A round gives the game 1/60 s but sleeps only 2 ms, so the limit of 1,800 rounds is 30 s
      // of game time and at least 3.6 s of real time for the worker threads.
      rt.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop also ends when its rounds run out, so the state is tested once more.
    if (!Ready()) {
      auto* gm = GameManager::Instance();
      // The text names the flags that are still unset. If it stops at the colon, both were set and
      // the title window was not open.
      return Fail(std::string("the game did not reach its title screen:") +
                  (gm && gm->LoadAssetBundlOk ? "" : " bundles") +
                  (gm && gm->IsGetServerTime ? "" : " time"));
    }
    EnterCase();
    return true;
  }

  static bool Ready() {
    auto* gm = GameManager::Instance();
    WindowBase* title = WindowManager::Instance()->FindWindow(WindowName::Window_Start);
    return gm && gm->LoadAssetBundlOk && gm->IsGetServerTime && title && title->IsOpen;
  }

  void EnterCase() {
    GameDataManager::m_GuideDic.Set("GuideOK", "1");
    GameDataManager::set_LastMission(1);  // past the first case's tutorial
    GameDataManager::InitMissinData(0);
    MissionManager::nowMissionName = MissionName::Mission1;
    AssetBundleManager::Instance().LoadAssetBundle("mission1");
    auto& data = GameDataManager::Instance();
    // When all 60 are granted, 20 have AnalyzeOrAsk 2, 30 are new and 15 (i = 1, 5, ... 57) have
    // StateAnalyze 1. That leaves 45 for BM_FrameWithTwoAnalyses to choose from.
    for (int i = 0; i < kClues; ++i) {
      auto c = std::make_shared<Clue>();
      c->ID = "B" + std::to_string(1000 + i);
      c->NameID = "CN1001";
      c->AnalyzeOrAsk = i % 3 == 0 ? 2 : 1;
      c->RoleID = "R1001";
      c->AnalyzeTime = 600;
      c->DescribeID = "CD1001A;CD1001B";
      c->ReasonID = "RS1001";
      // The grant below goes by ID alone, so the clue's definition is added first.
      data.clues->AddClue(c);
      auto granted = data.AddClue(c->ID, false);
      // The state flags are set on the record the grant returns, and a grant that returns null is
      // passed over.
      if (granted) {
        granted->isNew = i % 2 == 0;
        granted->StateAnalyze = i % 4 == 1 ? 1 : 0;
      }
    }
    GameManager::Instance()->IsGameStart = true;
  }

  bool Fail(const std::string& why) {
    error = why;
    return false;
  }

  // Runs after a failed Boot too. The game is reset before its folder is deleted, so it does not
  // lose its files while still up.
  ~BootedCase() {
    boot_support::ResetGame();
    std::filesystem::remove_all(root);
  }
};

void BM_OpenInvestigationWindow(benchmark::State& state) {
  BootedCase game;
  if (!game.Boot()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  auto& rt = engine::Runtime::Get();
  for (auto _ : state) {
    // Destroying the old window and the frame that clears it stay outside the timing; what counts
    // is making the window, opening the tab and building the list.
    state.PauseTiming();
    WindowManager::Instance()->DestroyWindow(WindowName::Window_Analyze);
    rt.Step(1.0 / 60);  // the destroyed window goes
    state.ResumeTiming();
    Window_Analyze* w = Window_Analyze::OpenWindow();
    if (!w) {
      state.SkipWithError("no window");
      // SkipWithError only marks the run as failed, so the loop has to be left by hand.
      break;
    }
    w->OpenType(1);
    benchmark::DoNotOptimize(w->Analyze()->m_ClueItems.size());
  }
}
// The count is fixed because the library would otherwise repeat until the timed part alone filled
// its minimum time, with the untimed teardown added to each round.
BENCHMARK(BM_OpenInvestigationWindow)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_FrameWithTwoAnalyses(benchmark::State& state) {
  BootedCase game;
  if (!game.Boot()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  auto& rt = engine::Runtime::Get();
  Window_Analyze* w = Window_Analyze::OpenWindow();
  w->OpenType(1);
  auto& data = GameDataManager::Instance();
  int started = 0;
  for (auto& clue : data.GetMissionClues()) {
    // Clues with StateAnalyze 1 are passed over, and so is the rest of the list once two are
    // started.
    if (clue->StateAnalyze == 1 || started == 2) continue;
    clue->IsAnalyze = true;
    // The finish lies well ahead of the game clock, so that both analyses are still running in the
    // measured frames.
    clue->ReasoningFinishTime = GameClockNow() + 100000;
    data.AddAnalyzeingClue(clue->ID);
    ++started;
  }
  // The two clues changed after the tab was first opened, so it is opened again before its items
  // are searched for a running one.
  w->OpenType(1);
  AnalyzePanel* panel = w->Analyze();
  for (auto& entry : panel->m_ClueItems)
    if (entry && entry->m_Info && entry->m_Info->IsAnalyze) {
      // One running clue is enough for the widget; the other goes on without being shown.
      panel->SelectClue(entry.get());
      break;
    }
  for (int i = 0; i < 10; ++i) rt.Step(1.0 / 60);
  // Checked after ten settling frames, since without a running widget the benchmark would time a
  // cheaper frame and still report a figure.
  if (!panel->m_AnalyzeObj->m_Analyzeing) {
    state.SkipWithError("no analysis shown");
    return;
  }
  for (auto _ : state) rt.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithTwoAnalyses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
