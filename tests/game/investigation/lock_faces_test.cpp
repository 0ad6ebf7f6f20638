// The lock scene as the player sees it: every lock shows drawn faces, never
// a flat box or the missing-sprite colour. With LOCK_SHOTS set to a folder
// the screen is saved there as locks.png.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/offscreen.h"
#include "engine/application.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "lock_fixture.h"

namespace investigation_testing {
namespace {

constexpr const char* kLocks[] = {"Keypad", "Wheels", "Strips", "ClueStrips",
                                  "Dial",   "Board",  "Tiles"};

bool IsMissingColour(uint32_t rgba) {
  const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
  return r >= 250 && g <= 5 && b >= 250;
}

struct ColourStats {
  size_t colours = 0;  // distinct colours
  double top16 = 1;    // share of the area in its 16 commonest colours
};

// Flat boxes show a few colours, nearly all of the area in the commonest
// ones; a drawn face has outlines, shading and smoothed edges.
ColourStats StatsOf(const app::Pixels& shot, engine::Rect area) {
  std::map<uint32_t, int> counts;
  const int x0 = std::max(0, static_cast<int>(area.xMin()));
  const int x1 = std::min(shot.width, static_cast<int>(area.xMax()));
  // Screen space grows upwards, the picture's rows downwards.
  const int y0 = std::max(0, shot.height - static_cast<int>(area.yMax()));
  const int y1 = std::min(shot.height, shot.height - static_cast<int>(area.yMin()));
  int total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) ++counts[shot.At(x, y) >> 8];
  if (total == 0) return {};
  std::vector<int> n;
  for (auto& [colour, count] : counts) n.push_back(count);
  std::sort(n.rbegin(), n.rend());
  int top = 0;
  for (size_t i = 0; i < n.size() && i < 16; ++i) top += n[i];
  return {counts.size(), static_cast<double>(top) / total};
}

class LockFacesTest : public LockTest {};

TEST_F(LockFacesTest, EveryLockShowsDrawnFaces) {
  Build();
  // The case layer alone: the title's logo and the windows stay out of the shot.
  for (engine::Transform* t = root->transform(); t->parent(); t = t->parent())
    for (int i = 0; i < t->parent()->childCount(); ++i)
      if (t->parent()->GetChild(i) != t) t->parent()->GetChild(i)->gameObject()->SetActive(false);
  Frames(2);
  // Every picture a lock names is in the game's bundles.
  for (const char* name : kLocks) {
    for (engine::Image* image : Lock(name)->GetComponentsInChildren<engine::Image>(true)) {
      if (!image->sprite()) continue;
      EXPECT_FALSE(image->sprite()->png.empty())
          << name << "/" << image->gameObject()->name() << " shows '" << image->sprite()->name
          << "' undrawn";
    }
  }
  const int width = engine::Application::Facts().screenWidth;
  const int height = engine::Application::Facts().screenHeight;
  if (const char* folder = std::getenv("LOCK_SHOTS")) {
    auto error = app::SaveScreenshot(std::string(folder) + "/locks.png", width, height);
    EXPECT_FALSE(error) << *error;
  }
  auto shot = app::RenderOffscreen(width, height);
  ASSERT_TRUE(shot);
  EXPECT_EQ(std::count_if(shot->rgba.begin(), shot->rgba.end(), IsMissingColour), 0);
  for (const char* name : kLocks) {
    SCOPED_TRACE(name);
    engine::Rect area = engine::RectTransform::Of(Lock(name))->WorldRect();
    ASSERT_GT(area.width * area.height, 1000);
    // Measured: flat boxes in this scene give at most 252 colours and 0.988;
    // the drawn locks 370 and more, and 0.98 at most.
    const ColourStats stats = StatsOf(*shot, area);
    EXPECT_GT(stats.colours, 300u);
    EXPECT_LT(stats.top16, 0.985);
  }
}

}  // namespace
}  // namespace investigation_testing
