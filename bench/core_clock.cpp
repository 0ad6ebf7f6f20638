// Time from the clock's start to a trusted time, with two loopback sources
// (one HTTP, one NTP) that answer at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/get_server_time.h"
#include "core/time_sources.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

void RunToTrust(benchmark::State& state, int spreadMin, int spreadMax) {
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  engine::Application::Facts().persistentDataPath = "/tmp/zk_bench_core_clock";
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  standin::HttpStandin http;
  standin::NtpStandin ntp;
  http.AddTimeRoutes();
  http.SetTime(1700000000);
  // One second from the HTTP answer, so the two sources agree closely but not exactly.
  ntp.SetTime(1700000001);
  if (!http.Start() || !ntp.Start()) {
    state.SkipWithError("no loopback port");
    return;
  }
  Z_SDK::TimeSourceSettings s;
  s.parserHosts.clear();
  s.httpEn = {{http.Url("/time_json.php"), Z_SDK::TimeParser::Zelkor}};
  s.ntpEn = {{"127.0.0.1", ntp.port()}};
  s.spreadMinMs = spreadMin;
  s.spreadMaxMs = spreadMax;
  for (auto _ : state) {
    Z_SDK::GetServerTime::Shutdown();
    Z_SDK::TimeSources() = s;
    auto start = std::chrono::steady_clock::now();
    Z_SDK::GetServerTime::DataStandardTime();
    // No frame is stepped here, so trust has to be reached on other threads. Polling adds roughly
    // 50 microseconds at most to the sleep's own lateness.
    while (!Z_SDK::GetServerTime::IsGetServerTime())
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // The clock stops before its servers do, and the default sources return for whatever runs next.
  Z_SDK::GetServerTime::Shutdown();
  Z_SDK::TimeSources() = Z_SDK::TimeSourceSettings{};
  ntp.Stop();
  http.Stop();
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}

// The sources' own work: no spreading pause.
void BM_ClockToTrust_NoSpread(benchmark::State& state) { RunToTrust(state, 0, 0); }
BENCHMARK(BM_ClockToTrust_NoSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// As shipped: each request waits 100 to 299 ms first.
void BM_ClockToTrust_AsShipped(benchmark::State& state) { RunToTrust(state, 100, 299); }
BENCHMARK(BM_ClockToTrust_AsShipped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
