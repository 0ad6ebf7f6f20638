// The SDK event bus sending to 100 handlers, and the main-thread dispatcher
// draining a frame's batch of 10,000 actions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/event_center.h"
#include "core/threading/loom.h"
#include "engine/runtime.h"

namespace {

// Measures the two ways work reaches its receivers: a synchronous send by event name, and a queue
// emptied by Loom's Update. The receivers just add to a counter, so the figures are nearly all
// delivery cost. Queueing happens with timing paused.
void BM_EventCenterSendTo100Handlers(benchmark::State& state) {
  std::vector<int> owners(100);
  long calls = 0;
  // Owners are told apart by element address, so the vector must not grow while they are
  // registered.
  for (auto& o : owners) Z_SDK::EventCenter::AddEvent(&o, "BenchEvent", [&calls](const std::any&) { ++calls; });
  const std::any arg = 1.5;
  for (auto _ : state) Z_SDK::EventCenter::SendEvent("BenchEvent", arg);
  benchmark::DoNotOptimize(calls);
  // The handlers hold a reference to the local `calls` and must be gone before it is.
  for (auto& o : owners) Z_SDK::EventCenter::RemoveEvent(&o);
}
BENCHMARK(BM_EventCenterSendTo100Handlers);

void BM_LoomDrain10000Actions(benchmark::State& state) {
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  Z_SDK::Loom* loom = Z_SDK::Loom::Current();
  long calls = 0;
  const Z_SDK::Loom::LoomAction action = [&calls](const std::any&) { ++calls; };
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 10000; ++i) Z_SDK::Loom::QueueOnMainThread(action);
    state.ResumeTiming();
    loom->Update();
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_LoomDrain10000Actions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
