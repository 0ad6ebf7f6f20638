// One frame of 1,000 active behaviours, and resuming 1,000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/runtime.h"

namespace {

// Times the runtime's own cost per frame, using behaviours and routines that do no work
// themselves. One benchmark steps 1,000 Empty components, the other 1,000 runs of Waiter's loop
// started on a single host. Both step one frame before the timed loop, which keeps first-frame
// work out.
class Empty : public engine::Behaviour {
 public:
  void Update() override {}
};

class Waiter : public engine::Behaviour {
 public:
  engine::Routine Loop() {
    // Never finishes: it suspends again after each resume, so all 1,000 routines are still waiting
    // on the next frame.
    for (;;) co_await engine::NextFrame();
  }
};

void BM_FrameOf1000Behaviours(benchmark::State& state) {
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
  rt.Step(1.0 / 60);
  for (auto _ : state) rt.Step(1.0 / 60);
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_FrameOf1000Behaviours);

void BM_Resume1000Routines(benchmark::State& state) {
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  auto* host = engine::GameObject::Create("host")->AddComponent<Waiter>();
  host->set_enabled(false);  // only the routines run, not an Update
  for (int i = 0; i < 1000; ++i) host->StartCoroutine(host->Loop());
  rt.Step(1.0 / 60);
  for (auto _ : state) rt.Step(1.0 / 60);
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_Resume1000Routines);

}  // namespace

BENCHMARK_MAIN();
