// One frame of the state store's per-frame step in a case: 100 clues in the
// slot, two of them under analysis, the once-a-second tick amortised.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"

namespace {

void BM_StateFrame(benchmark::State& state) {
  char folder[] = "/tmp/state_frame_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temp folder");
    return;
  }
  engine::Application::Facts().persistentDataPath = folder;
  engine::PlayerPrefs::Reload();
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  GameDataAssets::SetSource([](const std::string&) { return std::optional<std::string>("{}"); });

  GameDataManager::ResetForTests();
  GameDataManager::InitSettingData();
  GameDataManager::SaveSetting("HP", "90");
  GameDataManager::m_GuideDic.Set("GuideOK", "1");
  GameDataManager::ServerTime = 1'800'000'000;
  auto& store = GameDataManager::Instance();
  GameDataManager::m_MissionDataFileName = "Mission1";
  auto slot = std::make_shared<CluesData>();
  for (int i = 0; i < 100; ++i) {
    auto c = std::make_shared<Clue>();
    c->ID = std::to_string(1000 + i);
    c->ID.insert(c->ID.begin(), 'C');  // "C" + n trips a false -Wrestrict at -O3
    c->AnalyzeOrAsk = 1;
    slot->Clues.push_back(c);
  }
  for (int i : {17, 63}) {
    slot->Clues[i]->IsAnalyze = true;
    slot->Clues[i]->ReasoningFinishTime = GameDataManager::ServerTime + 100000;
    slot->AnalyzeingClues.push_back(slot->Clues[i]->ID);
  }
  slot->Init();
  store.nowMissinClues = slot;
  rt.Step(1.0 / 60);  // the frame's duration the step reads

  for (auto _ : state) store.Update();

  GameDataManager::ResetForTests();
  GameDataAssets::UseFolder("");
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StateFrame);

}  // namespace

BENCHMARK_MAIN();
