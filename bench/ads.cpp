// Ad results raised on the ad SDK's own thread: 10,000 callbacks handed to
// the main thread and run there in one frame (the dispatcher, the bus and
// the ad facade's result queue), and the facade's drain of 10,000 results.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event_center.h"
#include "core/get_server_time.h"
#include "core/threading/loom.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"
#include "sdk/top_on_ad.h"

namespace {

// Two benchmarks share StartAds, which renews the runtime, the SDK and the manager before
// measuring. The first raises alternating reward and close callbacks while timing is paused, waits
// for the SDK to go idle, then times one Step and checks what arrived. The second leaves the SDK
// out: it calls the manager's close handler directly and times LateUpdate alone. Both count closes
// through the static OnRewardClose hook, which has to be cleared before the counter it captures
// goes out of scope.
constexpr int kCallbacks = 10000;
const char* kRewarded = "b62b0140c5a9e1";

void StartAds() {
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  // The log lines are made and handed to the log; the terminal is not timed.
  engine::Debug::SetEcho(false);
  engine::Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/content/resources");
  platform::AdSdk::Get().Reset();
  AdManager::ResetForTests();
  Z_SDK::GetServerTime::set_NTPServerTime(1700000000);
  Z_SDK::Loom::Initialize();
  TopOnRegister::Register();
  AdManager::Create();
  // 150 frames of 1/60 s move the manual clock on by 2.5 s, so start-up work spread over frames is
  // not timed later.
  engine::Runtime::Get().StepFrames(150, 1.0 / 60.0);
}

void BM_SdkThreadCallbacksRunInOneFrame(benchmark::State& state) {
  StartAds();
  auto owner = std::make_shared<int>(0);
  std::vector<int> order;
  order.reserve(kCallbacks);
  Z_SDK::EventCenter::AddEvent(owner, Z_SDK::EventCenterName::TopOnEcpm,
                               Z_SDK::EventAction([&](const std::any& a) {
                                 // The argument must hold exactly a double, or any_cast throws;
                                 // its value is the callback index stored in AdCallbackInfo.
                                 order.push_back(static_cast<int>(std::any_cast<double>(a)));
                               }));
  long closes = 0;
  AdManager::OnRewardClose = [&] { ++closes; };
  bool inOrder = true;
  for (auto _ : state) {
    state.PauseTiming();
    order.clear();
    closes = 0;
    auto& sdk = platform::AdSdk::Get();
    for (int i = 0; i < kCallbacks; ++i) {
      platform::AdCallbackInfo info{kRewarded, "{}", "", "", static_cast<double>(i)};
      sdk.Raise(platform::AdKind::Rewarded,
                i % 2 == 0 ? platform::AdEvent::Reward : platform::AdEvent::Close, info);
    }
    // Raise hands over to another thread. Without this wait, callbacks could still be arriving
    // while the Step below is timed.
    sdk.WaitIdle();
    state.ResumeTiming();
    engine::Runtime::Get().Step(1.0 / 60.0);
    state.PauseTiming();
    // Even indices are the rewards, so order[3] must be 6.
    for (size_t i = 0; i < order.size(); ++i) inOrder &= order[i] == static_cast<int>(2 * i);
    // An empty `order` would pass the loop above, so the sizes are checked too. The halves match
    // only while kCallbacks is even.
    inOrder &= order.size() == kCallbacks / 2 && closes == kCallbacks / 2;
    state.ResumeTiming();
  }
  state.counters["in_order"] = inOrder ? 1 : 0;
  if (!inOrder) state.SkipWithError("callbacks lost or out of order");
  AdManager::OnRewardClose = nullptr;
  platform::AdSdk::Get().Reset();
}
BENCHMARK(BM_SdkThreadCallbacksRunInOneFrame)->Unit(benchmark::kMillisecond);

void BM_FacadeDrain10000Results(benchmark::State& state) {
  StartAds();
  AdManager* manager = AdManager::Instance();
  long closes = 0;
  AdManager::OnRewardClose = [&] { ++closes; };
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kCallbacks; ++i) manager->OnAdRewardClose();
    state.ResumeTiming();
    // Called directly instead of through a Step, which keeps the rest of the frame out of the
    // figure.
    manager->LateUpdate();
  }
  benchmark::DoNotOptimize(closes);
  AdManager::OnRewardClose = nullptr;
}
BENCHMARK(BM_FacadeDrain10000Results)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
