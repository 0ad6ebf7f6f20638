#pragma once
// Finds rows of a screenshot that are one colour from edge to edge where the
// screen's own backdrop picture is not: a line drawn across the whole screen
// (a stretched outline, a band) rather than the sky or the road the backdrop
// paints that way.
#include <cstdint>
#include <optional>
#include <vector>

namespace screenshot_lines {

// Pixels as 0xRRGGBB, row by row from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// The part of a screenshot inside its letterbox: the columns and rows at the
// edges that are pure black from end to end are bars, not the screen.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
};
Area InsideLetterbox(const Picture& shot);

// The colour of a row between two columns when it is one colour all along.
std::optional<uint32_t> RowColour(const Picture& picture, int y, int left, int right);

struct Line {
  int row;
  uint32_t colour;
};
// Rows of `shot` (inside its letterbox) that are one colour from edge to edge
// although the backdrop, scaled onto the same area, has no such row there:
// near each row (one backdrop row either way, for the scaling) a row of the
// backdrop must be one colour too, and the shot's colour must lie within the
// colours of those rows (a blend of two bands is still the backdrop).
std::vector<Line> LinesAcross(const Picture& shot, const Picture& backdrop);

}  // namespace screenshot_lines
