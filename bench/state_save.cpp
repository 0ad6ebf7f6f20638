// The cost of the save cipher: a "Setting" record of 100 keys and a clue
// save of 60 clues, written through FileManager, against writing the same
// plain bytes with the same temporary file and rename.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "game/state/aes.h"
#include "game/state/clues_data.h"
#include "game/state/file_manager.h"
#include "game/state/save_dictionary.h"

namespace {

// A folder of the run's own, removed when the program ends.
struct BenchFolder {
  BenchFolder() {
    // The process ID in the name keeps runs at the same time out of each other's folder.
    path = (std::filesystem::temp_directory_path() / fmt::format("zk_bench_state_{}", getpid())).string();
    std::filesystem::create_directories(path);
    engine::Application::Facts().persistentDataPath = path;
    engine::Debug::SetEcho(false);
  }
  ~BenchFolder() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string Folder() {
  // Made on the first call and shared by the benchmarks after it, so the persistent data path is
  // set once and the folder lasts until exit.
  static BenchFolder folder;
  return folder.path;
}

std::string SettingText() {
  TextDictionary d;
  // Runs from Key0 = 0 to Key99 = 783981, so the values differ in length.
  for (int i = 0; i < 100; ++i) d.Set("Key" + std::to_string(i), std::to_string(i * 7919));
  return SaveDictionaryToJson(d);
}

// Clue 7, for example, gets ID C1007, DescribeID "CD7A;CD7B", AnalyzeOrAsk 2 and finish time
// 1767000007.
std::string CluesText() {
  CluesData data;
  for (int i = 0; i < 60; ++i) {
    auto c = std::make_shared<Clue>();
    c->ID = "C" + std::to_string(1000 + i);
    c->NameID = "CN" + std::to_string(1000 + i);
    c->DescribeID = "CD" + std::to_string(i) + "A;CD" + std::to_string(i) + "B";
    c->AnalyzeOrAsk = 1 + i % 2;
    c->AnalyzeTime = 60;
    c->ReasoningFinishTime = 1767000000 + i;
    data.Clues.push_back(c);
  }
  return record_json::Dump(data);
}

void Cipher(benchmark::State& state, const std::string& name, const std::string& text) {
  // Called for its effect: it points the persistent data path at the bench folder before
  // FileManager writes.
  Folder();
  for (auto _ : state) benchmark::DoNotOptimize(FileManager::WriteFile(name, text));
  // Counts the plain text, not the enciphered size, so the rate can be set against that of Plain.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void Plain(benchmark::State& state, const std::string& name, const std::string& text) {
  // The suffix keeps this file apart from one that Cipher writes under the same name. POSIX reads
  // the double slash as one.
  std::string path = Folder() + "//" + name + ".plain";
  for (auto _ : state) benchmark::DoNotOptimize(engine::TryWriteFileAtomic(path, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_SettingSave(benchmark::State& s) {
  Cipher(s, "Setting", SettingText());
}
void BM_SettingPlainWrite(benchmark::State& s) {
  Plain(s, "Setting", SettingText());
}
void BM_CluesSave(benchmark::State& s) {
  Cipher(s, "Mission1Clues", CluesText());
}
void BM_CluesPlainWrite(benchmark::State& s) {
  Plain(s, "Mission1Clues", CluesText());
}
// The cipher and its read-back check alone, without the disk.
void BM_CluesCipherOnly(benchmark::State& s) {
  // Built ahead of the loop, so the time covers one encryption and one decryption per round and
  // not the JSON.
  std::string text = CluesText();
  for (auto _ : s)
    benchmark::DoNotOptimize(AES::AES_Decrypt(AES::AES_Encrypt(text, "trelkvun"), "trelkvun"));
}

}  // namespace

// The writes may wait for the disk, which CPU time would not show, so these four report real time.
// The cipher alone does no file work and keeps the default.
BENCHMARK(BM_SettingSave)->UseRealTime();
BENCHMARK(BM_SettingPlainWrite)->UseRealTime();
BENCHMARK(BM_CluesSave)->UseRealTime();
BENCHMARK(BM_CluesPlainWrite)->UseRealTime();
BENCHMARK(BM_CluesCipherOnly);
BENCHMARK_MAIN();
