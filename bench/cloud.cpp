// A cloud backup and a restore of a 1 MB save folder through the loopback
// credential service and object store: zip, read-back test and upload; then
// download, unpack and the staged swap into the data folder.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "bench/temp_folder.h"
#include "core/threading/loom.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/file_io.h"
#include "engine/runtime.h"
#include "services/cos_const.h"
#include "services/cos_mgr.h"
#include "services/cos_settings.h"
#include "services/cos_zip_util.h"
#include "tools/standin-services/standin_cos.h"
#include "tools/standin-services/standin_http.h"

namespace fs = std::filesystem;

namespace {

// Times a whole backup and a whole restore and marks a run as failed when its average wall time
// passes the budget. Both benchmarks use one Fixture, built by Data() on first use, which starts
// the server, writes the save files and initialises CosMgr on that folder. The zip and transfer
// calls report through callbacks, so each step stores its result in an optional and RunUntil steps
// frames until it is filled. A failed step aborts the program, since a figure for a partial
// transfer would mean nothing.
constexpr int kFiles = 64;
constexpr size_t kFolderBytes = 1024 * 1024;

struct Fixture {
  bench_support::TempFolder folder{"bench_cloud"};
  fs::path root = folder.path();
  standin::HttpStandin http;
  // Built from `http`, so it must be declared after it: members are constructed in declaration
  // order and destroyed in reverse.
  standin::CosStandin cos{http};
  Fixture() {
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    engine::Application::Facts().persistentDataPath = root.string();
    CosConst::Reset();
    Z_SDK::Loom::Initialize();
    http.AddTimeRoutes();
    if (!http.Start()) std::abort();
    // The URL is read after Start has succeeded, when the server is already listening.
    CosSettings::PointAllAt(http.Url(""));
    // Save-like text: the zip stays under the upload limit.
    std::mt19937 rng(20261231);
    const char* words[] = {"clue",     "suspect", "alibi",     "motive",
                           "{\"id\":", "1024,",   "\"name\":", "true"};
    for (int i = 0; i < kFiles; ++i) {
      std::string data;
      while (data.size() < kFolderBytes / kFiles) {
        data += words[rng() % 8];
        data += ' ';
        if (rng() % 3 == 0) data += std::to_string(rng() % 1000000);
      }
      // Cuts off the last word's overshoot: each file is exactly 1048576 / 64 = 16384 bytes.
      data.resize(kFolderBytes / kFiles);
      if (!engine::WriteFileAtomic((root / fmt::format("Mission{}", i)).string(), data))
        std::abort();
    }
    CosMgr::Instance()->Init(CosMgr::CosProjectName::mosquen, root.string(),
                             CosMgr::CosRegionType::CN);
  }
  ~Fixture() { http.Stop(); }
  // Moves the manual clock on 1 ms a pass and sleeps 100 microseconds of real time so other
  // threads can progress. There is no time limit, so `done` must come true eventually.
  void RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      engine::Runtime::Get().StepFrames(1, 0.001);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
};

Fixture& Data() {
  static Fixture f;
  return f;
}

void Backup(Fixture& f) {
  // Empty means the callback has not run yet, which a plain bool could not tell from a failure.
  // The callback writes to this local by reference, so the function must not return before
  // RunUntil does.
  std::optional<bool> zipped;
  CosZipUtil::ZipData([&](bool ok) { zipped = ok; }, false);
  f.RunUntil([&] { return zipped.has_value(); });
  if (!*zipped) std::abort();
  std::optional<CosRet> put;
  CosMgr::Instance()->PutData("bench-player", [&](const CosRet& r) { put = r; });
  f.RunUntil([&] { return put.has_value(); });
  if (!put->IsSuc()) std::abort();
}

// Each of backup and restore must cost at most this much wall time.
constexpr double kBudgetMs = 300;

void CheckBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
  // Averages over the iterations: 2.5 s for 10 gives 250 ms and passes, 3.2 s gives 320 ms and
  // fails.
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["wall_ms"] = ms;
  if (ms > kBudgetMs) state.SkipWithError("over the 300 ms budget");
}

void BM_CloudBackup(benchmark::State& state) {
  Fixture& f = Data();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Backup(f);
  CheckBudget(state, start);
}

void BM_CloudRestore(benchmark::State& state) {
  Fixture& f = Data();
  // Puts an object in the store for GetData to fetch; it runs before `start`, so it does not count
  // against the budget.
  Backup(f);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::optional<CosRet> got;
    CosMgr::Instance()->GetData("bench-player", [&](const CosRet& r) { got = r; });
    f.RunUntil([&] { return got.has_value(); });
    if (!got->IsSuc()) std::abort();
    std::optional<bool> restored;
    CosZipUtil::UnZipData([&](bool ok, const std::string&) { restored = ok; }, true);
    f.RunUntil([&] { return restored.has_value(); });
    if (!*restored) std::abort();
  }
  CheckBudget(state, start);
}

}  // namespace

// A fixed count makes the library run the function once instead of repeating it with growing
// counts.
BENCHMARK(BM_CloudBackup)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CloudRestore)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
