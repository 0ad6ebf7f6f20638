// Canvas costs: instantiating a 300-object layout and hit-testing a point
// over 500 targets. Add further canvas-side cases (tweens) as BENCHMARK
// functions below; each starts from a fresh runtime.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/application.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/event_system.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/runtime.h"

// A row of a store list: its buttons call back with their index.
class BenchRow : public engine::Behaviour {
  ZK_COMPONENT(BenchRow, engine::Behaviour)
 public:
  // -1 means no button has called back yet; the layout passes 0, 1 or 2.
  int bought = -1;
  void Btn_Buy(int index) { bought = index; }
  // Ties the method name written in the layout's onClick entries to the member function, so the
  // two strings must stay equal.
  static void Bind(engine::TypeBuilder<BenchRow>& b) { b.Handler("Btn_Buy", &BenchRow::Btn_Buy); }
};
// Lets a layout create this component from its type name, as the rows below do.
ZK_REGISTER_COMPONENT(BenchRow);

namespace {

// Called at both ends of the benchmarks here, so the canvas and objects of one do not weigh on the
// next.
engine::Runtime& FreshRuntime() {
  engine::Debug::SetEcho(false);
  return engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
}

// 30 rows of: a row image holding a button (image + button + label text),
// an icon and a price text: 10 objects a row, 300 in all.
std::string ThreeHundredObjectLayout() {
  nlohmann::json rows = nlohmann::json::array();
  for (int r = 0; r < 30; ++r) {
    // Rows hang from the parent's top edge: row 3 starts at -180 and is 56 high, which leaves a
    // gap of 4 before row 4 at -240.
    nlohmann::json row = {
        {"name", "Row" + std::to_string(r)},
        {"rect",
         {{"anchorMin", {0, 1}},
          {"anchorMax", {1, 1}},
          {"pivot", {0.5, 1}},
          {"position", {0, -60 * r}},
          {"size", {0, 56}}}},
        {"components", {{{"type", "Image"}, {"color", "#F5EFE6"}}, {{"type", "BenchRow"}}}},
        {"children", nlohmann::json::array()}};
    // Button k covers a fifth of the row's width from 0.25 * k, so button 2 spans 0.5 to 0.7. Its
    // click target names the row object and its BenchRow component, and k arrives as the index.
    for (int k = 0; k < 3; ++k) {
      row["children"].push_back(
          {{"name", "Button" + std::to_string(k)},
           {"rect",
            {{"anchorMin", {0.25 * k, 0}}, {"anchorMax", {0.25 * k + 0.2, 1}}, {"size", {0, 0}}}},
           {"components",
            {{{"type", "Image"}},
             {{"type", "Button"},
              {"onClick",
               {{{"target", "Row" + std::to_string(r) + ":BenchRow"},
                 {"method", "Btn_Buy"},
                 {"arg", k}}}}}}},
           {"children",
            {{{"name", "Label"},
              {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
              {"components",
               {{{"type", "Text"},
                 {"text", "购买 Buy"},
                 {"fontSize", 24},
                 {"raycastTarget", false}}}}}}}});
    }
    row["children"].push_back({{"name", "Icon"},
                               {"rect", {{"size", {48, 48}}}},
                               {"components", {{{"type", "Image"}, {"sprite", "clue_icon"}}}}});
    row["children"].push_back({{"name", "Price"},
                               {"rect", {{"size", {80, 40}}}},
                               {"components", {{{"type", "Text"}, {"text", "120"}}}}});
    // A bare object that completes the ten: the row, three buttons with a label each, the icon,
    // the price and this.
    row["children"].push_back({{"name", "Spacer"}, {"rect", {{"size", {4, 4}}}}});
    rows.push_back(row);
  }
  nlohmann::json doc = {
      {"layout", "Bench"},
      {"root",
       {{"name", "Window_Bench"},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
        {"children", rows}}}};
  return doc.dump();
}

void BM_Instantiate300ObjectLayout(benchmark::State& state) {
  FreshRuntime();
  std::string error;
  // Parsed once, outside the loop, so the figure is for building objects and not for reading JSON.
  auto layout = engine::Layout::Parse(ThreeHundredObjectLayout(), "Bench", &error);
  if (!layout) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::LayoutAssets assets;
  auto sprite = std::make_shared<engine::Sprite>();
  // Answers every sprite name with the same blank sprite, so no image loading is timed.
  assets.sprite = [sprite](const std::string&) { return sprite; };
  int objects = 0;
  for (auto _ : state) {
    auto inst = layout->Instantiate(canvas, &assets);
    state.PauseTiming();
    if (!inst) {
      state.SkipWithError(inst.error.c_str());
      break;
    }
    objects = 0;
    engine::Runtime::Get().ForEachObject([&](engine::GameObject&) { ++objects; });
    // Without this teardown each pass would leave another copy of the layout under the canvas, and
    // later passes would run in an ever larger scene. It happens while timing is paused, like the
    // count above.
    engine::DestroyImmediate(inst.root);
    engine::Runtime::Get().Step(0);  // frees what was destroyed
    state.ResumeTiming();
  }
  // The canvas is among the objects counted and is taken off here; the layout itself is the 300
  // row objects plus the Window_Bench root.
  state.counters["objects"] = objects - 1;
  FreshRuntime();
}
BENCHMARK(BM_Instantiate300ObjectLayout)->Unit(benchmark::kMicrosecond);

// 500 images in a 25 x 20 grid of 40 x 30 cells on an 1000 x 600 canvas,
// with a few hits under the point (a cell, its row panel and the backdrop).
void BM_Raycast500Targets(benchmark::State& state) {
  FreshRuntime();
  // The grid relies on this size: 1000 / 25 gives slots 40 wide and 600 / 20 gives rows 30 high.
  engine::Application::Facts().screenWidth = 1000;
  engine::Application::Facts().screenHeight = 600;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  auto* backdrop = engine::GameObject::Create("Backdrop", canvas)->AddComponent<engine::Image>();
  backdrop->rectTransform()->set_sizeDelta({1000, 600});
  int targets = 1;
  for (int row = 0; row < 20; ++row) {
    auto* panel = engine::GameObject::Create("Row", canvas)->AddComponent<engine::Image>();
    // Anchors are fractions of the parent, so row 10 covers 0.5 to 0.55 of the height; the zero
    // size delta makes it fill that band exactly.
    panel->rectTransform()->set_anchorMin({0, row / 20.0f});
    panel->rectTransform()->set_anchorMax({1, (row + 1) / 20.0f});
    panel->rectTransform()->set_sizeDelta({0, 0});
    ++targets;
    // A row adds its panel and up to 24 cells. With the backdrop, 19 rows make 1 + 19 * 25 = 476
    // targets, so the last row stops at 23 cells to end on 500. The 25th column stays empty.
    for (int col = 0; col < 24 && targets < 500; ++col) {
      auto* cell =
          engine::GameObject::Create("Cell", panel->gameObject())->AddComponent<engine::Image>();
      cell->rectTransform()->set_anchorMin({col / 25.0f, 0});
      cell->rectTransform()->set_anchorMax({(col + 1) / 25.0f, 1});
      // Makes a cell 2 smaller than its slot each way, 38 x 28 in 40 x 30, so neighbours do not
      // touch.
      cell->rectTransform()->set_sizeDelta({-2, -2});
      ++targets;
    }
  }
  std::vector<engine::RaycastResult> hits;
  auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
  for (auto _ : state) {
    // Keeps the final `hits` figure to one cast. The vector's capacity survives clear(), so later
    // casts can reuse its storage.
    hits.clear();
    // x = 521 is just 1 past the left edge of column 13's slot at 520, so changing the cell inset
    // or the point can change the number of hits.
    raycaster->Raycast({521, 317}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["targets"] = targets;
  state.counters["hits"] = static_cast<double>(hits.size());
  FreshRuntime();
}
BENCHMARK(BM_Raycast500Targets);

// The same scene through the event system's all-raycaster sort.
void BM_RaycastAll500Targets(benchmark::State& state) {
  FreshRuntime();
  engine::Application::Facts().screenWidth = 1000;
  engine::Application::Facts().screenHeight = 600;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  // Here the 500 images are siblings directly under the canvas, with no backdrop or row panels.
  for (int i = 0; i < 500; ++i) {
    auto* cell = engine::GameObject::Create("Cell", canvas)->AddComponent<engine::Image>();
    cell->rectTransform()->set_sizeDelta({40, 30});
    // Offsets run from -480 to 480 and from -285 to 285, so the 40 x 30 cells tile the whole 1000
    // x 600 area. i / 25 must stay an integer division, as it picks the row.
    cell->rectTransform()->set_anchoredPosition(
        {static_cast<float>(i % 25) * 40 - 480, static_cast<float>(i / 25) * 30 - 285});
  }
  for (auto _ : state) {
    // The result is a new vector on each call, so its allocation is part of the time.
    auto hits = engine::EventSystem::RaycastAllAt({521, 317});
    benchmark::DoNotOptimize(hits.data());
  }
  FreshRuntime();
}
BENCHMARK(BM_RaycastAll500Targets);

}  // namespace

BENCHMARK_MAIN();
