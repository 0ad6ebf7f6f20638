#include "app/demo_scene.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/png_bytes.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Place(GameObject* o, Vector2 size, Vector2 position, Vector2 anchor = {0.5f, 0.5f}) {
  auto* rt = RectTransform::Require(*o);
  rt->set_anchorMin(anchor);
  rt->set_anchorMax(anchor);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(position);
  return rt;
}

void Stretch(GameObject* o) {
  auto* rt = RectTransform::Require(*o);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
}

engine::Image* AddImage(GameObject* o, Color color) {
  auto* image = o->AddComponent<engine::Image>();
  image->set_color(color);
  return image;
}

engine::Text* AddText(GameObject* o, const std::string& text, int size, Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  auto* t = o->AddComponent<engine::Text>();
  t->set_text(text);
  t->fontSize = size;
  t->set_color(color);
  t->alignment = alignment;
  return t;
}

// A 48x48 paper sprite with a wooden 12-pixel frame, for the sliced panel.
std::string PaperFramePng() {
  constexpr int n = 48, border = 12;
  std::vector<uint32_t> px(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      int edge = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
      uint32_t c = 0xEDE3CCFFu;             // paper
      if (edge < border) c = 0x73543AFFu;   // wood
      if (edge < 2) c = 0x4A3423FFu;        // outer rim
      if (edge == border - 2) c = 0xC9A66BFFu;  // gilt line
      px[y * n + x] = c;
    }
  return EncodePng(n, n, px);
}

}  // namespace

void BuildDemoScene() {
  auto* root = GameObject::Create("DemoCanvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({1280, 720});
  scaler->set_matchWidthOrHeight(0.5f);

  auto* background = GameObject::Create("Background", root);
  Stretch(background);
  AddImage(background, Color(0.08f, 0.10f, 0.16f));

  // A paper panel drawn from a sliced placeholder sprite.
  auto* panel = GameObject::Create("Panel", root);
  Place(panel, {760, 440}, {0, 10});
  auto paper = engine::Sprite::Make("panel_paper", {48, 48});
  paper->border = engine::Vector4(12, 12, 12, 12);
  paper->placeholder = Color(0.93f, 0.89f, 0.80f);
  paper->png = PaperFramePng();
  auto* panel_image = AddImage(panel, Color::white());
  panel_image->set_sprite(paper);
  panel_image->type = engine::Image::ImageType::Sliced;

  auto* title = GameObject::Create("Title", panel);
  Place(title, {700, 80}, {0, 140});
  AddText(title, "Detective · 侦探 · 探偵", 48, Color(0.15f, 0.12f, 0.10f));

  auto* subtitle = GameObject::Create("Subtitle", panel);
  Place(subtitle, {700, 60}, {0, 70});
  AddText(subtitle, "The program runs headless or in a window.", 24, Color(0.35f, 0.30f, 0.25f));

  auto* start = GameObject::Create("Start", panel);
  Place(start, {240, 72}, {0, -140});
  AddImage(start, Color(0.80f, 0.20f, 0.20f));
  auto* label = GameObject::Create("Label", start);
  Stretch(label);
  AddText(label, "Start", 32, Color::white());

  // A faded badge (group alpha) and a clipped strip (rect mask).
  auto* badge = GameObject::Create("Badge", panel);
  Place(badge, {120, 120}, {-270, -40});
  badge->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  AddImage(badge, Color(0.10f, 0.35f, 0.80f));

  auto* window = GameObject::Create("Window", panel);
  Place(window, {120, 120}, {270, -40});
  window->AddComponent<engine::RectMask2D>();
  auto* strip = GameObject::Create("Strip", window);
  Place(strip, {300, 40}, {60, 0});
  AddImage(strip, Color(0.95f, 0.75f, 0.10f));
}

bool LoadDemoScene(const GameOptions& /*options*/, std::string& /*error*/) {
  BuildDemoScene();
  return true;
}

}  // namespace app
