// Cost of the tween engine per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/dotween.h"
#include "engine/rect_transform.h"
#include "engine/runtime.h"
#include "engine/ui_tweens.h"

namespace {

// One frame with 1,000 float tweens running (endless back and forth).
void BM_FrameWith1000FloatTweens(benchmark::State& state) {
  // Made first, so that the tweens below belong to this runtime and its manual clock.
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  std::vector<float> values(1000);
  // Each pair of lambdas keeps a reference to its element, so the vector gets its full size up
  // front and must not grow while the tweens live.
  for (auto& v : values)
    engine::DOTween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) rt.Step(1.0 / 60);
  benchmark::DoNotOptimize(values.data());
  // The endless tweens still refer into values, so the runtime is replaced while the vector
  // exists.
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_FrameWith1000FloatTweens);

// One frame with 1,000 anchored-position tweens on rects.
void BM_FrameWith1000RectTweens(benchmark::State& state) {
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  auto* root = engine::GameObject::Create("root")->AddComponent<engine::RectTransform>();
  for (int i = 0; i < 1000; ++i) {
    auto* r =
        engine::GameObject::Create("r", root->gameObject())->AddComponent<engine::RectTransform>();
    // OutBack runs past its target before settling, so the setter also gets positions beyond (100,
    // 50).
    engine::DOAnchorPos(r, {100, 50}, 1.0)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetEase(engine::Ease::OutBack);
  }
  for (auto _ : state) rt.Step(1.0 / 60);
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_FrameWith1000RectTweens);

// One frame with 100 endless sequences of 10 parts each.
void BM_FrameWith100Sequences(benchmark::State& state) {
  auto& rt = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  std::vector<float> values(1000);
  for (int s = 0; s < 100; ++s) {
    auto seq = engine::DOTween::Sequence();
    for (int i = 0; i < 10; ++i) {
      // Part i of sequence s has the slot s * 10 + i to itself: s = 3, i = 4 gives 34, and the
      // last pair gives 999. The lambdas copy the pointer because v ends with this round.
      float* v = &values[s * 10 + i];
      seq->Append(
          engine::DOTween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1));
    }
    // Ten parts of 0.1 s end to end make one pass of a second, or 60 of the frames below.
    seq->SetLoops(-1);
  }
  for (auto _ : state) rt.Step(1.0 / 60);
  benchmark::DoNotOptimize(values.data());
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_FrameWith100Sequences);

}  // namespace

BENCHMARK_MAIN();
