/*
 * Finds files under one process-wide root folder by relative path and reads them. Load relies on
 * Locate, which checks the path before touching the disk, tries the exact name, then searches the
 * folder for a matching stem.
 */
#include "engine/resources.h"

#include <filesystem>

#include "engine/debug.h"
#include "engine/file_io.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string& root() {
  static std::string r = "content/resources";
  return r;
}
bool Escapes(const std::string& path) {
  if (path.empty() || path.front() == '/') return true;
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (auto& part : fs::path(path))
    if (part == "..") return true;
  return false;
}
}  // namespace

void Resources::SetRoot(std::string folder) { root() = std::move(folder); }
const std::string& Resources::Root() { return root(); }

std::optional<std::string> Resources::Locate(const std::string& path) {
  if (Escapes(path)) {
    Debug::LogError("Resources: refused path " + path);
    return std::nullopt;
  }
  fs::path full = fs::path(root()) / path;
  std::error_code ec;
  if (fs::is_regular_file(full, ec)) return full.string();
  fs::path dir = full.parent_path();
  std::string stem = full.filename().string();
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  std::optional<std::string> best;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    // stem() drops just the last extension: "a.b.txt" is found as "a.b", not as "a".
    if (entry.path().stem().string() == stem) {
      std::string candidate = entry.path().string();
      if (!best || candidate < *best) best = candidate;  // stable pick
    }
  }
  return best;
}

std::optional<std::string> Resources::Load(const std::string& path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

}  // namespace engine
