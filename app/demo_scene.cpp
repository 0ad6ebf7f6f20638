/*
 * Builds the demo scene from the content folder. LoadDemoScene has LoadDemoLayout read and
 * instantiate the JSON layout, and then puts a DemoScreen on its root. While instantiating, the
 * layout asks for sprites by name through a callback to DemoSprite, which reads a PNG or has
 * FrameSprite draw one. Failures come back as null with the error text filled in, while layout
 * warnings are only logged.
 */
#include "app/demo_scene.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/demo_screen.h"
#include "app/png_bytes.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/sprite.h"

namespace app {

namespace {

// A square frame sprite: `rim` outer pixels, a band of `border` pixels and a
// fill, all tinted by the image's colour where it is drawn.
std::shared_ptr<engine::Sprite> FrameSprite(const std::string& name, int n, int border,
                                            uint32_t rim, uint32_t band, uint32_t line,
                                            uint32_t fill) {
  std::vector<uint32_t> px(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distance to the nearest side, 0 on the outermost pixels. The tests below overwrite each
      // other, so the last match wins: with border 12, 0 and 1 are rim, 2 to 9 band, 10 line, 11
      // band again and 12 onwards fill.
      int edge = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
      uint32_t c = fill;
      if (edge < border) c = band;
      if (edge == border - 2) c = line;
      if (edge < 2) c = rim;
      px[static_cast<size_t>(y) * n + x] = c;
    }
  auto sprite = engine::Sprite::Make(name, {static_cast<float>(n), static_cast<float>(n)});
  // The slice border equals the band's width, so the frame's corners are not stretched with the
  // middle.
  sprite->border = engine::Vector4(border, border, border, border);
  // Encoded as PNG so that drawn frames take the same decoding path as sprites read from disk.
  sprite->png = EncodePng(n, n, px);
  return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> DemoSprite(const std::string& content_folder,
                                           const std::string& name) {
  // Only plain names: a layout cannot reach outside the sprites folder.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return nullptr;
  std::string file = content_folder + "/demo/sprites/" + name + ".png";
  if (auto bytes = engine::ReadFile(file)) {
    auto sprite = engine::Sprite::Make(name, {});
    sprite->png = std::move(*bytes);
    return sprite;
  }
  // Drawn in near-white so the layout's colour tints them.
  if (name == "panel_bg")
    return FrameSprite(name, 48, 12, 0x5A4A3AFFu, 0x9C8266FFu, 0xE0C890FFu, 0xFFFFFFFFu);
  if (name == "button_bg")
    return FrameSprite(name, 24, 6, 0x404040FFu, 0xD0D0D0FFu, 0xF0F0F0FFu, 0xFFFFFFFFu);
  return nullptr;
}

engine::GameObject* LoadDemoLayout(const std::string& content_folder, std::string& error) {
  std::string path = content_folder + "/demo/demo_layout.json";
  std::string why;
  auto layout = engine::Layout::Load(path, &why);
  if (!layout) {
    error = "cannot load the demo layout " + path + ": " + why;
    return nullptr;
  }
  engine::LayoutAssets assets;
  // The folder is captured by value, so the callback does not depend on the caller's string.
  assets.sprite = [content_folder](const std::string& name) {
    return DemoSprite(content_folder, name);
  };
  auto instance = layout->Instantiate(nullptr, &assets);
  if (!instance) {
    error = "cannot show the demo layout " + path + ": " + instance.error;
    return nullptr;
  }
  for (const auto& warning : instance.warnings)
    engine::Debug::LogWarning("demo layout: " + warning);
  return instance.root;
}

bool LoadDemoScene(const GameOptions& options, std::string& error) {
  engine::GameObject* root = LoadDemoLayout(options.content_folder, error);
  if (!root) return false;
  // Added once the layout's tree exists, because DemoScreen looks up its objects by path in Start.
  root->AddComponent<DemoScreen>();
  return true;
}

}  // namespace app
