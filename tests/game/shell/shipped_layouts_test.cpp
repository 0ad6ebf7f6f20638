// Every layout the game ships parses against the registered components:
// the first scene, the windows and the case layouts of content/.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/table_fragments.h"
#include "engine/layout.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedLayouts() {
  std::vector<fs::path> out;
  fs::path content = fs::path(ZK_SOURCE_DIR) / "content";
  out.push_back(content / "scene" / "UIRoot.json");
  for (auto& e : fs::recursive_directory_iterator(
           content / "bundles", fs::directory_options::follow_directory_symlink)) {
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

// The keys of every text that follows the language, anywhere in a layout.
void CollectTextKeys(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (j.value("type", "") == "LanguageText" && j.contains("m_LanguageKey") &&
        j["m_LanguageKey"].is_string())
      out.push_back(j["m_LanguageKey"].get<std::string>());
    for (auto& [key, value] : j.items()) CollectTextKeys(value, out);
  } else if (j.is_array()) {
    for (auto& value : j) CollectTextKeys(value, out);
  }
}

TEST(ShippedLayouts, EveryTextKeyIsInTheTextTable) {
  fs::path table = fs::path(ZK_SOURCE_DIR) / "content" / "gamedatas" / "LanguageText.json";
  auto doc = nlohmann::json::parse(
      engine::table_fragments::Read(table.parent_path().string(), "LanguageText", nullptr)
          .value_or(""),
      nullptr, false);
  ASSERT_TRUE(doc.is_object() && doc.contains("LanguageText")) << table;
  std::set<std::string> ids;
  for (auto& row : doc["LanguageText"]) ids.insert(row.value("ID", ""));
  size_t keys = 0;
  for (auto& path : ShippedLayouts()) {
    auto layout =
        nlohmann::json::parse(engine::ReadFile(path.string()).value_or(""), nullptr, false);
    std::vector<std::string> found;
    CollectTextKeys(layout, found);
    keys += found.size();
    for (auto& key : found)
      EXPECT_TRUE(ids.count(key)) << path.filename() << ": no text '" << key << "'";
  }
  // The room, the intro and the HUD alone name more than twenty.
  EXPECT_GT(keys, 20u);
}

}  // namespace
