// Every layout the game ships parses against the registered components:
// the first scene, the windows and the case layouts of content/.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/file_io.h"
#include "engine/layout.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedLayouts() {
  std::vector<fs::path> out;
  fs::path content = fs::path(ZK_SOURCE_DIR) / "content";
  out.push_back(content / "scene" / "UIRoot.json");
  for (auto& e : fs::recursive_directory_iterator(content / "bundles",
                                                  fs::directory_options::follow_directory_symlink)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string name = e.path().filename().string();
    if (name == "bundle.json" || name.find(".sprite.json") != std::string::npos) continue;
    auto text = engine::ReadFile(e.path().string());
    auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (doc.is_object() && doc.contains("root")) out.push_back(e.path());
  }
  return out;
}

TEST(ShippedLayouts, EveryOneParses) {
  auto layouts = ShippedLayouts();
  // The scene, the logo and text splash, the title screen, the message box
  // and the first case.
  EXPECT_GE(layouts.size(), 6u);
  for (auto& path : layouts) {
    std::string error;
    auto layout = engine::Layout::Load(path.string(), &error);
    EXPECT_NE(layout, nullptr) << path << ": " << error;
  }
}

}  // namespace
