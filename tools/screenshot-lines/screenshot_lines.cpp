/*
 * Compares a screenshot with its backdrop row by row, after cutting off the black bars around the
 * shot. LinesAcross drives the work: InsideLetterbox gives the area to scan, RowColour reduces
 * rows of both pictures to one colour or none, and WithinBands decides whether the backdrop
 * explains a shot row's colour. The functions keep no state between calls.
 */
#include "tools/screenshot-lines/screenshot_lines.h"

#include <algorithm>

namespace screenshot_lines {

namespace {

// Rounding of the scaled drawing: a blend may miss the bands' range by this.
constexpr int kSlack = 2;

int Channel(uint32_t colour, int shift) {
  return static_cast<int>((colour >> shift) & 0xFF);
}

bool ColumnIsBlack(const Picture& p, int x) {
  for (int y = 0; y < p.height; ++y)
    if (p.At(x, y) != 0) return false;
  return true;
}

bool RowIsBlack(const Picture& p, int y) {
  for (int x = 0; x < p.width; ++x)
    if (p.At(x, y) != 0) return false;
  return true;
}

// Whether `colour` lies, channel by channel, within the range of `bands`.
bool WithinBands(uint32_t colour, const std::vector<uint32_t>& bands) {
  if (bands.empty()) return false;
  for (int shift : {16, 8, 0}) {
    // The range starts inverted so that the first band sets both ends. Red values 0x10 and 0x20
    // accept 14 to 34, slack included.
    int low = 255, high = 0;
    for (uint32_t band : bands) {
      low = std::min(low, Channel(band, shift));
      high = std::max(high, Channel(band, shift));
    }
    int c = Channel(colour, shift);
    if (c < low - kSlack || c > high + kSlack) return false;
  }
  return true;
}

}  // namespace

Area InsideLetterbox(const Picture& shot) {
  // Trims only from the edges inwards, so a black row in the middle of the screen stays and can be
  // reported. An all-black shot shrinks until left meets right, which makes the area empty.
  Area a{0, 0, shot.width, shot.height};
  while (a.left < a.right && ColumnIsBlack(shot, a.left)) ++a.left;
  while (a.right > a.left && ColumnIsBlack(shot, a.right - 1)) --a.right;
  while (a.top < a.bottom && RowIsBlack(shot, a.top)) ++a.top;
  while (a.bottom > a.top && RowIsBlack(shot, a.bottom - 1)) --a.bottom;
  return a;
}

std::optional<uint32_t> RowColour(const Picture& picture, int y, int left, int right) {
  // An empty span has no colour, and the read of its first pixel must not happen.
  if (right <= left) return std::nullopt;
  uint32_t first = picture.At(left, y);
  for (int x = left + 1; x < right; ++x)
    if (picture.At(x, y) != first) return std::nullopt;
  return first;
}

std::vector<Line> LinesAcross(const Picture& shot, const Picture& backdrop) {
  std::vector<Line> lines;
  Area area = InsideLetterbox(shot);
  if (area.empty() || backdrop.height <= 0) return lines;
  std::vector<std::optional<uint32_t>> bands(backdrop.height);
  for (int y = 0; y < backdrop.height; ++y) bands[y] = RowColour(backdrop, y, 0, backdrop.width);
  const int height = area.bottom - area.top;
  for (int y = area.top; y < area.bottom; ++y) {
    auto colour = RowColour(shot, y, area.left, area.right);
    if (!colour) continue;
    // The backdrop row under the middle of this screen row.
    int under = static_cast<int>((static_cast<long>(y - area.top) * 2 + 1) * backdrop.height /
                                 (2L * height));
    std::vector<uint32_t> near;
    for (int b = std::max(0, under - 1); b <= std::min(backdrop.height - 1, under + 1); ++b)
      if (bands[b]) near.push_back(*bands[b]);
    // When none of the neighbouring backdrop rows is one colour, near is empty and the row is
    // reported whatever its colour.
    if (!WithinBands(*colour, near)) lines.push_back({y, *colour});
  }
  return lines;
}

}  // namespace screenshot_lines
