#pragma once
// Turns SVG drawings into PNGs with rsvg-convert, several at a time, and keeps
// each PNG in a cache folder with the hash of the source it came from, so a
// build only rasterizes the drawings that changed.
//
//   <cache>/<bundle>/<sprite>.png      the picture
//   <cache>/<bundle>/<sprite>.sha256   the hash of the SVG it was drawn from
#include <filesystem>
#include <string>
#include <vector>

namespace bundle_builder {

struct SvgJob {
  std::filesystem::path source;  // the .svg on disk
  std::string bundle;
  std::string sprite;
  std::string svg;  // its text
  int width = 0;    // as declared, to check the result
  int height = 0;
  std::string png;  // filled by Rasterize
};

struct RasterStats {
  std::vector<std::string> drawn;  // "<bundle>/<sprite>" of each file rasterized this run
  size_t reused = 0;
};

// `program` is rsvg-convert (a path, or a name looked up on PATH); `jobs` the
// number of conversions run at once. Throws std::runtime_error naming the
// source file when a drawing cannot be rasterized.
RasterStats Rasterize(std::vector<SvgJob>& jobs, const std::filesystem::path& cache,
                      const std::string& program, int parallel);

}  // namespace bundle_builder
