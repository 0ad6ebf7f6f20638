// Packing a save-like folder (2,000 small files, 20 MB) at level 9: our zip
// job against the system's `zip -9 -r` on the same folder.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "bench/temp_folder.h"
#include "core/zip/zip_helper.h"
#include "engine/file_io.h"

namespace fs = std::filesystem;

namespace {

// Packs one generated folder with ZipHelper and with the zip command, then prints how their times
// compare. Data() builds the folder once, and main calls it up front so that no benchmark pays for
// it. Each benchmark writes its own archive and reports its size, so a faster time can be weighed
// against weaker packing. RatioReporter notes the time per iteration as runs are reported and
// divides the two in Finalize.
constexpr int kFiles = 2000;
constexpr size_t kFileSize = 10 * 1024;

struct Fixture {
  bench_support::TempFolder temp{"bench_core_zip"};
  fs::path root = temp.path();
  // The archives go in `root`, beside this folder and not in it, so neither archive is packed into
  // the other.
  fs::path folder = root / "save";
  Fixture() {
    // Text-like content: words drawn from a small vocabulary, so deflate has
    // real work and the archive is a fraction of the folder.
    std::mt19937 rng(20260101);
    const char* words[] = {"clue",      "suspect", "alibi", "motive", "witness",  "room",
                           "key",       "letter",  "night", "door",   "{\"id\":", "1024,",
                           "\"name\":", "true",    "false", "null"};
    for (int i = 0; i < kFiles; ++i) {
      std::string data;
      // The longest step adds 7 + 1 + 5 = 13 bytes to at most 10239, so 16 spare bytes avoid a
      // reallocation.
      data.reserve(kFileSize + 16);
      while (data.size() < kFileSize) {
        data += words[rng() % 16];
        data += (rng() % 7 == 0) ? '\n' : ' ';
        if (rng() % 5 == 0) data += std::to_string(rng() % 100000);
      }
      data.resize(kFileSize);
      // Built with fmt: gcc 12 at -O3 misreads "text" + std::to_string(..).
      fs::path file = folder / fmt::format("case{}", i % 20) / fmt::format("d{}", i % 7) /
                      fmt::format("f{}.json", i);
      // File 23 lands in case3/d2/f23.json. As 20 and 7 share no factor, the files spread over 140
      // folders.
      fs::create_directories(file.parent_path());
      if (!engine::WriteFileAtomic(file.string(), data)) std::abort();
    }
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_ZipHelperLevel9(benchmark::State& state) {
  const std::string out = (Data().root / "ours.zip").string();
  for (auto _ : state) {
    fs::remove(out);
    if (!Z_SDK::ZipHelper::_ZipFile(Data().folder.string(), out, std::nullopt)) {
      state.SkipWithError("zip job failed");
      break;
    }
  }
  state.counters["archive_bytes"] = static_cast<double>(fs::file_size(out));
}

void BM_ZipCommandLevel9(benchmark::State& state) {
  const std::string out = (Data().root / "command.zip").string();
  const std::string command = "cd '" + Data().folder.string() + "' && zip -9 -r -q '" + out + "' .";
  for (auto _ : state) {
    // Given an existing archive, zip updates it instead of starting afresh, so the previous one
    // must go first.
    fs::remove(out);
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("zip command failed");
      break;
    }
  }
  state.counters["archive_bytes"] = static_cast<double>(fs::file_size(out));
}

// Wall time is needed because the command's work is done in a child process, outside this
// process's CPU time. The iteration count and UseRealTime also become part of the reported name.
BENCHMARK(BM_ZipHelperLevel9)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ZipCommandLevel9)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Prints the ratio of the two wall times after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The accumulated time covers the whole run, so it is divided to give seconds per iteration.
    for (const auto& run : runs)
      if (run.iterations > 0)
        seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // These keys must match the registrations above: changing the count from 5 there without
    // changing it here makes the ratio disappear.
    auto ours = seconds_.find("BM_ZipHelperLevel9/iterations:5/real_time");
    auto command = seconds_.find("BM_ZipCommandLevel9/iterations:5/real_time");
    // A filter may have left one benchmark out; then nothing is printed. With both, 0.6 s against
    // 0.8 s prints 0.75.
    if (ours != seconds_.end() && command != seconds_.end()) {
      std::printf("zip job / zip command wall time: %.2f (below 1 means the job is faster)\n",
                  ours->second / command->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Data();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
